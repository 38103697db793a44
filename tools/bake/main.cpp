/*
 * Bakes one set of clips and pictures, or cuts a font down to the characters that are shown,
 * depending on the arguments. Baking a set reads the font from the baked folder, so the font has
 * to be cut first. The names of the files read go to standard output as a make rule, while errors
 * go to standard error and give exit status 1.
 */
#include "bake/Baker.h"
#include "bake/Font.h"
#include "engine/Files.h"
#include "engine/Typeface.h"

#include <iostream>

namespace fs = std::filesystem;

namespace {

/// Tells the build when to make `output` again.
void listDependencies(const fs::path& output, const std::set<fs::path>& filesRead) {
  const auto escaped = [](const fs::path& path) {
    std::string text;
    for (const char c : path.string()) text += c == ' ' ? "\\ " : std::string(1, c);
    return text;
  };
  std::cout << escaped(output) << ":";
  for (const fs::path& file : filesRead) std::cout << " " << escaped(file);
  std::cout << "\n";
}

void bakeSet(const fs::path& sources, const fs::path& baked, const std::string& set) {
  fs::create_directories(baked / "clips");
  fs::create_directories(baked / "pictures");
  bake::Baker baker(fs::absolute(sources), set, std::make_shared<engine::Typeface>(baked / "font.ttf"));
  const std::string clips = engine::encode(baker.bakeClips());
  for (const auto& [name, picture] : baker.bakePictures())
    engine::writeFile(baked / "pictures" / (name + ".picture"), engine::encode(*picture));
  const fs::path output = baked / "clips" / (set + ".clips");
  // Written after the pictures: if baking or writing one of them throws, the clips file stays as
  // it was and no rule is printed.
  engine::writeFile(output, clips);
  listDependencies(output, baker.filesRead());
}

// An unchanged font is not written again, so that the sets drawn with it are not baked again.
void cutFont(const fs::path& font, const fs::path& sources, const fs::path& code, const fs::path& output) {
  const std::set<char32_t> characters = bake::charactersShown(sources, code);
  const std::string whole = engine::readFile(font);
  std::string cut;
  try {
    cut = bake::cutFont(whole, characters);
  } catch (const std::runtime_error& error) {
    // Adds the font's path, since cutFont is handed just the bytes and cannot name it.
    throw std::runtime_error(font.string() + ": " + error.what());
  }
  if (!fs::exists(output) || engine::readFile(output) != cut) engine::writeFile(output, cut);
}

} // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 3)
    bakeSet(arguments[0], arguments[1], arguments[2]);
  else if (arguments.size() == 5 && arguments[0] == "--font")
    cutFont(arguments[1], arguments[2], arguments[3], arguments[4]);
  else
    throw std::runtime_error("usage: kelvaro-bake SOURCE_ASSETS BAKED_ASSETS SET\n"
                             "       kelvaro-bake --font FONT SOURCE_ASSETS SOURCE_CODE BAKED_FONT");
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
