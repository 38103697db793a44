/*
 * Tests the window with the sample picture, first in a running game through its zoom buttons and
 * drags, then the panner by itself on a bare display. In the game, positions are read as the
 * picture's offset from the middle of the window. The panner tests send touches straight to the
 * display and call play_loop by hand, so a spring back advances only when a test asks for it.
 */
#include "support/StageGame.h"

namespace {

using engine::Point;
using Phase = engine::Touch::Phase;

struct SampleWindow : testing::Test, support::StageGame {
  SampleWindow() { enter(1); }
  void zoom(const std::string& way) {
    tap("zoomInOut.zoom" + way + "Button");
    step(7);
  }
  // Two steps lead from the smallest of the three sizes to the largest. From the middle size the
  // second tap finds the button at its limit and changes nothing.
  void zoomRightIn() {
    zoom("In");
    zoom("In");
  }
  double width() { return clip("mihonWaku.mihon").width(); }
  Point offset() { return at("mihonWaku.mihon") - middle; }
  // A button is on frame 1 when ready, 2 while pressed and 3 when there is no further size its
  // way.
  std::pair<int, int> buttonFrames() {
    return {clip("zoomInOut.zoomInButton").currentFrame(), clip("zoomInOut.zoomOutButton").currentFrame()};
  }

  const Point middle{320, 251};
};

TEST_F(SampleWindow, ZoomsThroughThreeSizesAfterAShortPress) {
  zoom("Out");
  EXPECT_EQ(width(), 384);
  EXPECT_EQ(buttonFrames(), std::pair(1, 3));

  tap("zoomInOut.zoomInButton");
  step(6);
  // A tap during the press is ignored. If it counted, the width would not stop at 505, seven
  // frames after the first tap.
  tap("zoomInOut.zoomInButton");
  EXPECT_EQ(buttonFrames(), std::pair(2, 3));
  EXPECT_EQ(width(), 384);
  step();
  EXPECT_EQ(buttonFrames(), std::pair(1, 1));
  EXPECT_EQ(width(), 505);

  zoomRightIn();
  EXPECT_EQ(buttonFrames(), std::pair(3, 1));
  EXPECT_EQ(width(), 640);
  zoom("Out");
  EXPECT_EQ(width(), 505);
}

TEST_F(SampleWindow, PansAsFarAsThePictureReachesAndKeepsWhatItCanWhenZoomedOut) {
  zoomRightIn();
  down(middle);
  move(middle + Point{180, -130});
  // The picture stops when its edge meets the window's. At a width of 640 it can go 128.5 either
  // way, so the window is 640 - 2 * 128.5 = 383 wide.
  EXPECT_EQ(offset(), (Point{128.5, -96}));
  // The pan is measured from where the finger began, so the overshoot is not lost: 100, and not
  // 128.5 - 80 = 48.5.
  move(middle + Point{100, -20});
  up(middle + Point{100, -20});
  step(10);
  EXPECT_EQ(offset(), (Point{100, -20}));
  zoom("Out");
  // At a width of 505 there is room for (505 - 383) / 2 = 61, so x is cut from 100 to 61. The -20
  // still fits and is kept as it is, not scaled with the picture.
  EXPECT_EQ(offset(), (Point{61, -20}));
}

TEST_F(SampleWindow, OnlyOneFingerThatBeganAndStayedInsidePans) {
  zoomRightIn();
  pick(1);
  awaitLanding(1);
  const Point outside{60, 200}, aside = middle + Point{30, 30};
  const auto stroke = [&](std::vector<Point> points) {
    down(points.front());
    for (const Point point : points) move(point);
    up(points.back());
    return offset();
  };
  EXPECT_EQ(stroke({outside, middle, aside}), Point{});
  EXPECT_EQ(stroke({middle, outside, middle, aside}), Point{});
  EXPECT_EQ(stroke({slotPoint(1), middle, aside}), Point{}) << "with an item";

  down(middle);
  // The second finger spoils the stroke for good: the first must not pan after the other has
  // lifted, nor may the two of them zoom.
  host().touch({Phase::Begin, aside, 1});
  move(middle - Point{20, 20});
  move(middle - Point{40, 40});
  host().touch({Phase::End, aside, 1});
  move(middle - Point{60, 60});
  up(middle);
  EXPECT_EQ(offset(), Point{}) << "with two fingers, and after one of them has lifted";
  EXPECT_EQ(clip("mihonWaku.mihon").displayBounds().width, 640);

  tap("backButton");
  step(30);
  EXPECT_EQ(stroke({middle, aside}), Point{}) << "behind a dialog";
}

TEST_F(SampleWindow, AStageWithoutAPictureShowsNone) {
  enter(25);
  EXPECT_TRUE(clip("mihonWaku.mihon").children().empty());
}

/// A panner with its default limits around a picture that just covers its window.
struct Panner : testing::Test {
  Panner() {
    // The picture's own bounds serve as the window, so there is no room to pan and x has to come
    // back to 0.
    panner->_initialize(picture, picture.localBounds());
    panner->_start();
  }
  void frames(int count) {
    while (count-- > 0) panner->play_loop();
  }

