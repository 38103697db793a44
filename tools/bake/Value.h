#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// A piece of a clip file as it was written, with the place where it stands.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string text;
  std::vector<std::shared_ptr<const Node>> items; ///< of a map: key, value, key, value...
  std::string set;                                ///< names in it are looked up in this set first
  std::string file;
  int line = 0;

  static std::shared_ptr<const Node> parse(const std::string& yaml, const std::string& set, const std::string& file);
};

class Value;
struct Binding;
/// The template parameters in force; later bindings hide earlier ones.
using Scope = std::shared_ptr<const Binding>;
using Fields = std::map<std::string, Value>;
/// Gives the number that a word in a sum stands for.
using Words = std::function<std::optional<double>(const std::string&)>;

/// A node with its `$parameters` filled in. Whatever is wrong with it is reported with its file and line.
class Value {
public:
  Value() = default;
  Value(std::shared_ptr<const Node> node, Scope scope);

  /// False for a key that is absent or `~`.
  explicit operator bool() const { return node_ && node_->kind != Node::Kind::Null; }
  bool isList() const { return node_ && node_->kind == Node::Kind::List; }
  bool isMap() const { return node_ && node_->kind == Node::Kind::Map; }
  const std::string& set() const { return node_->set; }
  const Scope& scope() const { return scope_; }
  Value inScope(Scope scope) const { return {node_, std::move(scope)}; }
  /// Another text, as if it stood in this one's place.
  Value reworded(std::string text) const;

  const std::string& text() const;
  /// Also a sum, such as `80 + 120 * ($i - 1)`.
  double number(const Words& words = {}) const;
  double numberOr(double fallback) const { return *this ? number() : fallback; }
  bool flag() const;
  engine::Point point() const;
  /// [width, height] around the origin, or [width, height, x, y] around (x, y).
  engine::Rect rect() const;
  /// "#rgb", "#rrggbb" or "#rrggbbaa".
  engine::Color color() const;

  /// Nested lists are flattened; a single value is a list of one, and an absent one a list of none.
  std::vector<Value> items() const;
  /// The items of a list as they stand.
  std::vector<Value> rows() const;
  std::vector<std::pair<Value, Value>> entries() const;
  /// Only the keys, for a map whose values are not ready to be filled in.
  std::vector<Value> keys() const;
  Fields fields() const;
  Value operator[](std::string_view key) const;

  [[noreturn]] void fail(const std::string& message) const;

private:
  void fillIn();
  Value parameter(const std::string& name) const;

  std::shared_ptr<const Node> node_;
  Scope scope_;
};

struct Binding {
  std::string name;
  Value value;
  Scope outer;
};

Scope bind(Scope scope, const std::string& name, Value value);
Value get(const Fields& fields, const std::string& key);
/// Fails on a key that is not among the space-separated `allowed`.
void checkKeys(const Value& map, std::string_view allowed);
std::vector<std::string> split(const std::string& text, char separator);

} // namespace bake
