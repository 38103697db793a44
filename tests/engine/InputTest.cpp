/*
 * Covers how a point finds a clip, how touches become pointer events, and when timers fire. The
 * hit tests and pointer tests share one small street whose shapes overlap, so a change of mask,
 * input or visibility shows in which clip answers at a point. The timers run on a clock that a
 * test moves by hand.
 */
#include "engine/Timers.h"
#include "support/TestClips.h"

#include <gmock/gmock.h>

using engine::Clip;
using Phase = engine::Touch::Phase;
using support::TestClips;
using testing::ElementsAre;

namespace {

constexpr const char* street = R"(
export: [Street]
Street:
  layers:
    - {name: ground, box: [200, 100, 100, 50]}
    - {name: hoop, art: ring, at: [50, 50]}
    - name: truck
      frames: 2
      scripts: {1: stop; hitArea body.dummy}
      layers: [{name: body, art: disc, dummy: [60, 60], path: {1: [150, 50], 2: [150, 150]}}]
    - {name: doorway, art: disc, at: [70, 50], isMask: true}
)";

} // namespace

TEST(HitTest, GoesByPixelsUnlessThereIsAHitArea) {
  TestClips clips(street);
  Clip& root = clips.add("Street");
  EXPECT_EQ(clips.hit(70, 50), "hoop");
  EXPECT_EQ(clips.hit(50, 50), "ground");
  // 28 away from the centre both ways: outside the disc but within the 60 by 60 hit area, which
  // reaches 30 to each side. Without that area the ground would answer.
  EXPECT_EQ(clips.hit(178, 78), "truck");

  root.child("truck.body").setInput(false);
  root.child("truck").stopAt(2);
  EXPECT_EQ(clips.hit(178, 178), "truck") << "the area moves, also under a child whose input is off";
  EXPECT_EQ(clips.hit(178, 78), "ground");

  root.child("hoop").setInput(false);
  root.child("truck").hide();
  EXPECT_EQ(clips.hit(70, 50), "ground");
  EXPECT_EQ(clips.hit(150, 150), "-");
}

TEST(HitTest, AMaskIsLentFromOneClipToTheNext) {
  TestClips clips(street);
  Clip& root = clips.add("Street");
  Clip &hoop = root.child("hoop"), &ground = root.child("ground"), &doorway = root.child("doorway");
  // The disc lets through the right side of the ring, at 70, and cuts off the left side, at 30,
  // where the ground then answers.
  hoop.setMask(&doorway);
  EXPECT_EQ(clips.hit(70, 50), "hoop");
  EXPECT_EQ(clips.hit(30, 50), "ground");

  // A mask serves one clip at a time, so this takes it from the hoop, which is whole again. The
  // ground now answers at 82, which is 12 from the disc's centre, but not at 100, which is 30
  // away.
  ground.setMask(&doorway);
  EXPECT_EQ(hoop.mask(), nullptr);
  EXPECT_EQ(clips.hit(30, 50), "hoop");
  EXPECT_EQ(clips.hit(82, 50), "ground");
  EXPECT_EQ(clips.hit(100, 50), "-");
}

TEST(Pointer, BubblesNearestFirstAndRollsOutOfWhatItLeaves) {
  TestClips clips(street);
  Clip& root = clips.add("Street");
  root.setName("street");
  std::vector<std::string> log;
  // Holds the subscriptions for the length of the test, since a listener is called only as long as
  // its subscription lives.
  std::vector<engine::Subscription> listening;
  for (Clip* clip : {&root, &root.child("hoop")})
    listening.push_back(clip->onPointer.connect([&](const engine::PointerEvent& event) {
      // Indexed by the event's type, so the order must match that of the enum.
      constexpr const char* names[] = {"press", "release", "move", "out", "over"};
      log.push_back(event.currentTarget->name() + " " + names[int(event.type)]);
    }));

  clips.display.touch({Phase::Begin, {70, 50}});
  clips.display.touch({Phase::Begin, {70, 50}, 1}); // a second finger is no pointer
  clips.display.touch({Phase::End, {70, 50}, 1});
  clips.display.touch({Phase::Move, {100, 50}});
  // Rolls the pointer out of the street without a release, and the End that follows reports
  // nothing.
  clips.display.cancelTouches();
  clips.display.touch({Phase::End, {100, 50}});
  EXPECT_THAT(log, ElementsAre("street over", "hoop over", "hoop press", "street press", "hoop out", "street move",
                               "street out"));
}

TEST(Pointer, AHandlerMayDestroyTheTreeItWasCalledFrom) {
  TestClips clips(street);
  // The first event of the touch already empties the root, so the rest of it has to cope with
  // clips that are gone. The subscription, too, outlives the clip it came from.
  const auto listening =
      clips.add("Street").child("hoop").onPointer.connect([&](auto&) { clips.display.root().removeChildren(); });
  clips.display.touch({Phase::Begin, {70, 50}});
  clips.display.touch({Phase::End, {70, 50}});
  EXPECT_EQ(clips.hit(70, 50), "-");
}

TEST(Timers, FireInOrderAndNeverAfterTheirSubscriptionIsGone) {
  drive::ManualClock clock;
  engine::Timers timers(clock);
  std::string log;
  auto cancelled = timers.after(30, [&] { log += 'x'; });
  const auto once = timers.after(20, [&] {
    log += 'o';
    cancelled.cancel();
  });
  const auto repeating = timers.every(10, [&] { log += 'r'; });
  // The clock reads 9, 55, 59 and 60 when timers are fired. At 55 the repeating timer fires once,
  // not five times, and the one due at 20 cancels the one due at 30 before its turn. The next
  // repeat comes at 60, still in step with the tens.
  for (const int milliseconds : {9, 46, 4, 1}) {
    clock.advance(milliseconds);
    timers.fireDue();
    log += '|';
  }
  EXPECT_EQ(log, "|ro||r|");
}
