/*
 * Pins down the order of events within one frame of the display. A step moves the playing clips
 * on, then calls the frame handlers, and then runs the scripts of the frames reached, so a handler
 * can still change or hold a clip before its script runs. A jump made by code runs the script at
 * its target at once. The tests build small timelines, step them and compare frame numbers,
 * visibility and position.
 */
#include "support/TestClips.h"

#include <gmock/gmock.h>

using engine::Clip;
using support::TestClips;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

namespace {

constexpr const char* timelines = R"(
export: [Loop, Cues, Parent]
Loop: {frames: 5, scripts: {4: play 2}}
Cues:
  frames: 8
  labels: {開く: 3}
  scripts: {1: play 2, 2: stop, 5: stop; hide}
Parent:
  frames: 3
  layers:
    - {name: walker, frames: 10, layers: [{box: [10, 10]}], shown: 2-, path: {1: [0, 0], 3: [20, 0]}}
    - {name: once, scripts: {1: hide}, layers: [{box: [30, 10], x: 5}], scale: 2, at: [50, 60]}
)";

} // namespace

TEST(FrameModel, HandlersSeeEveryFrameBeforeItsScriptRuns) {
  TestClips clips(timelines);
  Clip& loop = clips.add("Loop");
  std::vector<int> seen;
  const auto watching = clips.display.onFrame.connect([&] { seen.push_back(loop.currentFrame()); });
  clips.step(6);
  // The script on frame 4 jumps to 2 after the handlers have run, so 2 is not seen a second time:
  // the step after that already moves on to 3.
  EXPECT_THAT(seen, ElementsAre(2, 3, 4, 3, 4, 3));
}

TEST(FrameModel, AJumpRunsTheScriptItReachesAndAStopThereWins) {
  TestClips clips(timelines);
  Clip& cues = clips.add("Cues");
  // Adding the clip runs the script of frame 1, which plays from 2, and the stop on frame 2 takes
  // effect in the same go.
  EXPECT_TRUE(cues.at(2) && !cues.playing());

  cues.playFrom(2); // already there: the stop does not run again
  clips.step();
  EXPECT_TRUE(cues.at("開く"));

  cues.playFrom(5);
  EXPECT_FALSE(cues.playing() || cues.visible());

  // A frame past the end is cut back to the last one, 8.
  cues.playFrom(99);
  EXPECT_TRUE(cues.atEnd());
  clips.step();
  EXPECT_EQ(cues.currentFrame(), 2) << "goes on at frame 1, whose script leads to 2";
}

TEST(FrameModel, AWaitingScriptIsDroppedByAJumpAwayButNotByAJumpInPlace) {
  // The step brings the clip from 4 to 5, and the handler jumps while the script of 5 is waiting.
  // A jump to 6 drops it, so the clip stays visible and playing. A jump to 5 keeps it, so the clip
  // stops and hides.
  for (const auto& [target, scriptRuns] : {std::pair(6, false), std::pair(5, true)}) {
    TestClips clips(timelines);
    Clip& cues = clips.add("Cues");
    cues.playFrom(4);
    const auto jumping = clips.display.onFrame.connect([&, to = target] { cues.playFrom(to); });
    clips.step();
    EXPECT_EQ(cues.visible(), !scriptRuns) << target;
    EXPECT_EQ(cues.playing(), !scriptRuns) << target;
  }
}

