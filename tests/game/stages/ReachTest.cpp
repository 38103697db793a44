// A phone is held in one hand and played with a thumb. Each stage's solution is played as such a player would: every
// item let go with the finger inside the picture and clear of its lower edge, every tap measured as it counts.

#include "drive/Commands.h"
#include "game/play/MainScene.h"
#include "support/PuzzleStages.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using engine::Point;
using engine::Rect;

/// Lower than this over the picture's lower edge, the finger is over the item box, where letting go reads as putting
/// the item back.
constexpr double fingerAboveLowerEdge = 12;
constexpr double smallestTapArea = 48;

/// Plays a stage's walkthrough, but sets each item down with the finger as low as a player would put it at most, and
/// notes every place that the item cannot reach so and every tap area under a finger's size.
class ThumbPlayer {
public:
  explicit ThumbPlayer(int stageNo) : stageNo_(stageNo) {}

  std::vector<std::string> play() {
    std::ifstream script("tests/walkthroughs/stage" + std::to_string(stageNo_) + ".txt");
    if (!script) throw std::runtime_error("no walkthrough for stage " + std::to_string(stageNo_));
    for (std::string line; std::getline(script, line);) {
      std::istringstream words(line.substr(0, line.find('#')));
      std::string command, first, second;
      words >> command >> first >> second;
      if (command == "place") {
        place(std::stoi(first), second);
        continue;
      }
      if (command == "pick") {
        pick("stage.mc" + first);
        continue;
      }
      if (command == "tap") checkTapArea(first, "takes its press", tapArea(first));
      const drive::Answer answer = drive::execute(driver_, line);
      if (!answer.ok) throw std::runtime_error(line + ": " + answer.error);
    }
    return faults_;
  }

private:
  const game::Inventory& box() { return driver_.stageScreen().inventory(); }

  Rect picture() { return driver_.stage()->toDisplay()(Rect::centred({}, 640, 480)); }

  /// Where a finger may let go: inside the picture, and clear of its lower edge.
  Rect reach() {
    const Rect all = picture();
    return {all.x, all.y, all.width, all.height - fingerAboveLowerEdge};
  }

  /// Somewhere above the display, where no place is: letting go there puts the item back.
  Point nowhere() {
    const Rect display = driver_.runtime().display.visibleArea();
    return {display.centre().x, display.y + 1};
  }

  bool wouldTake(const engine::DisplayObject& place) {
    const auto target = box().targetOfDrag(*driver_.stage());
    return target && target->place == &place;
  }

  /// With the item in hand, a point within reach where letting go lands it on `place` and on no other place.
  std::optional<Point> fingerWithinReach(int slot, engine::DisplayObject& place) {
    const engine::DisplayObject& ghost = driver_.find("itemTemp" + std::to_string(slot));
    const engine::DisplayObject& dummy = *place.asClip()->find("dummy");
    // The drop test's box around the place, moved down to where the finger is while the item lies in it.
    const double halfWidth = 0.4 * (ghost.width() + dummy.width()) - 1;
    const double halfHeight = 0.4 * (ghost.height() + dummy.height()) - 1;
    const Point middle = dummy.displayPosition() + Point{0, box().hangOf(slot)};
    const Rect candidates = Rect::centred(middle, 2 * halfWidth, 2 * halfHeight).intersected(reach());
    if (candidates.empty()) return std::nullopt;
    constexpr int across = 7;
    for (int row = 0; row < across; ++row)
      for (int column = 0; column < across; ++column) {
        const Point finger{candidates.x + candidates.width * column / (across - 1),
                           candidates.y + candidates.height * row / (across - 1)};
        driver_.move(finger);
        if (wouldTake(place)) return finger;
      }
    return std::nullopt;
  }

