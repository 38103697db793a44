/*
 * Helpers that work on whole clips and images: switching input off, stopping or starting nested
 * clips, tinting, slicing, and taking pictures of a clip for a file or a post. Failures are
 * reported differently: changeColor and toru_camera return false, while tw_photo reports nothing
 * to its caller.
 */
#include "game/common/spare/Clips.h"

#include "engine/TextField.h"
#include "game/Main.h"
#include "game/common/Trace.h"
#include "game/common/spare/MyFile.h"
#include "game/services/share/MyTweet.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::ImagePtr;
using engine::Rect;

namespace {
constexpr Color black = 0xff000000, white = 0xffffffff;
}

void Tutility::mcExceptAllMouseEnaChildFalse(Clip& clip, const std::vector<const Clip*>& exceptions) {
  for (const auto& child : clip.children()) {
    Clip* childClip = child->asClip();
    // Done for exceptions too: an excepted clip still takes input itself, but its children do not.
    if (childClip) childClip->setChildrenTakeInput(false);
    // A drawing is part of the clip itself and has no input of its own to lose.
    if (childClip ? std::ranges::count(exceptions, childClip) == 0 : !!dynamic_cast<engine::TextField*>(child.get()))
      child->setTakesInput(false);
  }
}

void Tutility::mcAnimAllStop(Clip& clip) { clip.forEachDescendant(&Clip::stop); }

ImagePtr MyUtil::createReSizeBitmapData(const Image& source, double scale) {
  return source.resized(int(source.width() * scale), int(source.height() * scale), false);
}

ImagePtr MyUtil::movieClipToBitmapData(const Clip& clip, const Rect& area, double scale) {
  return Image::drawn(clip, area, scale, black);
}

void Sutility::childStart(Clip& clip) {
  clip.forEachDescendant([](Clip& below) { below.playFrom(2); });
}

void Sutility::getNokoriObj(const Clip& clip) {
  const auto& children = clip.children();
  // The cast comes before the subtraction, so a clip without children traces -1, not a huge
  // unsigned number. The names follow from the last child to the first.
  trace(std::to_string(int(children.size()) - 1));
  for (auto child = children.rbegin(); child != children.rend(); ++child) trace((*child)->name());
}

bool Sutility::changeColor(Clip& clip, std::string_view colourName, double ratio) {
  constexpr std::pair<std::string_view, Color> colours[] = {{"黒", 0x000000}, {"赤", 0xff0000}, {"青", 0x0000ff},
                                                            {"黄", 0xffff00}, {"緑", 0x008000}, {"紫", 0x800080},
                                                            {"茶", 0xa52a2a}};
  for (const auto& [name, rgb] : colours)
    if (name == colourName) {
      // Ratio 0 leaves the plain look and 1 gives the flat colour. Red at 0.5 halves each channel
      // and adds 127.5 to red. The alpha factor is set to 1, replacing any fade the clip had.
      const double keep = 1 - ratio;
      clip.setColorTransform({keep, keep, keep, 1, (rgb >> 16) * ratio, (rgb >> 8 & 255) * ratio, (rgb & 255) * ratio});
      return true;
    }
  // An unknown name leaves the clip as it was.
  return false;
}

ImagePtr Sutility::threshold_filter(const Image& source) {
  // Only the lowest byte, blue, is tested, so the source should be grey already: pure red would
  // count as black and turn white. The results are opaque whatever the source's alpha.
  return source.recolored([](Color color) { return (color & 255) == 0 ? white : black; });
}

std::vector<std::shared_ptr<engine::Bitmap>> Sutility::getSliceBmpList(const Image& source, int columns, int rows) {
  std::vector<std::shared_ptr<engine::Bitmap>> tiles;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      // Whole-number division: 100 pixels in 3 columns give tiles 33 wide, and the last pixel
      // column belongs to no tile. Both counts must be above 0 for any tile to be made.
      const int width = source.width() / columns, height = source.height() / rows;
      const engine::PixelRect area{column * width, row * height, width, height};
      // Each tile is moved to where it was cut, so that together they show the picture in place.
      // The list runs row by row.
      tiles.emplace_back(std::make_shared<engine::Bitmap>(source.cropped(area)))->moveTo({1.0 * area.x, 1.0 * area.y});
    }
  return tiles;
}

bool Sutility::toru_camera(const Clip& clip, Point centre, int width, int height, const std::string& path) {
  // Errors in drawing, encoding or writing that derive from std::exception become false, so a
  // caller needs only the result.
  try {
    const MyFile file(path);
    file.write_new(Image::drawn(clip, Rect::centred(centre, width, height))->pixels().encodePng());
    return file.exists();
  } catch (const std::exception&) {
    return false;
  }
}

void Sutility::tw_photo(const Clip& clip, const std::string& message, int width, int height) {
  const Main& main = Main::getInstance();
  // The picture is taken around the clip's own origin, not around a given centre as in
  // toru_camera.
  main.myTW->_send_for_image(message + " \r#" + main.appName, Image::drawn(clip, Rect::centred({}, width, height)));
}

} // namespace game
