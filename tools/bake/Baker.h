#pragma once

#include "bake/Atlas.h"

namespace bake {

/// Bakes one clip file. Any mistake in it, or in what it refers to, throws "file:line: what".
class Baker {
public:
  Baker(std::filesystem::path assets, std::string setName, std::shared_ptr<engine::Typeface> typeface)
      : sources_(std::move(assets)), setName_(std::move(setName)), typeface_(std::move(typeface)) {}

  /// The symbols that the file exports, with all that they need.
  engine::ClipSet bakeClips();
  /// The file's `pictures`, drawn from its clips by the engine itself.
  std::map<std::string, engine::ImagePtr> bakePictures();
  const std::set<std::filesystem::path>& filesRead() const { return sources_.filesRead(); }

private:
  Fields pictureFields(const Value& picture);

  Sources sources_;
  Atlas atlas_;
  std::string setName_;
  std::shared_ptr<engine::Typeface> typeface_;
};

} // namespace bake
