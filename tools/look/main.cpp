// Writes baked pictures and clips as PNG, to look at art that the game does not show yet, or not side by side.
#include "engine/ContactSheet.h"
#include "engine/Display.h"
#include "engine/Library.h"

#include <CLI/CLI.hpp>

// Each name is looked up first as a picture, which is resized onto the sheet, and otherwise as a
// clip, which is run frame by frame with samples drawn as it goes. The sheet is written once after
// all names, so an exception on any of them leaves no new PNG and exits with 1.
int main(int argc, char** argv) try {
  std::string output;
  std::vector<std::string> names;
  // Width, height, then centre X and Y; expected(4) keeps the indexing below in range.
  std::vector<double> view{640, 480, 0, 0};
  int frames = 1, every = 1, from = 0, columns = 0;
  double zoom = 1;
  CLI::App app("Writes baked pictures (mihon_stage1) and exported clips (stage1.Stage1) to one PNG.", "kelvaro-look");
  app.add_option("file", output, "The PNG to write")->required();
  app.add_option("names", names, "Pictures and clips")->required();
  app.add_option("--view", view, "The part of a clip to show: WIDTH HEIGHT X Y, around (X, Y)")->expected(4);
  app.add_option("--zoom", zoom, "Magnifies everything")->check(CLI::PositiveNumber);
  app.add_option("--from", from, "Plays a clip from this frame");
  app.add_option("--frames", frames, "How many frames of a clip to run");
  app.add_option("--every", every, "Shows every so many of them")->check(CLI::PositiveNumber);
  app.add_option("--columns", columns, "Of the sheet");
  CLI11_PARSE(app, argc, argv);

  // Resolving the executable's link finds assets beside the binary, whatever the working
  // directory; this needs Linux's /proc.
  engine::Library library(std::filesystem::canonical("/proc/self/exe").parent_path() / "assets");
  engine::ContactSheet sheet(library.typeface());
  for (const std::string& name : names) {
    if (const auto picture = library.picture(name)) {
      // The casts truncate: 5 pixels at zoom 1.5 become 7.
      sheet.add(name, picture->resized(int(picture->width() * zoom), int(picture->height() * zoom)));
      continue;
    }
    // A new display for each clip keeps earlier clips out of its drawing.
    engine::Display display(1, 1, 1, 1);
    engine::Clip& clip = display.root().addChild(library.createClip(name));
    if (from > 0) clip.playFrom(from);
    const auto area = engine::Rect::centred({view[2], view[3]}, view[0], view[1]);
    // Drawing comes before runFrame, so +0 is the starting state; 7 frames with every 3 give +0,
    // +3 and +6, counted from the --from frame.
    for (int frame = 0; frame < frames; ++frame, display.runFrame())
      if (frame % every == 0)
        sheet.add(name + " +" + std::to_string(frame), engine::Image::drawn(display.root(), area, zoom));
  }
  sheet.compose(columns).writePng(output);
} catch (const std::exception& error) {
  std::cerr << "kelvaro-look: " << error.what() << "\n";
  return 1;
}