TEST(FrameModel, ChildrenKeepTheirOwnStateThroughTheParentsLoopsAndStops) {
  TestClips clips(timelines);
  Clip& parent = clips.add("Parent");
  Clip &walker = parent.child("walker"), &once = parent.child("once");
  EXPECT_FALSE(once.visible());
  // Two separate switches: visible() is the clip's own, set by show and hide, while pose().shown
  // comes from the parent's timeline, which shows the walker from frame 2 on.
  EXPECT_TRUE(walker.visible() && !walker.pose().shown);

  once.show();
  walker.hide();
  clips.step(4);
  EXPECT_TRUE(once.visible()) << "a clip of one frame runs its script once";
  EXPECT_FALSE(walker.visible());
  // Four steps take the parent through 2, 3 and 1 to 2, halfway along the path from 0 to 20.
  EXPECT_EQ(walker.x(), 10);

  parent.stopAt(3);
  // From here on the path no longer moves the walker: back at frame 1 it would otherwise stand at
  // (0, 0). Its own frames run on though the parent is stopped, from 5 to 7 in two steps.
  walker.setY(7);
  parent.stopAt(1);
  clips.step(2);
  EXPECT_EQ(walker.currentFrame(), 7);
  EXPECT_EQ(walker.position(), (engine::Point{20, 7})) << "placed by code, it stays";
}

TEST(FrameModel, HiddenClipsHaveAPlaceAndASize) {
  TestClips clips(timelines);
  Clip& parent = clips.add("Parent");
  parent.moveTo({1, 2});
  // The hidden child stands at (50, 60) inside a parent at (1, 2), and its box of 30 at scale 2 is
  // 60 wide.
  EXPECT_EQ(parent.child("once").displayPosition(), (engine::Point{51, 62}));
  EXPECT_EQ(parent.child("once").width(), 60);
}

TEST(FrameModel, AHeldClipGoesOnExactlyWhereItStood) {
  TestClips clips(timelines);
  Clip &started = clips.add("Cues"), &stopping = clips.add("Cues"), &parent = clips.add("Parent");
  stopping.playFrom(4);
  // The clips are held from inside a frame: stopping has just reached 5 and its script is still to
  // run, while started has been told to play on from 2 but has not moved yet.
  auto pausing = clips.display.onFrame.connect([&] {
    started.playFrom(2);
    for (Clip* clip : {&started, &stopping, &parent}) clip->setHeld(true);
  });
  clips.step();
  pausing.cancel();
  clips.step(3);
  EXPECT_EQ(started.currentFrame(), 2);
  EXPECT_EQ(parent.child("walker").currentFrame(), 5) << "holding concerns one clip";

  started.setHeld(false);
  stopping.setHeld(false);
  clips.step();
  EXPECT_EQ(started.currentFrame(), 3);
  EXPECT_EQ(stopping.currentFrame(), 5) << "its script ran although it was held";
}

TEST(FrameModel, AClipAddedToAStillHolderPlays) {
  TestClips clips(timelines);
  Clip& holder = clips.display.root().addChild(std::make_shared<Clip>()).addChild(std::make_shared<Clip>());
  Clip& loop = clips.add("Loop");
  // Moves the clip from the root to a holder that has a single frame and nothing of its own to
  // play.
  holder.addChild(loop);
  clips.step(2);
  EXPECT_EQ(loop.currentFrame(), 3);
}

TEST(FrameModel, HandlersMayRemoveAnything) {
  TestClips clips(timelines);
  clips.add("Loop").playFrom(3); // has a script waiting when it goes
  int laterCalls = 0;
  // Declared ahead of the handlers, which cancel them by reference. The first handler cancels
  // itself while it runs, and the later one before its turn in the same frame.
  engine::Subscription first, later;
  first = clips.display.onFrame.connect([&] {
    clips.display.root().removeChildren();
    later.cancel();
    first.cancel();
  });
  later = clips.display.onFrame.connect([&] { ++laterCalls; });
  clips.step(2);
  EXPECT_EQ(laterCalls, 0);
}

TEST(FrameModel, UnknownNamesAreErrorsThatNameThem) {
  TestClips clips(timelines);
  EXPECT_THAT([&] { clips.add("Cues").playFrom("閉じる"); }, ThrowsMessage<std::runtime_error>(HasSubstr("閉じる")));
  EXPECT_THAT([&] { clips.add("Parent").child("Walker"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Walker")));
}
