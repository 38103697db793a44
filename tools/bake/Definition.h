#pragma once

#include "bake/Sources.h"

namespace bake {

/// The keys that describe a clip, as opposed to its place in its parent.
constexpr std::string_view clipKeys = "frames labels scripts stops layers origin dummy dummy2 repertoire poses glide";

/// A clip as written, with the templates that it is made from merged in.
struct Definition {
  std::string name;
  Value source;
  Scope scope; ///< that of the template at the bottom, in which a figure's poses are read
  Fields fields;
  /// These add to the template's instead of replacing them.
  std::vector<Value> layers, labels, scripts, stops, repertoire;

  /// The symbol that `name` refers to. One that declares no `params` sees those of its `user`.
  static Definition lookUp(Sources& sources, const Value& name, Fields arguments, Scope user, int depth = 0);
  void add(const Fields& more);
};

} // namespace bake