  /// Drags the item onto the place every frame, as the walkthrough does, until the stage takes it; within reach
  /// where that can be done, else where the walkthrough lets go.
  void place(int itemNo, const std::string& path) {
    const auto slots = driver_.state().slots;
    const int slot = int(std::ranges::find(slots, itemNo) - slots.begin()) + 1;
    if (slot > game::Inventory::slotCount) throw std::runtime_error("item " + std::to_string(itemNo) + " is not held");
    bool withinReach = false;
    const auto dropIsTaken = [&] {
      engine::DisplayObject& place = driver_.find(path);
      const Point atDummy = driver_.find(path + ".dummy").displayPosition();
      if (driver_.obstacleToDrag(slot, atDummy)) return false;
      driver_.down(box().slotFrame(slot).displayPosition());
      driver_.move(nowhere());
      Point finger = nowhere();
      if (const auto reached = fingerWithinReach(slot, place)) {
        finger = *reached;
        withinReach = true;
      } else if (driver_.move(atDummy + Point{0, box().hangOf(slot)}); wouldTake(place)) {
        finger = atDummy + Point{0, box().hangOf(slot)};
      }
      driver_.move(finger);
      driver_.up(finger);
      return box().itemIn(slot) == 0;
    };
    driver_.runUntil(dropIsTaken, path + " to take item " + std::to_string(itemNo));
    if (!withinReach) faults_.push_back(path + " takes item " + std::to_string(itemNo) + " only with the finger lower");
  }

  /// Taps the clip every frame until it gives an item, as the walkthrough does, and measures it as it does. Something
  /// that comes in over the picture's edge is tapped once it is in view, as a player would.
  void pick(const std::string& path) {
    Rect area;
    int liveFrames = 0;
    const auto tapGivesItem = [&] {
      const auto at = driver_.pointOn(driver_.find(path));
      if (!at) return false;
      constexpr int playerWaits = 24;
      if (!inView(path) && ++liveFrames < playerWaits) return false;
      area = tapArea(path);
      const auto before = driver_.state().slots;
      driver_.down(*at);
      driver_.up(*at);
      return driver_.state().slots != before;
    };
    driver_.runUntil(tapGivesItem, "an item from " + path);
    checkTapArea(path, "gives its item", area);
  }

  const engine::DisplayObject& hitShape(const std::string& path) {
    const engine::Clip& clip = driver_.clip(path);
    return clip.hitArea() ? *clip.hitArea() : static_cast<const engine::DisplayObject&>(clip);
  }

  bool inView(const std::string& path) {
    const Rect bounds = hitShape(path).displayBounds();
    const Rect shown = bounds.intersected(picture());
    return shown.width >= bounds.width - 1 && shown.height >= bounds.height - 1;
  }

  /// How far a press lands on the clip across its hit area's middle and down through it, point by point, inside the
  /// picture: what is covered by something else, or lies outside, takes no finger.
  Rect tapArea(const std::string& path) {
    const engine::Clip& clip = driver_.clip(path);
    const Rect within = hitShape(path).displayBounds().intersected(picture());
    const auto lands = [&](Point at) {
      const engine::Clip* target = driver_.runtime().display.hitTest(at);
      return target && target->isWithin(clip);
    };
    const Point middle = within.centre();
    double across = 0, down = 0;
    for (double x = std::floor(within.x) + 0.5; x < within.right(); ++x) across += lands({x, middle.y});
    for (double y = std::floor(within.y) + 0.5; y < within.bottom(); ++y) down += lands({middle.x, y});
    return Rect::centred(middle, across, down);
  }

  void checkTapArea(const std::string& path, const std::string& what, Rect area) {
    if (std::min(area.width, area.height) >= smallestTapArea) return;
    std::ostringstream fault;
    fault << path << " " << what << " with a tap area of " << area.width << " x " << area.height;
    faults_.push_back(fault.str());
  }

  int stageNo_;
  drive::Driver driver_;
  std::vector<std::string> faults_;
};

using Reach = testing::TestWithParam<int>;

// Every place takes its item from a finger within the picture, and every tap area that counts is a finger's size.
TEST_P(Reach, EveryPlaceAndTapLiesUnderAFinger) { EXPECT_THAT(ThumbPlayer(GetParam()).play(), testing::IsEmpty()); }

INSTANTIATE_TEST_SUITE_P(Every, Reach, testing::ValuesIn(support::puzzleStages()), support::stageName);

} // namespace
