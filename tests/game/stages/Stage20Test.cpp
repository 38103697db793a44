/*
 * Plays a stage built around a moving belt, a chef who makes one order at a time, and staff called
 * by a bell. The belt is read as pairs of load and plate pattern, so a plate can be followed from
 * place to place while its load changes. Helpers wait until a load, a sushi or the bell is ready
 * before they tap, and the tests add exact frame counts where timing matters. Several loads appear
 * only after an earlier one is taken: the teacup has to leave its plate before the tea leaves
 * come, and the leaves before the tuna tag. The five slots are shared by everything picked up, so
 * the order of picks and places decides whether the next pick can succeed.
 */
#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::UnorderedElementsAre;

// A clip picked up where it lies gives its own number plus 600: clip 1 gives 601, the chopsticks,
// and clip 14 gives 614, the shrimp tag. Belt and counter do not follow this, as the same clip
// hands out different items. The sushi are not in the order of Neta either, so one number cannot
// be worked out from the other.
enum Item {
  Chopsticks = 601,
  GingerTongs,
  Ginger,
  GingerToo,
  Strainer,
  TeapotLid,
  Teapot,
  Teacup,
  Mackerel,
  Eggs,
  RoeTag,
  TunaTag,
  SalmonTag,
  ShrimpTag,
  TeaLeaves,
  LeafDivider,
  RoeSushi,
  MackerelSushi,
  TunaSushi,
  EggSushi,
  SalmonSushi,
  ShrimpSushi
};
/// What lies on a plate; a sushi of type 1 to 6 belongs on the plate of that number.
enum Neta {
  // These are frame numbers of a plate's load, and 1 to 5 also name the matching plate patterns: a
  // shrimp sushi at home reads as load 4 on pattern 4. No name is given to 6, hence the explicit
  // 7.
  Salmon = 1,
  Tuna,
  Egg,
  Shrimp,
  Roe,
  TunaTagNeta = 7,
  SalmonTagNeta,
  TeaLeavesNeta,
  TeacupNeta,
  GingerTooNeta,
  GingerNeta,
  Bare
};
// The number follows "mc" in the clip's name. Clips 1, 2, 6 and 18 are used as bare numbers in the
// tests.
enum Clip {
  Staff = 5,
  TeapotStation = 7,
  Fish = 9,
  EggsClip = 10,
  RoeTagClip = 11,
  ShrimpTagClip = 14,
  Chef = 21,
  Counter = 22,
  Bell = 23,
  Window = 24,
  Crow = 25
};

/// The belt in the order its plates travel; mc19 is the stretch behind the kitchen wall.
const std::vector<std::string> ring{"mc18", "mc3", "mc4", "mc8", "mc12", "mc13", "mc15", "mc17", "mc20"};

struct SushiRestaurant : support::StageTest {
  SushiRestaurant() : StageTest(20) {}

