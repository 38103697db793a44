/*
 * Runs the game's host frame by frame on a manual clock and finds things on its display. step()
 * runs the frames, and runUntil() and film() go through it; away() moves the clock and polls the
 * host without a frame. find() turns a path into an object, pointOn() an object into a point that
 * can be pressed, and hitTest() a point into a clip, with adverts ahead of the game. tap() and
 * hit() are built from these.
 */
#include "drive/Driver.h"

#include "engine/ContactSheet.h"
#include "game/Main.h"
#include "game/play/StageBase.h"
#include "game/shell/SceneController.h"
#include "game/sound/SoundMaster.h"

namespace drive {

using engine::Clip;
using engine::DisplayObject;
using engine::Point;
using engine::Rect;

// freshStorage_ is declared first, so its folder exists before storage_ is given the path, and
// goes only after the host and the storage are destroyed.
Driver::Driver(const Options& options)
    : freshStorage_(options.storage.empty() ? std::make_unique<TemporaryDirectory>() : nullptr),
      storage_(freshStorage_ ? freshStorage_->path() : options.storage), system_(options.seed) {
  if (!options.assets.empty()) storage_.assets = options.assets;
  storage_.pretendedFreeSpace = options.freeSpace;
  host_ =
      std::make_unique<desktop::Host>(clock_, storage_, system_, options.device, options.settings, options.services);
  // The name arrives as a view and is copied into a string, as sounds_ keeps it beyond the call.
  soundStarts_ = main().soundMaster->sm.onStart.connect([this](std::string_view name) { sounds_.emplace_back(name); });
}

void Driver::step(int frames) {
  for (; frames > 0; --frames) {
    onFrameBegin.emit();
    // The clock moves on first, so the frame already runs at its new time.
    away(1.0 / engine::Runtime::nominalFrameRate);
    host_->runFrame();
    onFrameEnd.emit();
  }
}

void Driver::runUntil(const std::function<bool()>& done, const std::string& awaited) {
  // A condition that already holds costs no frame. Otherwise it is asked once more after the last
  // of the patienceInFrames frames, before the wait is given up.
  for (int frames = 0; !done(); ++frames) {
    if (frames == patienceInFrames) throw std::runtime_error("gave up waiting for " + awaited);
    step();
  }
}

void Driver::away(double seconds) {
  // The clock adds up fractions of a millisecond and drops them only when read, so frames of
  // uneven length do not make it drift.
  clock_.advance(seconds * 1000);
  host_->poll();
}

Clip& Driver::scene() {
  // With no scene started, as during a switch, paths begin at the main clip.
  if (Clip* started = main().sceneController->getStartScene()) return *started;
  return main();
}

Clip* Driver::hitTest(Point at) {
  Clip* advert = host_->adverts().display().hitTest(at);
  return advert ? advert : runtime().display.hitTest(at);
}

DisplayObject& Driver::find(const std::string& path) {
  // "stage.mc3" looks for "mc3" inside the running stage, and "stage" alone is that stage itself.
  // If no stage runs, or no advert shows, the whole path is looked up in the scene instead.
  const std::string first = path.substr(0, path.find('.'));
  Clip* const root = first == "stage" ? stage() : first == "advert" ? host_->adverts().card() : nullptr;
  DisplayObject* found = !root ? scene().find(path) : path == first ? root : root->find(path.substr(first.size() + 1));
  if (!found) throw std::runtime_error("no clip '" + path + "'");
  return *found;
}

Clip& Driver::clip(const std::string& path) {
  if (Clip* found = find(path).asClip()) return *found;
  throw std::runtime_error("'" + path + "' has no frames");
}

std::optional<Point> Driver::pointOn(DisplayObject& object) {
  const engine::Display& display = runtime().display;
  const Clip* asClip = object.asClip();
  // A clip with a hit area is searched over that area, not over its own picture.
  const DisplayObject& shape = asClip && asClip->hitArea() ? *asClip->hitArea() : object;
  const Rect area = shape.displayBounds().intersected(display.visibleArea());
  if (area.empty()) return std::nullopt;

  // Outwards from the middle, in rings.
  constexpr int rings = 12;
  // Rows at the top and bottom of a ring try every column, the others only the two ends, so ring 1
  // has 8 points. In ring 0 the step is 1, not 2 * 0, which lets the loop end. Offsets are 25ths
  // of the area, so ring 12 reaches 0.48 of its size from the middle and stays inside.
  for (int ring = 0; ring <= rings; ++ring)
    for (int row = -ring; row <= ring; ++row)
      for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
        const Point at = area.centre() + Point{column * area.width, row * area.height} * (1.0 / (2 * rings + 1));
        // A point covered by something else, an advert included, does not count.
        if (const Clip* target = hitTest(at); target && target->isWithin(object)) return at;
      }
  return std::nullopt;
}

void Driver::tap(const std::string& path) {
  const auto at = pointOn(find(path));
  if (!at) throw std::runtime_error("no press lands on '" + path + "'");
  // Both events come between the same two frames.
  down(*at);
  up(*at);
}

std::optional<std::string> Driver::hit(Point at) {
  std::string path;
  const Clip *const top = &scene(), *const running = stage(), *const advert = host_->adverts().card();
  // Names are put in front on the way up, and clips without one are skipped. The stage and the
  // advert get the words that find() takes as roots.
  for (const Clip* clip = hitTest(at); clip && clip != top; clip = clip->parent()) {
    const std::string name = clip == running ? "stage" : clip == advert ? "advert" : clip->name();
    if (!name.empty()) path = path.empty() ? name : name + "." + path;
    if (clip == running) break;
  }
  return path.empty() ? std::nullopt : std::optional(path);
}

engine::Pixels Driver::shot() {
  const platform::DeviceFacts& device = runtime().platform.device;
  if (!window_) window_ = desktop::Window::offscreen(device.screenWidth, device.screenHeight);
  window_->draw(*host_);
  return window_->readPixels();
}

engine::Pixels Driver::film(int frames, int every) {
  constexpr int mostPictures = 400;
  // With 100 frames and every 30th there are pictures at 30, 60 and 90, and the last ten frames
  // still run. Testing `every` first keeps the division from meeting zero.
  if (every < 1 || frames < every || frames / every > mostPictures)
    throw std::runtime_error("a film has 1 to " + std::to_string(mostPictures) + " pictures");
  engine::ContactSheet sheet(runtime().library.typeface());
  for (int frame = 1; frame <= frames; ++frame) {
    step();
    if (frame % every != 0) continue;
    engine::ImagePtr picture = engine::Image::from(shot());
    // The final stage fills the screen; the others lie in a holder, around their origin.
    if (const Clip* running = stage(); running && running->parent() != &scene()) {
      // The 640 by 480 area around the stage's origin goes through the stage's own transform to
      // the display, then to the picture's pixels, and is rounded to whole ones for the cut.
      const auto toPixels = engine::Matrix::fitting(runtime().display.visibleArea(), picture->pixelArea().exact());
      picture =
          picture->cropped(engine::PixelRect::nearest(toPixels(running->toDisplay()(Rect::centred({}, 640, 480)))));
    }
    sheet.add(std::to_string(frame), picture);
  }
  return sheet.compose();
}

} // namespace drive
