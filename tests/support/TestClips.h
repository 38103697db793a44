/*
 * Bakes clips from YAML and SVG text so that a test can place them on a display, step frames,
 * probe hits and draw the result. The constructor writes the sources to a temporary folder, runs
 * the baker on them and keeps the finished set and pictures. Clips added later take their symbols
 * from that set.
 */
#pragma once

#include "bake/Baker.h"
#include "drive/TestDevice.h"
#include "engine/Display.h"
#include "engine/Files.h"
#include "engine/Typeface.h"

namespace support {

inline std::shared_ptr<engine::Typeface> typeface() {
  return std::make_shared<engine::Typeface>(desktop::programDirectory() / "assets" / "font.ttf");
}

/// A set named "test", baked from text, and a 200 x 200 display to play its clips on.
class TestClips {
public:
  static constexpr const char* shapes = R"(<svg xmlns="http://www.w3.org/2000/svg">
    <circle id="disc" r="20" fill="currentColor"/>
    <circle id="ring" r="20" fill="none" stroke="#000" stroke-width="8"/>
    <g id="twoDiscs"><use href="#disc"/><use href="#disc" x="100"/></g>
  </svg>)";

  explicit TestClips(const std::string& yaml, const std::string& svg = shapes) {
    // Both folders have to exist before the files are written into them.
    for (const char* folder : {"clips", "art"}) std::filesystem::create_directory(sources_.path() / folder);
    engine::writeFile(sources_.path() / "clips/test.yaml", yaml);
    engine::writeFile(sources_.path() / "art/test.svg", svg);
    // Written even when `svg` replaces the default art, so the stock shapes remain among the
    // sources.
    engine::writeFile(sources_.path() / "art/shapes.svg", shapes);
    const auto font = typeface();
    bake::Baker baker(sources_.path(), "test", font);
    // The round trip through encode and decode makes tests play clips as read from their encoded
    // form, not the baker's own objects.
    set_ = engine::ClipSet::finish(engine::decodeClipSet(engine::encode(baker.bakeClips())), font);
    pictures = baker.bakePictures();
  }

  engine::SymbolPtr symbol(std::string_view name) const {
    // Hands over the set along with the symbol's address, which points into it. A name that is not
    // exported makes `at` throw.
    return {set_, &set_->symbols[size_t(set_->exports.at(std::string(name)))]};
  }
  engine::Clip& add(const std::string& name) {
    return display.root().addChild(std::make_shared<engine::Clip>(symbol(name)));
  }
  void step(int frames = 1) {
    while (frames-- > 0) display.runFrame();
  }
  /// The name of what a press there lands on; "-" for nothing.
  std::string hit(double x, double y) const {
    // Null when nothing is hit.
    const engine::Clip* clip = display.hitTest({x, y});
    return clip ? clip->name() : "-";
  }
  engine::ImagePtr picture() const { return engine::Image::drawn(display.root(), display.visibleArea()); }

  engine::Display display{200, 200, 200, 200};
  std::map<std::string, engine::ImagePtr> pictures;

private:
  drive::TemporaryDirectory sources_;
  std::shared_ptr<const engine::ClipSet> set_;
};

} // namespace support