  using Plate = std::pair<int, int>; ///< what lies on it, and its pattern
  Plate plateAt(const std::string& place) { return {frame(place + ".obj.neta"), frame(place + ".obj.sara")}; }
  // Entries follow the ring, so a shift moves what was at index i to i + 1. The stretch behind the
  // wall is not included and has to be read separately.
  std::vector<Plate> belt() {
    std::vector<Plate> plates;
    for (const std::string& place : ring) plates.push_back(plateAt(place));
    return plates;
  }
  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  /// Waits for the load to come by the first place, and takes it.
  int takeFromBelt(int neta) {
    // The load has to be on the belt already or due on a later round, otherwise the wait cannot be
    // met. Taking it needs a free slot.
    runUntil([&] { return frame("mc18.obj.neta") == neta; }, "the load to come round");
    return pick(18);
  }
  /// Waits for the chef's sushi on the counter and takes it.
  int takeFromCounter() {
    // Being at the last frame says nothing about being shown, so both are asked for.
    runUntil([&] { return clip("stage.mc22").visible() && clip("stage.mc22").atEnd(); }, "the sushi on the counter");
    return pick(Counter);
  }
  // The tongs go first because they lie across the box and the chopsticks are refused until they
  // are gone. Waiting for exactly one star means that no other Good may have been earned before
  // the call.
  void shutChopsticksBox() {
    place(pick(2), "stage.gariHasamuOkiba");
    place(pick(1), "stage.ohashiOkiba");
    runUntil([&] { return state().stars == 1; }, "the chopsticks box's Good");
  }
  // Frame 1 is the bell at rest; the shine counts as an invitation only then.
  bool bellTwinkles() { return frame("mc23") == 1 && clip("stage.mc23.shine").visible(); }
  void ringBell() {
    runUntil([&] { return clip("stage.mc23").takesInput(); }, "the bell to be ready");
    tap("stage.mc23");
    step();
  }
  /// Rings for both staff members and takes the strainer from the second.
  void fetchStrainer() {
    // The first staff member must finish before the bell is of use again. On frame 72 the second
    // stands waiting, and he hands over the strainer only if a slot is free.
    ringBell();
    awaitFrame("staffOcha", clip("stage.staffOcha").totalFrames());
    ringBell();
    awaitFrame("mc5", 72);
    EXPECT_EQ(pick(Staff), Strainer);
  }
  bool targetIs(int item, const std::string& place) {
    const engine::Clip* target = stage()->getTarget(item);
    return target && target == &clip("stage." + place);
  }
  int starsNow() { return state().stars; }
  /// How many frames pass until `done`.
  int framesUntil(const std::function<bool()>& done) {
    int frames = 0;
    // The comma expression counts a frame and yields false, so the result is the number of checks
    // that failed: false, false, true gives 2. The frame on which the condition comes true is not
    // counted, nor is one seen before the call, which is why some callers add 1.
    runUntil([&] { return done() || (++frames, false); }, "what the test awaits");
    return frames;
  }
};

TEST_F(SushiRestaurant, TheBeltCarriesItsNinePlatesOnePlaceAtEachShiftWithoutAJump) {
  EXPECT_THAT(belt(), UnorderedElementsAre(Plate{Bare, 7}, Plate{GingerTooNeta, 4}, Plate{SalmonTagNeta, 1},
                                           Plate{Bare, 3}, Plate{Bare, 8}, Plate{TeacupNeta, 2}, Plate{Bare, 6},
                                           Plate{GingerNeta, 5}, Plate{Bare, 9}));
  // Frame 15 is the last before a shift, so the single step that follows moves the plates on by
  // one place.
  awaitFrame("mc20", 15);
  const std::vector<Plate> before = belt();
  const Plate outOfTheKitchen = plateAt("mc19");
  const double lastX = find("stage.mc3.obj").displayPosition().x;
  step();
  const std::vector<Plate> after = belt();
  // Starts at 1 because the first place has no visible predecessor; it is fed from behind the
  // wall.
  for (size_t i = 1; i < ring.size(); ++i) EXPECT_EQ(after[i], before[i - 1]) << ring[i];
  EXPECT_EQ(after.front(), outOfTheKitchen);
  // After a shift the hidden stretch shows the same plate as the last visible place. That plate is
  // therefore the one to come out at the front next time, and ten places carry nine plates without
  // a gap.
  EXPECT_EQ(plateAt("mc19"), after.back());
  // The plate that stood on mc3 now rides mc4, one frame's step further on.
  EXPECT_NEAR(find("stage.mc4.obj").displayPosition().x - lastX, 58.0 / 15, 0.01);
}

TEST_F(SushiRestaurant, TheTenPlacesKeepInStepAcrossAPause) {
  step(5);
  tap("backButton");
  step(40);
  runUntil([&] { return pointOn(find("backMenu.menu1.noButton")).has_value(); }, "the back menu");
  const std::vector<Plate> held = belt();
  step(30);
  tap("backMenu.menu1.noButton");
  runUntil([&] { return !state().paused; }, "the game to go on");
  EXPECT_EQ(belt(), held);
  // Forty frames span at least two shifts of 15, so a clip that had slipped by one frame during
  // the pause would show up at a wrap as well as in between.
  for (int frames = 0; frames < 40; ++frames, step()) {
    const int shared = frame("kaitendai");
    for (const std::string& place : ring) ASSERT_EQ(frame(place), shared) << place;
    ASSERT_EQ(frame("mc19"), shared);
  }
}

