/*
 * Plays the first stage by finger to check the item box: picking, the flight to a slot, dragging
 * and dropping on a place. A picked item takes a slot number at once, but its picture first pops
 * up and flies there, so many tests count frames to catch it in a certain phase. Slots are
 * numbered from 1 in calls and clip names, while the list that slots() returns starts at index 0
 * and holds 0 for an empty one. Sounds gather until they are asked for, so tests empty the list
 * before the step they want to hear.
 */
#include "engine/Files.h"
#include "game/common/BitmapDataMaster.h"
#include "game/common/MyUtil.h"
#include "support/StageGame.h"

namespace {

using engine::Point;
using support::StageGame;
using testing::ElementsAre;
using testing::IsEmpty;
using Slots = StageGame::Slots;

// In this stage the clip mcN gives item 270 + N, so picking 1 gives 271 and picking 4 gives 274.
constexpr int coffee = 271, cakeFork = 272, treeChairItem = 274;
/// The chair in the tree, far from the box.
constexpr int treeChair = 4;

struct Inventory : testing::Test, StageGame {
  Inventory() { enter(1); }
  // The caller must know which slot will be filled, the lowest free one. Emptying the sounds at
  // the end leaves later checks with what comes after the landing.
  void fetch(int no, int slot) {
    pick(no);
    awaitLanding(slot);
    sounds();
  }
  bool dragging() { return stageScreen().inventory().dragging(); }
};

TEST_F(Inventory, FillsTheLowestFreeSlotAndRefusesASixthItem) {
  for (int no = 2; no <= 6; ++no) pick(no);
  sounds();
  tap("stage.mc1");
  EXPECT_THAT(sounds(), ElementsAre("se_fullItem"));
  EXPECT_EQ(slots(), (Slots{272, 273, 274, 275, 276}));
  // A refused item stays on the stage, together with its steam, and can be picked later.
  EXPECT_TRUE(clip("stage.mc1").visible() && clip("stage.yuge2").visible());
  EXPECT_TRUE(clip("fullItem").visible() && clip("fullItem").at(3));
  step(clip("fullItem").totalFrames());
  EXPECT_FALSE(clip("fullItem").visible());

  // This frees slot 4 first and slot 2 second. The next item goes to slot 2, so the lowest number
  // counts and not the order of freeing.
  place(275, "stage.chair3Okiba");
  place(273, "stage.chair1Okiba");
  pick(1);
  EXPECT_EQ(slots(), (Slots{272, coffee, 274, 0, 276}));
}

TEST_F(Inventory, AnItemPopsUpWhereItWasTappedAndThenFliesToItsSlot) {
  const Point slot = slotPoint(1), tapped = slot + Point{300, -400};
  stageScreen().getItem(coffee, tapped);
  engine::Clip& flyIn = clip("itemAnimation1");
  runUntil([&] { return flyIn.at(24); }, "the flight");
  // Until the flight starts, the picture stays where the finger tapped.
  EXPECT_EQ(flyIn.position(), tapped);
  step();
  // One frame into the flight, 0.58 of the way is still to go: 174 of the 300 points across.
  EXPECT_NEAR(flyIn.x(), slot.x + 0.58 * 300, 1e-6);
  // The flight lasts 12 more frames, all spent on frame 25 of the clip, and ends less than a point
  // from the slot.
  EXPECT_EQ(framesUntil([&] { return !flyIn.at(25); }), 12);
  EXPECT_LT((flyIn.position() - slot).length(), 1);
  awaitLanding(1);
  EXPECT_FALSE(flyIn.visible());
}

TEST_F(Inventory, AFlightOfNoLengthArrivesAtOnce) {
  // Start and goal are the same point, so there is no distance to shrink. The flight must still
  // end, after a single frame.
  stageScreen().getItem(coffee, slotPoint(1));
  runUntil([&] { return clip("itemAnimation1").at(25); }, "the flight");
  EXPECT_EQ(at("itemAnimation1"), slotPoint(1));
  step();
  EXPECT_TRUE(clip("itemAnimation1").at("item"));
}

TEST_F(Inventory, TheGhostHangsAboveTheFingerAndGoesBackOnAMiss) {
  fetch(1, 1);
  const engine::Clip& ghost = clip("itemTemp1");
  down(slotPoint(1));
  move({300, 700});
  EXPECT_TRUE(ghost.visible());
  // The ghost's y is the finger's less 100 and less half the ghost's height. A ghost 60 high would
  // stand at 700 - 100 - 30 = 570.
  EXPECT_EQ(ghost.position(), (Point{300, 700 - 100 - ghost.height() / 2}));
  // The slot hides its picture while the ghost is out, so the item isn't seen twice.
  EXPECT_FALSE(clip("itemBox.itemBox1.item").visible());
  up({300, 700});
  EXPECT_FALSE(ghost.visible());
  EXPECT_FALSE(drag(1, "stage.umbOkiba")) << "another item's place";
  EXPECT_THAT(sounds(), IsEmpty());

  EXPECT_TRUE(drag(1, "stage.coffeeOkiba"));
  EXPECT_THAT(sounds(), ElementsAre("se_useItem", "se_good"));
  EXPECT_FALSE(clip("itemBox.itemBox1.item").visible());
}

TEST_F(Inventory, LeavingTheDisplayOrBeingSuspendedEndsADrag) {
  fetch(1, 1);
  down(slotPoint(1));
  // A negative x is past the left side of the display. The drag ends there, before the finger
  // lifts.
  move({-10, 700});
  EXPECT_FALSE(dragging());
  up({-10, 700});

  down(slotPoint(1));
  ASSERT_TRUE(dragging());
  host().setActive(false);
  EXPECT_FALSE(dragging());
  // The item is back in its slot and counts as landed, ready for another drag.
  EXPECT_TRUE(stageScreen().inventory().landed(1));
}

TEST_F(Inventory, AnEmptySlotOrOneWhoseItemIsInTheAirStartsNoDrag) {
  pick(1);
  // This empties slot 1 again, so the chair picked further down is sent to the same slot.
  place(coffee, "stage.coffeeOkiba");
  // Lifts the finger after each press, so a drag that did start is over when this returns and the
  // item is back in its slot.
  const auto pressStartsDrag = [&] {
    down(slotPoint(1));
    const bool started = dragging();
    up(slotPoint(1));
    return started;
  };
  EXPECT_FALSE(pressStartsDrag());
  pick(treeChair);
  const engine::Clip& flyIn = clip("itemAnimation1");
  int frames = 0;
  // Presses once per frame until a press takes hold. The presses that come too early must not
  // disturb the flight.
  for (; !pressStartsDrag(); ++frames) {
    ASSERT_LT(frames, 24) << "a drag begun 24 frames after the pick works";
    step();
  }
  EXPECT_GT(frames, 16) << "it pops up where it was tapped, then flies for some frames";
  EXPECT_FALSE(dragging());
  EXPECT_EQ(slots()[0], treeChairItem);
  EXPECT_TRUE(stageScreen().inventory().landed(1)) << "the press ended its landing";
  EXPECT_FALSE(flyIn.visible());
}

TEST_F(Inventory, APressOnAnItemThatIsStillLandingDragsIt) {
  pick(treeChair);
  step(24);
  ASSERT_TRUE(clip("itemAnimation1").visible()) << "still landing";
  EXPECT_TRUE(drag(1, "stage.chair2Okiba"));
  // The place accepted the chair, but a star needs all four.
  EXPECT_EQ(state().stars, 0) << "one chair of four";
  EXPECT_EQ(slots()[0], 0);
}

TEST_F(Inventory, APressSettlesEveryItemThatHasArrivedSoThatOnlyTheOneInHandShines) {
  pick(treeChair);
  // Long enough for the chair to arrive, so the two items are in different phases when the finger
  // comes down.
  step(60);
  pick(1);
  step(24);
  ASSERT_TRUE(clip("itemAnimation2").visible()) << "the second item is still landing";
  // The press is on slot 1, yet it also ends the landing in slot 2.
  down(slotPoint(1));
  ASSERT_TRUE(dragging());
  EXPECT_FALSE(clip("itemAnimation2").visible());
  EXPECT_TRUE(stageScreen().inventory().landed(2));
  up(slotPoint(1));
}

TEST_F(Inventory, ThePlaceLightsJustWhereItWouldTakeTheItem) {
  fetch(1, 1);
  sounds();
  const engine::Clip& glow = clip("placeGlowHolder.placeGlow");
  // The ripple is the topmost child. Its position is kept to show later that the drag didn't move
  // it.
  const engine::DisplayObject& ripple = *stageScreen().children().back();
  const Point place = at("stage.coffeeOkiba.dummy"), ripplePoint = ripple.position();
  // The ghost hangs above the finger by hangOf, so the finger has to be that much lower than the
  // place for the ghost to be level with it.
  const double fingerY = place.y + stageScreen().inventory().hangOf(1);
  // Each call starts a new drag and leaves the finger down. A caller that goes on must lift it
  // first, as the loop below does.
  const auto holdAt = [&](double x) {
    down(slotPoint(1));
    move({x, fingerY});
    step();
    return glow.visible();
  };
  // In from the right a point at a time; every drop before the light comes on is refused.
  double x = place.x + 200;
  for (; !holdAt(x); --x) {
    up({x, fingerY});
    ASSERT_EQ(slots()[0], coffee) << x;
    ASSERT_GT(x, place.x);
  }
  EXPECT_LT(x, place.x + 100) << "the light comes on near the place";
  EXPECT_EQ(glow.displayPosition(), find("stage.coffeeOkiba.dummy").displayBounds().centre());
  EXPECT_EQ(ripple.position(), ripplePoint) << "nothing plays under the finger during a drag";
  // One point further out the light goes off and one point back it comes on again, so x is the
  // very edge of the reach.
  move({x + 1, fingerY});
  EXPECT_FALSE(glow.visible());
  move({x, fingerY});
  EXPECT_TRUE(glow.visible());
  // The light has gone on and off by now without a sound.
  EXPECT_THAT(sounds(), IsEmpty());
  // Dropping at the edge is accepted, while the drops further out were refused: the light and the
  // drop use the same reach.
  up({x, fingerY});
  EXPECT_THAT(sounds(), ElementsAre("se_useItem", "se_good"));
  EXPECT_FALSE(glow.visible());
}

TEST_F(Inventory, TheGhostIsDrawnOverEverythingOnTheScreen) {
  fetch(1, 1);
  down(slotPoint(1));
  move({300, 420});
  // Later children are drawn over earlier ones. The loop below stops short of the last child,
  // which is the ripple.
  const auto& layers = stageScreen().children();
  const auto ghost = std::ranges::find(layers, find("itemTemp1").shared_from_this());
  ASSERT_NE(ghost, layers.end());
  // Above it lie only the other ghosts, the finger's ripple and dialogs that are closed.
  for (auto layer = ghost + 1; layer + 1 != layers.end(); ++layer)
    EXPECT_TRUE((*layer)->name().starts_with("itemTemp") || !(*layer)->visible()) << (*layer)->name();
  EXPECT_LT(std::ranges::find(layers, find("mihonWaku").shared_from_this()), ghost);
  // The two really overlap at this point, so their order decides what is seen.
  EXPECT_TRUE(find("mihonWaku").displayBounds().contains(at("itemTemp1"))) << "over the sample";
}

TEST_F(Inventory, TheFirstTargetThatIsHitGetsTheItem) {
  fetch(1, 1);
  fetch(2, 2);
  // Both targets are now the same place. The stage's own target is asked first and takes the
  // coffee, so the second hears nothing.
  watched().secondTarget = &clip("stage.coffeeOkiba");
  EXPECT_TRUE(drag(1, "stage.coffeeOkiba"));
  EXPECT_THAT(watched().onSecondTarget, IsEmpty());

  // The fork isn't meant for the umbrella place, so the stage's own target leaves it and the
  // second one gets it.
  watched().secondTarget = &clip("stage.umbOkiba");
  EXPECT_TRUE(drag(2, "stage.umbOkiba"));
  EXPECT_THAT(watched().onSecondTarget, ElementsAre(cakeFork));
  EXPECT_EQ(state().stars, 1);
}

TEST_F(Inventory, APlaceOnTheBottomEdgeOfTheStageCanBeReached) {
  fetch(1, 1);
  // moveTo works in the parent's coordinates, so the display point is converted back through the
  // parent first.
  clip("stage.coffeeOkiba").moveTo(clip("stage.coffeeOkiba").parent()->toDisplay().inverted()(Point{320, 896}));
  EXPECT_TRUE(drag(1, "stage.coffeeOkiba"));
}

TEST(Collision, ReachesFourTenthsOfBothSizesInWholePoints) {
  const auto ghost = std::make_shared<engine::Box>(engine::Rect::centred({}, 60, 20), 0);
  const auto place = std::make_shared<engine::Box>(engine::Rect::centred({}, 50, 30), 0);
  // A hidden place can still be hit; the cases below would fail if visibility counted.
  place->hide();
  // The reach is 0.4 × (60 + 50) = 44 across and 0.4 × (20 + 30) = 20 down. Distances are cut to
  // whole points and must be smaller: 43.9 counts as 43 and hits, 44 misses, and 19.9 counts as 19
  // and hits. The sign of the offset doesn't matter.
  const std::pair<Point, bool> cases[] = {{{30, 0}, true},    {{43.9, 0}, true},   {{44, 0}, false},
                                          {{-43.9, 0}, true}, {{43, -19.9}, true}, {{0, -20}, false}};
  for (const auto& [offset, hits] : cases) {
    ghost->moveTo(offset);
    EXPECT_EQ(game::collision(*ghost, *place), hits) << offset.x << ", " << offset.y;
  }
}

/// The game's assets, but with a coffee that looks like the fork while it is moved.
void giveCoffeeASecondLook(const std::filesystem::path& assets) {
  namespace fs = std::filesystem;
  const fs::path baked = desktop::programDirectory() / "assets";
  // Folders are made anew and files are linked, so single files can be exchanged here while the
  // shipped assets stay as they are.
  for (const auto& entry : fs::recursive_directory_iterator(baked, fs::directory_options::follow_directory_symlink)) {
    const fs::path mirrored = assets / entry.path().lexically_relative(baked);
    if (entry.is_directory())
      fs::create_directory(mirrored);
    else
      fs::create_symlink(entry.path(), mirrored);
  }
  // Copies the link itself, so the coffee's second picture leads to the fork's picture.
  fs::copy_symlink(assets / "pictures/item272.picture", assets / "pictures/item271B.picture");
  const fs::path table = assets / "textfile/item_data.txt";
  const std::string rows = game::MyUtil::replaceAll(engine::readFile(table), "271\t咖啡\t1\t1", "271\t咖啡\t2\t2");
  // The link has to go before the new table is written, so that the table becomes a file of its
  // own in the temporary folder.
  fs::remove(table);
  engine::writeFile(table, rows);
}

TEST(SecondLook, ShowsInTheFlyInAndTheGhostButNotInTheSlot) {
  const drive::TemporaryDirectory assets;
  giveCoffeeASecondLook(assets.path());
  StageGame game({.assets = assets.path()});
  game.enter(1);
  // The picture is the last child of its holder. The cast throws if that child is something other
  // than a bitmap.
  const auto shown = [&](const std::string& holder) {
    return dynamic_cast<engine::Bitmap&>(*game.clip(holder).children().back()).image();
  };
  const auto normal = game.main().bitmapDataMaster->getItemData(1, coffee);
  const auto second = game.main().bitmapDataMaster->getItemData2(1, coffee);
  ASSERT_TRUE(second);

  game.pick(1);
  // An item with a second look flies in with a clip of its own, so the usual one stays hidden.
  EXPECT_FALSE(game.clip("itemAnimation1").visible());
  EXPECT_THAT((std::vector{shown("itemAnimation2_1.getAnim"), shown("itemAnimation2_1.getAnim2"),
                           shown("itemAnimation2_1.getAnim3")}),
              ElementsAre(second, normal, second));
  game.awaitLanding(1);
  game.down(game.slotPoint(1));
  EXPECT_EQ(shown("itemTemp1"), second);
  game.up(game.slotPoint(1));
  EXPECT_EQ(shown("itemBox.itemBox1.item"), normal);
}

} // namespace
