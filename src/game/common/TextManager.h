#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace game {

class Main;

/// One data file, as UTF-8 with CR for every line end. A file that cannot be read is an error that names it.
class TextLoader {
public:
  /// The files are a few kilobytes, so they are read at once: no lookup can then come too early.
  explicit TextLoader(const std::filesystem::path& file);

  const std::string& getText() const { return loadText; }
  void clearText() { loadText.clear(); }

private:
  std::string loadText;
};

/// The files of the folder "textfile", by name.
class TextManager {
public:
  explicit TextManager(Main& main);

  void addFile(const std::string& fileName);
  /// A file that was never added is added now.
  const std::string& getLoadText(const std::string& fileName);
  void clearAllText();

private:
  std::filesystem::path folder;
  std::map<std::string, TextLoader> textLoaderArr;
};

} // namespace game