TEST_F(SushiRestaurant, PlateTwoComesBackWithTheTeaLeavesAndThenTheTunaTag) {
  EXPECT_EQ(takeFromBelt(TeacupNeta), Teacup);
  // What plate 2 carries when it next comes out of the kitchen.
  const auto plateTwoPasses = [&] {
    // Plate 2 may still stand at the first place when this is called. Without waiting for it to
    // leave, the same pass would be reported twice.
    runUntil([&] { return frame("mc18.obj.sara") != 2; }, "plate 2 to move on");
    runUntil([&] { return frame("mc18.obj.sara") == 2; }, "plate 2 to come round");
    return frame("mc18.obj.neta");
  };
  EXPECT_EQ(plateTwoPasses(), TeaLeavesNeta);
  EXPECT_EQ(plateTwoPasses(), TeaLeavesNeta) << "a load that is not taken rides on";
  EXPECT_EQ(takeFromBelt(TeaLeavesNeta), TeaLeaves);
  EXPECT_EQ(plateTwoPasses(), TunaTagNeta);
  EXPECT_EQ(takeFromBelt(TunaTagNeta), TunaTag);
  // Two bare passes show that the series has ended and does not start over.
  EXPECT_EQ(plateTwoPasses(), Bare);
  EXPECT_EQ(plateTwoPasses(), Bare);
}

// The box used to fill with orders the chef refused while his next sushi waited for the counter, and the sushi on the
// counter then had no slot to go to.
TEST_F(SushiRestaurant, AnOrderTakenWhileTheCounterIsFullIsMadeNext) {
  place(pick(EggsClip), "stage.mc21");
  runUntil([&] { return clip("stage.mc22").atEnd(); }, "the egg sushi on the counter");
  place(pick(RoeTagClip), "stage.netaCard");
  runUntil([&] { return frame("mc21") == 20; }, "the chef up with the roe sushi");
  // Taking the cup lets the tea leaves and then the tuna tag come round, and setting it down frees
  // its slot. Both tags and the leaves are needed to fill the box below.
  place(takeFromBelt(TeacupNeta), "stage.yunomiOkiba");
  pick(1);
  pick(6);
  takeFromBelt(SalmonTagNeta);
  takeFromBelt(TeaLeavesNeta);
  takeFromBelt(TunaTagNeta);
  ASSERT_THAT(state().slots, UnorderedElementsAre(Chopsticks, TeapotLid, SalmonTag, TeaLeaves, TunaTag));
  step(100);
  EXPECT_EQ(frame("mc21"), 20) << "still waiting for the counter";

  EXPECT_TRUE(wanted(TunaTag));
  // The tuna tag leaves a slot for the egg sushi, and placing that leaves one for the roe sushi.
  // The box is then full again until the salmon tag goes to the chef, which makes room for the
  // tuna.
  place(TunaTag, "stage.netaCard");
  EXPECT_EQ(takeFromCounter(), EggSushi);
  place(EggSushi, "stage.mc13");
  EXPECT_EQ(takeFromCounter(), RoeSushi);
  EXPECT_FALSE(wanted(SalmonTag)) << "he makes the tuna he took while he waited";
  runUntil([&] { return wanted(SalmonTag); }, "the tuna on the counter");
  place(SalmonTag, "stage.netaCard");
  EXPECT_EQ(takeFromCounter(), TunaSushi);
}

