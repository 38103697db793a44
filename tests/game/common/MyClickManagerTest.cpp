/*
 * Moves a simulated finger over nested squares in the start scene and checks which handlers
 * answer. The handlers built by the fixture append their word to one shared string, and a stroke
 * hands that string back and empties it, so an expected text fixes both which handlers ran and in
 * what order. Because the button lies inside the panel and the panel inside the scene, one press
 * can concern several clips at once.
 */
#include "game/common/MyClickManager.h"

#include "engine/Bitmap.h"
#include "game/common/Tap.h"
#include "support/RecordedScenes.h"

#include <gtest/gtest.h>

namespace {

using engine::Clip;
using engine::Point;

/// A button on a panel in a scene.
class TapRegistry : public testing::Test, public support::RecordedScenes {
protected:
  // The first point lies in both squares, since the button covers 0 to 100 and the panel 0 to 300;
  // the second lies in the panel alone, the third in neither.
  static constexpr Point onButton{50, 50}, onPanel{200, 200}, outside{500, 500};

  // The box gives the clip an area that can be hit. Nested squares share their top left corner.
  static Clip& addSquare(Clip& parent, double size) {
    Clip& square = parent.addChild(std::make_shared<Clip>());
    square.addChild(std::make_shared<engine::Box>(engine::Rect{0, 0, size, size}, 0xffffffff));
    return square;
  }
  game::PointerHandler note(const std::string& word) {
    return [this, word](const engine::PointerEvent&) { noted += word + " "; };
  }
  /// What the handlers note of a finger that goes along the points.
  std::string stroke(const std::vector<Point>& points) {
    // The list must hold at least one point. A single point is pressed and released on the spot,
    // with no move between.
    down(points.front());
    for (size_t next = 1; next < points.size(); ++next) move(points[next]);
    up(points.back());
    return std::exchange(noted, "");
  }

  // Members are initialised in this order, and the order matters: settle runs before the scene is
  // asked for, and each square needs its parent to exist.
  game::MyClickManager& taps = *main().myClickManager;
  Clip& top = (settle(), *scenes().getStartScene());
  Clip& panel = addSquare(top, 300);
  Clip& button = addSquare(panel, 100);
  std::string noted;
};

TEST_F(TapRegistry, ATapIsAPressAndAReleaseWithoutLeaving) {
  taps.addEventListener(button, note("replaced"));
  taps.addEventListener(button, note("tap"));
  EXPECT_EQ(stroke({onButton, {90, 90}}), "tap ");
  // Leaving the button spoils the tap, even though the finger comes back before it lifts.
  EXPECT_EQ(stroke({onButton, onPanel, onButton}), "");
  EXPECT_EQ(stroke({onPanel, onButton}), "");
}

TEST_F(TapRegistry, TheButtonMustBeEnabledAtBothEnds) {
  taps.addEventListener(button, note("tap"));
  // The first round presses while disabled and lifts while enabled, the second the other way
  // round. Neither may count as a tap or leave the button dark.
  for (const bool atPress : {false, true}) {
    taps.setClickFlg(button, atPress);
    down(onButton);
    taps.setClickFlg(button, !atPress);
    up(onButton);
    EXPECT_EQ(noted, "");
    EXPECT_EQ(button.colorTransform(), engine::ColorTransform{});
  }
}

TEST_F(TapRegistry, APressDarkensAllButScenesAndInvisibleThings) {
  panel.setAlpha(0);
  for (Clip* clip : {&button, &panel, &top}) taps.addEventListenerDown(*clip, note("down"));
  down(onButton);
  EXPECT_DOUBLE_EQ(button.colorTransform().red, 0.7);
  EXPECT_EQ(panel.colorTransform().red, 1);
  EXPECT_EQ(top.colorTransform().red, 1);
  // Leaving takes the darkening back at once, before the finger lifts.
  move(outside);
  EXPECT_EQ(button.colorTransform().red, 1);

  up(outside);
  taps.setDownMeido(button, 0.5);
  down(onButton);
  // The offset is 0.5 × 255 = 127.5.
  EXPECT_EQ(button.colorTransform().blueOffset, 127.5);
}

TEST_F(TapRegistry, ADragReachesTheChildFirstAndDropsOnce) {
  taps.addEventListenerDown(button, note("slot"));
  taps.addEventListenerDownUp(panel, note("down"), note("up"));
  taps.addEventListenerMove(panel, note("move"));
  taps.addEventListenerOut(panel, note("out"));
  EXPECT_EQ(stroke({onButton, onPanel}), "slot down move up ");
  // Going out ends the drag, so coming back brings neither a second "down" nor an "up".
  EXPECT_EQ(stroke({onPanel, outside, onPanel}), "down out ");
}

TEST_F(TapRegistry, KindsReplaceOrNeedEachOther) {
  taps.addEventListenerMove(button, note("move"));
  taps.addEventListenerOut(button, note("out"));
  // An out handler stays silent while the button has no handler for a press or a release.
  EXPECT_EQ(stroke({onButton, {60, 60}, outside}), "move ");
  taps.addEventListenerDown(button, note("down"));
  taps.addEventListener(button, note("tap"));
  EXPECT_EQ(stroke({onButton}), "tap ");
  taps.addEventListenerDown(button, note("down"));
  EXPECT_EQ(stroke({onButton}), "down ");
  // The release handler takes the place of the press handler, and with it the out handler
  // registered above begins to answer.
  taps.addEventListenerUP(button, note("release"));
  EXPECT_EQ(stroke({onButton, outside}), "out ");

  taps.addEventListenerUP(panel, note("release"));
  taps.addEventListenerOver(panel, note("over"));
  EXPECT_EQ(stroke({outside, onPanel}), "over release ");
}

TEST_F(TapRegistry, AHandlerMayRemoveEverythingItselfIncluded) {
  Clip& elsewhere = addSquare(top, 1);
  taps.addEventListener(elsewhere, note("elsewhere"));
  taps.addEventListener(panel, note("panel"));
  taps.addEventListener(button, [&](const engine::PointerEvent&) {
    // This also drops the button's own registration while its handler is running, because the
    // button is inside the panel. The other square hangs on the scene itself and must stay
    // registered.
    taps.removeEventListenerAll(panel);
    panel.removeFromParent();
    noted += "button";
  });
  EXPECT_EQ(stroke({onButton}), "button");
  EXPECT_TRUE(taps.hitCheck(elsewhere));
}

TEST_F(TapRegistry, WhatASceneTookOutOfItsTreeIsNotKeptForEver) {
  const std::weak_ptr watched = button.weak_from_this();
  taps.addEventListener(button, note("tap"));
  button.removeFromParent();
  // The registration still owns the clip after it has left its tree.
  EXPECT_FALSE(watched.expired());
  // The button is no longer below this scene, yet clearing the scene lets go of it too.
  taps.removeEventListenerAll(top);
  EXPECT_TRUE(watched.expired());
}

TEST_F(TapRegistry, TheRippleTakesNoPressAndIsUnseenAtRest) {
  const auto ripple = game::Tap::addTo(top);
  taps.addEventListener(button, note("tap"));
  EXPECT_TRUE(ripple->localBounds().empty());
  ripple->playAt(onButton);
  step(3);
  EXPECT_TRUE(ripple->covers(onButton));
  EXPECT_EQ(stroke({onButton}), "tap ");
  step(30);
  EXPECT_TRUE(ripple->at(22) && ripple->localBounds().empty());
}

} // namespace