  engine::Display display{640, 1120, 640, 1120};
  engine::Box& picture = display.root().addChild(std::make_shared<engine::Box>(engine::Rect{-120, -100, 880, 1320}, 0));
  std::shared_ptr<game::MyMultiDraggable> panner = std::make_shared<game::MyMultiDraggable>(display);
};

TEST_F(Panner, SpringsBackIntoBoundsInFiveSteps) {
  panner->isOverMovingBoundAnimation = true;
  display.touch({Phase::Begin, {100, 100}});
  display.touch({Phase::Move, {150, 100}});
  frames(3);
  EXPECT_EQ(panner->x(), 50) << "not while it is held";
  EXPECT_TRUE(panner->isMove());
  display.touch({Phase::End, {150, 100}});
  frames(3);
  // Steps of a fifth of 50: two are done after three frames, 50 - 2 * 10 = 30, and the other three
  // by the sixth.
  EXPECT_EQ(panner->x(), 30);
  frames(3);
  EXPECT_EQ(panner->x(), 0);
}

TEST_F(Panner, PinchesAboutTheFingersAndSpringsBackIntoItsRange) {
  display.touch({Phase::Begin, {300, 400}, 0});
  display.touch({Phase::Begin, {340, 400}, 1});
  for (const double x : {341, 343, 393}) display.touch({Phase::Move, {x, 400}, 1});
  EXPECT_DOUBLE_EQ(panner->scale(), 1.5) << "the first move is the base, and the second a mere tremble";
  EXPECT_TRUE(panner->isZoom());
  // 320 lies midway between the fingers' first places, 300 and 340, and that point must stay put
  // while the picture grows.
  EXPECT_LT((panner->toDisplay()(Point{320, 400}) - Point{320, 400}).length(), 1e-9);

  display.touch({Phase::Move, {600, 400}, 1});
  // The pinch may overshoot the upper limit of 2 while it lasts. Lifting one finger is enough to
  // start the way back.
  EXPECT_EQ(panner->scale(), 2.5);
  display.touch({Phase::End, {600, 400}, 1});
  frames(1);
  EXPECT_DOUBLE_EQ(panner->scale(), 2.25);
  frames(5);
  EXPECT_EQ(panner->scale(), 2);
}

TEST(MatrixHelper, MapsOneSegmentOntoAnother) {
  using game::MatrixHelper::deltaMatrix;
  // The segment grows from length 2 to 4 and turns a quarter, so its end at (3, 1) must land on
  // (5, 9).
  const auto turned = deltaMatrix({{1, 1}, {3, 1}}, {{5, 5}, {5, 9}}, true, -10, 10);
  EXPECT_EQ((*turned)(Point{3, 1}), (Point{5, 9}));
  // The segments ask for a scale of 8, and the limit cuts it to 2.
  EXPECT_EQ(deltaMatrix({{0, 0}, {1, 0}}, {{0, 0}, {8, 0}}, false, 0.5, 2)->a, 2);
  // A segment without length gives no scale, so the result is empty.
  EXPECT_FALSE(deltaMatrix({{1, 1}, {1, 1}}, {{0, 0}, {8, 0}}, true, 0.5, 2));
}

} // namespace
