/*
 * Finds baked assets by name below one directory and decodes them. Clip sets are remembered only
 * weakly, so clips in use share one set, while a picture is read and decoded again on every call.
 */
#include "engine/Library.h"

#include "engine/Files.h"
#include "engine/Typeface.h"

namespace engine {
namespace {

auto decodeFile(const std::filesystem::path& file, auto decode) {
  const std::string bytes = readFile(file);
  try {
    return decode(bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

} // namespace

Library::Library(std::filesystem::path directory)
    : directory_(std::move(directory)), typeface_(std::make_shared<Typeface>(directory_ / "font.ttf")) {}

SymbolPtr Library::symbol(std::string_view name) {
  // "stage1.Stage1" splits at the first dot. Without a dot, npos + 1 wraps to 0 and the whole name
  // serves as both set and export.
  const size_t dot = name.find('.');
  const std::string setName(name.substr(0, dot));
  auto set = sets_[setName].lock();
  if (!set) {
    set = ClipSet::finish(decodeFile(directory_ / "clips" / (setName + ".clips"), decodeClipSet), typeface_);
    sets_[setName] = set;
  }
  const auto found = set->exports.find(name.substr(dot + 1));
  if (found == set->exports.end()) throw std::runtime_error("the library has no symbol '" + std::string(name) + "'");
  // The pointer to one symbol also holds the set, which keeps its neighbours loaded.
  return {set, &set->symbols[size_t(found->second)]};
}

ImagePtr Library::picture(const std::string& name) const {
  const auto file = directory_ / "pictures" / (name + ".picture");
  return std::filesystem::exists(file) ? decodeFile(file, decodePicture) : nullptr;
}

} // namespace engine
