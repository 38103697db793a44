#pragma once

#include "engine/Clip.h"

namespace engine {

/// The baked assets. A missing or damaged file is an error that names it.
class Library {
public:
  explicit Library(std::filesystem::path directory);

  /// By clip file and exported name: "stage1.Stage1". A set is loaded on demand and freed with its last clip.
  SymbolPtr symbol(std::string_view name);
  std::shared_ptr<Clip> createClip(std::string_view name) { return std::make_shared<Clip>(symbol(name)); }
  /// None if the library has no such picture.
  ImagePtr picture(const std::string& name) const;
  const std::shared_ptr<Typeface>& typeface() const { return typeface_; }
  const std::filesystem::path& directory() const { return directory_; }

private:
  std::filesystem::path directory_;
  std::shared_ptr<Typeface> typeface_;
  std::map<std::string, std::weak_ptr<const ClipSet>> sets_;
};

} // namespace engine