TEST_F(SushiRestaurant, ASushiGoesOnlyOnItsOwnPlateAndOnlyWhileItIsEmpty) {
  // The shrimp tag cannot be picked up until the chopsticks box is shut.
  shutChopsticksBox();
  place(pick(ShrimpTagClip), "stage.netaCard");
  EXPECT_EQ(takeFromCounter(), ShrimpSushi);
  // Collects the names of the clips that would take the shrimp sushi at this moment; empty entries
  // are passed over.
  const auto targets = [&] {
    std::vector<std::string> places;
    for (const engine::Clip* target : stage()->targetsOf(ShrimpSushi))
      if (target) places.push_back(target->name());
    return places;
  };
  // Nine shifts of 15 frames are 135, so 160 frames bring plate 4 past every visible place, with
  // the ginger on it all the while.
  for (int frames = 0; frames < 160; ++frames, step()) ASSERT_TRUE(targets().empty()) << "ginger lies on plate 4";
  place(takeFromBelt(GingerTooNeta), "stage.gari1Okiba");
  runUntil([&] { return !targets().empty(); }, "plate 4 to take the shrimp");
  ASSERT_EQ(targets().size(), 1);
  EXPECT_EQ(plateAt(targets()[0]), (Plate{Bare, Shrimp}));
  const std::string onItsPlate = targets()[0];
  place(ShrimpSushi, "stage." + onItsPlate);
  EXPECT_EQ(plateAt(onItsPlate), (Plate{Shrimp, Shrimp}));
  sounds();
  // Drops the "mc" to get the clip number: "mc13" becomes 13.
  press(std::stoi(onItsPlate.substr(2)));
  EXPECT_THAT(state().slots, Each(0)) << "a sushi on the belt stays there";
}

TEST_F(SushiRestaurant, TheChefStartsReadsDucksAndRisesThenServesWhenTheCounterIsFree) {
  place(pick(RoeTagClip), "stage.netaCard");
  step();
  EXPECT_TRUE(clip("stage.bikkuri").visible());
  EXPECT_EQ(frame("mc21"), clip("stage.mc21").frameOf("stay2"));
  EXPECT_FALSE(wanted(SalmonTag) || wanted(Eggs)) << "one order at a time";
  const int untilDown = framesUntil([&] { return !clip("stage.mc21").visible(); });
  // He reads for 48 frames and ducks for 15, 63 in all.
  EXPECT_EQ(untilDown, 48 + 15);
  EXPECT_FALSE(clip("stage.bikkuri").visible());
  // The 1 is the hidden frame on which the wait above ended.
  EXPECT_EQ(1 + framesUntil([&] { return clip("stage.mc21").visible(); }), 48) << "frames hidden";
  EXPECT_FALSE(clip("stage.mc22").takesInput());
  const int untilServed = framesUntil([&] { return clip("stage.mc22").takesInput(); });
  // Rising takes 15 frames and serving another 24, so the counter takes taps after 39.
  EXPECT_EQ(untilServed, 15 + 24);
  EXPECT_THAT(sounds(), Contains("se_ya2"));
  EXPECT_EQ(takeFromCounter(), RoeSushi);
}

TEST_F(SushiRestaurant, TheChopsticksWaitForTheTongsAndTheirBoxFreesTheShrimpTag) {
  EXPECT_EQ(pick(1), Chopsticks);
  EXPECT_FALSE(wanted(Chopsticks)) << "the tongs lie across the box";
  press(ShrimpTagClip);
  EXPECT_THAT(state().slots, Contains(0).Times(4));
  place(pick(2), "stage.gariHasamuOkiba");
  place(Chopsticks, "stage.ohashiOkiba");
  // Called for its effect alone: sounds from the earlier moves should not count towards the lid's
  // check below.
  sounds();
  int shut = 0;
  while (starsNow() == 0) {
    step();
    // Frames before the lid is shut are skipped. The sound is due on the first shut frame and the
    // star on the 24th, so the loop ends with the count at 24.
    if (!clip("stage.ohashiFuta").atEnd()) continue;
    if (++shut == 1) {
      EXPECT_THAT(sounds(), Contains("se_gariFutaClose"));
    }
  }
  EXPECT_EQ(shut, 24) << "the Good on the 24th frame the lid stands shut";
  EXPECT_EQ(pick(ShrimpTagClip), ShrimpTag);
}

