#pragma once

#include "bake/Value.h"

#include <filesystem>
#include <set>

namespace bake {

struct ArtFile {
  std::filesystem::path path;
  std::string svg;
  std::map<std::string, int> lineOfId;
};

/// The clip and art files, read as they are referred to.
///
/// A name is looked up in the set where it was written and then in the shared cast; "set.name" says where outright.
class Sources {
public:
  explicit Sources(std::filesystem::path assets) : assets_(std::move(assets)) {}

  Value clipFile(const std::string& set);
  /// The definition that `name` refers to.
  Value symbol(const Value& name);
  /// The file and the id of the drawing that `name` refers to, if there is one.
  std::optional<std::pair<const ArtFile*, std::string>> findDrawing(const Value& name);
  /// Every file read so far.
  const std::set<std::filesystem::path>& filesRead() const { return filesRead_; }

private:
  const ArtFile& artFile(const std::string& set);
  void checkReferences(const ArtFile& file);
  void embedBorrowedArt(ArtFile& file);
  std::string readIfPresent(const std::filesystem::path& file);

  std::filesystem::path assets_;
  std::map<std::string, Value> clipFiles_;
  std::map<std::string, ArtFile> artFiles_;
  std::set<std::filesystem::path> filesRead_;
};

} // namespace bake
