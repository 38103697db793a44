#include "bake/Baker.h"
#include "engine/Files.h"
#include "engine/Typeface.h"

#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: kelvaro-bake SOURCE_ASSETS BAKED_ASSETS SET");
  const fs::path baked = argv[2];
  const std::string set = argv[3];
  fs::create_directories(baked / "clips");
  fs::create_directories(baked / "pictures");

  bake::Baker baker(fs::absolute(argv[1]), set, std::make_shared<engine::Typeface>(baked / "font.ttf"));
  const std::string clips = engine::encode(baker.bakeClips());
  for (const auto& [name, picture] : baker.bakePictures())
    engine::writeFile(baked / "pictures" / (name + ".picture"), engine::encode(*picture));
  const fs::path output = baked / "clips" / (set + ".clips");
  engine::writeFile(output, clips);

  // Tells the build when to bake this set again.
  const auto escaped = [](const fs::path& path) {
    std::string text;
    for (const char c : path.string()) text += c == ' ' ? "\\ " : std::string(1, c);
    return text;
  };
  std::cout << escaped(output) << ":";
  for (const fs::path& file : baker.filesRead()) std::cout << " " << escaped(file);
  std::cout << "\n";
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