TEST_F(SushiRestaurant, TheGingerBoxTakesTheTongsAndBothGingersInAnyOrder) {
  EXPECT_EQ(frame("gari1Okiba"), 1) << "a place sent to its last frame does not start there";
  place(takeFromBelt(GingerTooNeta), "stage.gari1Okiba");
  EXPECT_TRUE(clip("stage.gari1Okiba").atEnd());
  EXPECT_FALSE(clip("stage.gari2Okiba").atEnd());
  place(pick(2), "stage.gariHasamuOkiba");
  // Aimed at the first place again, which is already filled; the ginger ends up in the second.
  place(takeFromBelt(GingerNeta), "stage.gari1Okiba");
  EXPECT_TRUE(clip("stage.gari2Okiba").atEnd());
  runUntil([&] { return starsNow() == 1; }, "the ginger box's Good");
  EXPECT_TRUE(clip("stage.gariFuta").atEnd());
}

TEST_F(SushiRestaurant, TheTeaGoesInOnlyStrainerLeavesHotWaterLidAndPoursIntoTheCup) {
  place(takeFromBelt(TeacupNeta), "stage.yunomiOkiba");
  pick(6);
  EXPECT_EQ(takeFromBelt(TeaLeavesNeta), TeaLeaves);
  // Leaves and lid are both in the box, yet the pot wants neither before the strainer is in.
  EXPECT_FALSE(wanted(TeaLeaves) || wanted(TeapotLid));
  fetchStrainer();
  place(Strainer, "stage.mc7");
  step();
  EXPECT_FALSE(wanted(TeapotLid));
  place(TeaLeaves, "stage.mc7");
  awaitFrame("ocha", 20);
  // The leaves being in is not enough: the lid is refused until the water has finished, or the pot
  // could be closed without it.
  EXPECT_FALSE(wanted(TeapotLid)) << "the hot water has not run";
  runUntil([&] { return wanted(TeapotLid); }, "the hot water to have run");
  EXPECT_TRUE(clip("stage.oyu").atEnd());
  press(TeapotStation);
  EXPECT_THAT(state().slots, Contains(TeapotLid));
  place(TeapotLid, "stage.mc7");
  step();
  EXPECT_EQ(pick(TeapotStation), Teapot);
  place(Teapot, "stage.yunomiOkiba");
  runUntil([&] { return starsNow() == 1; }, "the tea's Good");
  EXPECT_TRUE(clip("stage.yunomiOkiba").atEnd());
}

TEST_F(SushiRestaurant, TheTeapotWaitsForTheTeacup) {
  press(TeapotStation);
  step(3);
  EXPECT_THAT(state().slots, Each(0));
  EXPECT_GT(frame("mc7.pot"), 1) << "tapped before the tea is made, it rattles";
  pick(6);
  // The cup is taken for the sake of its plate, which then brings the leaves. It stays in the box,
  // so the finished teapot has nowhere to pour until the cup is set down.
  takeFromBelt(TeacupNeta);
  fetchStrainer();
  place(Strainer, "stage.mc7");
  place(takeFromBelt(TeaLeavesNeta), "stage.mc7");
  runUntil([&] { return wanted(TeapotLid); }, "the hot water to have run");
  place(TeapotLid, "stage.mc7");
  step();
  EXPECT_EQ(pick(TeapotStation), Teapot);
  EXPECT_FALSE(wanted(Teapot));
  place(Teacup, "stage.yunomiOkiba");
  EXPECT_TRUE(wanted(Teapot));
}

TEST_F(SushiRestaurant, TheBellCallsEachStaffMemberOnceAndTheSecondWaitsForAFreeSlot) {
  EXPECT_TRUE(bellTwinkles());
  ringBell();
  press(Bell);
  step(30);
  EXPECT_EQ(frame("doorShita"), 1) << "no ring while the first is under way";
  EXPECT_FALSE(bellTwinkles()) << "nor an invitation to one";
  awaitFrame("staffOcha", clip("stage.staffOcha").totalFrames());
  EXPECT_TRUE(clip("stage.staffOchaOkiba").atEnd());
  // Five picks fill the box before the second staff member arrives, so he has no slot to hand the
  // strainer to. Putting the tongs back later frees one.
  for (const int no : {1, 2, 6, 10, 11}) pick(no);
  runUntil([&] { return clip("stage.mc23").takesInput(); }, "the bell to be ready");
  EXPECT_TRUE(bellTwinkles()) << "a ring would call the second";
  ringBell();
  awaitFrame("mc5", 72);
  tap("stage.mc5");
  step(60);
  EXPECT_EQ(frame("mc5"), 72) << "he keeps waiting while the box is full";
  EXPECT_FALSE(clip("stage.mc23").takesInput());
  place(GingerTongs, "stage.gariHasamuOkiba");
  EXPECT_EQ(pick(Staff), Strainer);
  awaitFrame("doorShita", clip("stage.doorShita").totalFrames());
  ringBell();
  step(48);
  // Both doors stay on their last frames, so a third ring sends nobody out.
  EXPECT_EQ(frame("doorUe"), clip("stage.doorUe").totalFrames()) << "later rings only ring";
  EXPECT_EQ(frame("doorShita"), clip("stage.doorShita").totalFrames());
  runUntil([&] { return clip("stage.mc23").takesInput(); }, "the bell to be ready");
  EXPECT_FALSE(bellTwinkles()) << "so it no longer invites one";
}

TEST_F(SushiRestaurant, TheCrowWakesOnlyWhileTheWindowIsOpenAndLeavesTheFish) {
  press(Crow);
  press(Fish);
  step(20);
  EXPECT_EQ(frame("mc24"), 1);
  EXPECT_THAT(state().slots, Each(0));
  const engine::Point crow = find("stage.mc25.walk.dummy").displayPosition();
  // Asks which clip lies under the crow's point, since press goes to the stage directly and would
  // not show the window covering the bird.
  EXPECT_EQ(hit(crow), "stage.mc24") << "the closed window takes the tap";
  tap("stage.mc24");
  awaitFrame("mc24", 12);
  // The wait above ended on the first open frame, and the 1 counts it: 120 frames open in all.
  EXPECT_EQ(1 + framesUntil([&] { return frame("mc24") != 12; }), 120) << "it swings shut by itself";
  awaitFrame("mc24", clip("stage.mc24").totalFrames());
  tap("stage.mc24");
  step(4);
  EXPECT_EQ(hit(crow), "stage.mc25") << "a tap reaches the crow while the window opens";
  tap("stage.mc25");
  step();
  EXPECT_EQ(frame("mc24"), 12);
  awaitFrame("toriBikkuri", clip("stage.toriBikkuri").totalFrames());
  // Too early: the crow is startled but still there. If this tap took the fish, the pick after
  // take-off would have nothing left to give.
  press(Fish);
  EXPECT_EQ(1 + framesUntil([&] { return frame("mc25") > 1; }), 72);
  EXPECT_EQ(pick(Fish), Mackerel) << "free from the moment the crow takes off";
  runUntil([&] { return !clip("stage.mc25").visible(); }, "the crow to be gone");
  EXPECT_EQ(framesUntil([&] { return frame("mc24") > 12; }), 24);
  awaitFrame("mc24", clip("stage.mc24").totalFrames());
  // The window shuts for good once the crow has gone, 24 frames after it is out of sight.
  EXPECT_FALSE(clip("stage.mc24").takesInput());
}

TEST_F(SushiRestaurant, TheStrainerStaffMemberTakesTapsUnderHisMask) {
  ringBell();
  awaitFrame("staffOcha", clip("stage.staffOcha").totalFrames());
  ringBell();
  awaitFrame("mc5", 72);
  // The point is on his walking figure, so the hit shows that a real tap there reaches him and no
  // other clip.
  const engine::Point him = find("stage.mc5.walk.dummy").displayPosition();
  EXPECT_EQ(hit(him), "stage.mc5");
}

TEST_F(SushiRestaurant, TheChefHasAFrameBeyondHisLastStop) { EXPECT_GE(clip("stage.mc21").totalFrames(), 57); }

} // namespace
