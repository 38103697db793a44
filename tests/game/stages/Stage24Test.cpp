#include "game/stages/Stage24.h"
#include "support/StageGame.h"

#include <deque>
#include <set>

namespace {

using game::Stage24;
using Heading = Stage24::Heading;
using Floor = Stage24::Floor;

enum Item { Receiver = 697, Capsule, Heart };
enum Build { EmptySlot = 2, PlainBody, Upgraded, Painted };
const engine::Point robotStart{152, 214};

/// Where the steering leaves the robot after `passes` passes by one key, or sooner at a bound or the top.
engine::Point steerFrom(engine::Point at, Heading heading, int passes, int& used) {
  for (used = 0; used < passes && !Floor::reachedTop(at) && !Floor::blocked(heading, at); ++used)
    at = Floor::stepped(heading, at);
  return at;
}

TEST(SmallRobotFloor, FromEveryPositionReachableFromItsStartUpThenRightReachesTheTop) {
  // Every position the four keys can take the robot to, before it reaches the top.
  std::set<std::pair<double, double>> seen{{robotStart.x, robotStart.y}};
  std::deque<engine::Point> open{robotStart};
  while (!open.empty()) {
    const engine::Point at = open.front();
    open.pop_front();
    if (Floor::reachedTop(at)) continue;
    for (const Heading heading : {Heading::Left, Heading::Down, Heading::Right, Heading::Up}) {
      if (Floor::blocked(heading, at)) continue;
      const engine::Point next = Floor::stepped(heading, at);
      if (seen.insert({next.x, next.y}).second) open.push_back(next);
    }
  }
  ASSERT_GT(seen.size(), 1000u);
  for (const auto& [x, y] : seen) {
    int up = 0, right = 0;
    const engine::Point below = steerFrom({x, y}, Heading::Up, 1000, up);
    const engine::Point top = steerFrom(below, Heading::Right, 1000, right);
    EXPECT_TRUE(Floor::reachedTop(top)) << x << ", " << y;
    EXPECT_LE(up, 34) << x << ", " << y;
    EXPECT_LE(right, 69) << x << ", " << y;
  }
}

TEST(SmallRobotFloor, StepsThreeAcrossAndOneAndAHalfAlongAndOnlyTheWayUpMeetsTheWall) {
  struct Case {
    Heading heading;
    engine::Point from, to;
  };
  for (const Case& step :
       {Case{Heading::Left, {150, 200}, {147, 201.5}}, Case{Heading::Down, {150, 200}, {153, 201.5}},
        Case{Heading::Right, {150, 200}, {153, 198.5}}, Case{Heading::Up, {150, 206}, {147, 204.5}}}) {
    const engine::Point to = Floor::stepped(step.heading, step.from);
    EXPECT_EQ(to.x, step.to.x);
    EXPECT_EQ(to.y, step.to.y);
  }
  // On the wall x / 2 + y = 280 only the way up is blocked; bounds are tested before the step.
  for (const Heading heading : {Heading::Left, Heading::Down, Heading::Right})
    EXPECT_FALSE(Floor::blocked(heading, {140, 210}));
  EXPECT_TRUE(Floor::blocked(Heading::Up, {140, 210}));
  EXPECT_FALSE(Floor::blocked(Heading::Up, {140, 210.5}));
  EXPECT_TRUE(Floor::blocked(Heading::Left, {100, 230}));
  EXPECT_TRUE(Floor::blocked(Heading::Down, {300, 200}));
  EXPECT_FALSE(Floor::blocked(Heading::Right, {299, 200}));
}

struct ToyInstitute : support::StageTest {
  ToyInstitute() : StageTest(24) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  void awaitStars(int stars) {
    runUntil([&] { return state().stars == stars; }, std::to_string(stars) + " stars");
  }
  int build(const std::string& slot) { return frame(slot + ".walk"); }

  void fillBlockBox() {
    for (int no = 1; no <= 5; ++no) place(pick(no), "stage.tsumikiOkiba");
  }
  /// The line running, the drone's coin in the capsule-toy machine, and its heart capsule out on the tray.
  void dropHeartCapsule() {
    fillBlockBox();
    startFactory();
    place(pick(6), "stage.coinOkiba");
    awaitFrame("mc21", 21);
    tap("stage.mc21");
    awaitFrame("mc8", 59);
  }
  /// The rocket, the capsule's three turns, and the doctor up in his booth starting the line.
  void startFactory() {
    place(pick(13), "stage.dr");
    for (const int rest : {7, 13, 19}) {
      tap("stage.mc20");
      awaitFrame("mc20", rest);
    }
    runUntil([&] { return clip("stage.pipipiL").playing(); }, "the factory to start");
  }
  void powerOrangeRobot() {
    tap("stage.mc7");
    awaitFrame("mc7", 17);
    place(pick(7), "stage.jushinkiOkiba");
    place(pick(6), "stage.coinOkiba");
    awaitFrame("mc21", 21);
    tap("stage.mc21");
    awaitFrame("mc8", 59);
    place(pick(9), "stage.heartOkiba");
  }
  void fillPainter() {
    place(pick(8), "stage.mc12");
    awaitFrame("mc19", 3);
    tap("stage.mc19");
    awaitFrame("mc12", 45);
    place(pick(12), "stage.toryouBlueOkiba");
    place(pick(10), "stage.mc11");
    awaitFrame("mc11", 54);
    place(pick(11), "stage.toryouRedOkiba");
  }
  /// Everything up to the small robot standing on its mat with its keys lit.
  void bringOutSmallRobot() {
    fillBlockBox();
    startFactory();
    powerOrangeRobot();
    fillPainter();
    awaitFrame("mc14", 26);
    place(pick(14), "stage.roboCp");
    awaitFrame("roboCp", 48);
    step(2);
  }
  engine::Point robot() { return clip("stage.robo").position(); }
  /// Drags the item that this clip gives to a point of the display, once it has landed in its slot.
  bool dropAt(int no, engine::Point where) {
    const int item = pick(no);
    const auto slots = state().slots;
    const int slot = int(std::find(slots.begin(), slots.end(), item) - slots.begin()) + 1;
    runUntil([&] { return stageScreen().inventory().landed(slot); }, "the item to land");
    return dragTo(slot, where);
  }
  void pressKey(const std::string& tapClip) {
    tap("stage." + tapClip);
    step();
  }
};

TEST_F(ToyInstitute, TheSmallRobotStartsWhereEveryReachablePositionCanStillWin) {
  EXPECT_EQ(robot().x, robotStart.x);
  EXPECT_EQ(robot().y, robotStart.y);
}

TEST_F(ToyInstitute, TheArtKeepsTheFramesThatTheActorsWaitFor) {
  EXPECT_EQ(clip("stage.panel").totalFrames(), 15);
  EXPECT_EQ(clip("stage.robo").totalFrames(), 24);
  EXPECT_GT(clip("stage.conLeft").totalFrames(), 14);
  for (const char* slot : {"robo1", "robo2", "robo3", "robo4", "robo5", "robo6", "robo7", "robo9", "robo10"}) {
    EXPECT_GE(clip(std::string("stage.") + slot + ".walk").totalFrames(), 5) << slot;
    EXPECT_LE(build(slot), 2) << slot;
  }
  const int jump = clip("stage.dr.walk").frameOf("jump");
  EXPECT_TRUE(jump >= 2 && jump <= 7) << jump;
  EXPECT_NEAR(clip("stage.roboUe").x(), 302, 3);
  EXPECT_NEAR(clip("stage.roboUe").y(), 127, 3);
}

TEST_F(ToyInstitute, MasksAreSharedAndTheOverlappingCapsuleAndHeartAreEachTappable) {
  fillBlockBox();
  startFactory();
  place(pick(6), "stage.coinOkiba");
  awaitFrame("mc21", 21);
  tap("stage.mc21");
  runUntil([&] { return frame("mc8") >= 3; }, "the capsule to roll out");
  EXPECT_EQ(clip("stage.mc8").mask(), &clip("stage.cpMask"));
  awaitFrame("mc8", 59);
  EXPECT_EQ(clip("stage.mc8").mask(), nullptr);
  EXPECT_TRUE(pointOn(clip("stage.mc8")));
  EXPECT_TRUE(pointOn(clip("stage.mc9")));
  EXPECT_EQ(pick(9), Heart);
  EXPECT_TRUE(clip("stage.mc8.cp").visible()); // the capsule stays for its own tap
  EXPECT_EQ(pick(8), Capsule);
}

TEST_F(ToyInstitute, TheDroneAndTheCarOutOfThePictureSwallowNoTaps) {
  for (double x = 0; x < 640; x += 16)
    for (double y = 0; y < 480; y += 16) {
      const engine::Point at = clip("stage").toDisplay()(engine::Point{x - 320, y - 240});
      const std::optional<std::string> path = hit(at);
      if (!path) continue;
      EXPECT_NE(*path, "stage.mc6") << x << ", " << y;
      EXPECT_NE(*path, "stage.mc10") << x << ", " << y;
    }
}

TEST_F(ToyInstitute, TheHiddenDoorGivesTheReceiverOnlyWhileItStandsOpenAndOpensAgain) {
  tap("stage.mc7");
  step();
  press(7); // while it opens
  EXPECT_EQ(state().slots[0], 0);
  awaitFrame("mc7", 17);
  step(72);
  EXPECT_NE(frame("mc7"), 17); // it closes again on its own
  press(7);
  EXPECT_EQ(state().slots[0], 0);
  awaitFrame("mc7", 32);
  step();
  tap("stage.mc7");
  awaitFrame("mc7", 17);
  EXPECT_EQ(pick(7), Receiver);
}

TEST_F(ToyInstitute, TheReceiverComesIntoViewOnlyAsTheDoorStandsOpen) {
  tap("stage.mc7");
  int seen = 0;
  while (frame("mc7") < 17) {
    seen += clip("stage.mc7.receiver").pose().shown;
    step();
  }
  EXPECT_LE(seen, 4) << "seen through the opening but not yet takeable";
  EXPECT_TRUE(clip("stage.mc7.receiver").pose().shown);
  EXPECT_EQ(pick(7), Receiver);
}

TEST_F(ToyInstitute, TheWholeCapsuleTakesItsTapsNotJustItsDial) {
  const engine::Point pod = clip("stage.mc20").position();
  struct Offset {
    double dx, dy;
  };
  // The dial's sides, the dome's top and flanks, the front's lower corners.
  for (const Offset at : {Offset{-24, -10}, Offset{24, -10}, Offset{0, -84}, Offset{-42, -40}, Offset{42, -40},
                          Offset{-40, 6}, Offset{36, 6}}) {
    const engine::Point point = clip("stage").toDisplay()(engine::Point{pod.x + at.dx, pod.y + at.dy});
    EXPECT_EQ(hit(point), "stage.mc20") << at.dx << ", " << at.dy;
  }
}

// Once the factory runs, the block box rattles on for the rest of the stage, never back to its still frame.
TEST_F(ToyInstitute, TheBlockBoxRattlesForTheRestOfTheStageOnceTheFactoryRuns) {
  fillBlockBox();
  EXPECT_EQ(frame("tsumikiOkiba"), 1);
  startFactory();
  int rattles = 0;
  for (int frames = 0; frames < 200; ++frames, step()) {
    ASSERT_GE(frame("tsumikiOkiba"), 2) << frames;
    rattles += frame("tsumikiOkiba") == 2;
  }
  EXPECT_GE(rattles, 20);
}

TEST_F(ToyInstitute, TheMetersLampsAreFullEachTimeTheLineMovesOn) {
  startFactory();
  const int frames = clip("stage.meter").totalFrames();
  for (int move = 0; move < 3; ++move) {
    runUntil([&] { return frame("conLeft") == 2; }, "the line to move");
    EXPECT_TRUE(frame("meter") == 73 || frame("meter") == frames - 1) << move << ": " << frame("meter");
    runUntil([&] { return frame("conLeft") != 2; }, "the belt to run");
  }
}

// Each place takes its item wherever the picture shows it: the capsule-toy machine the coin on its globe, the candy
// press the lollipop on its tray, and the painter either can on the tunnel under its tanks.
TEST_F(ToyInstitute, ThePlacesTakeTheirItemsAllOverWhatTheyShow) {
  fillBlockBox();
  startFactory();
  const engine::Point globe = find("stage.mc21").displayPosition();
  EXPECT_TRUE(dropAt(6, {globe.x - 12, globe.y - 16}));
  awaitFrame("mc21", 21);
  tap("stage.mc21");
  awaitFrame("mc8", 59);
  place(pick(8), "stage.mc12");
  awaitFrame("mc19", 3);
  tap("stage.mc19");
  awaitFrame("mc12", 45);
  const engine::Point tunnel = find("stage.toryouBlueRed").displayPosition();
  EXPECT_TRUE(dropAt(12, {tunnel.x - 16, tunnel.y - 30}));
  const engine::Point press = find("stage.mc11").displayPosition();
  EXPECT_TRUE(dropAt(10, {press.x + 32, press.y + 22}));
  awaitFrame("mc11", 54);
  EXPECT_TRUE(dropAt(11, {tunnel.x + 16, tunnel.y - 30}));
  awaitStars(3);
}

TEST_F(ToyInstitute, TheDoctorsCapsuleTakesThreeTapsEachAfterTheTurnBeforeAndWaitsForHim) {
  tap("stage.mc20");
  step();
  press(20); // turning still
  awaitFrame("mc20", 7);
  step(10);
  EXPECT_EQ(frame("mc20"), 7);
  tap("stage.mc20");
  awaitFrame("mc20", 13);
  tap("stage.mc20");
  awaitFrame("mc20", 19);
  step(96);
  EXPECT_EQ(frame("mc20"), 19); // waits for the doctor to be back
  EXPECT_FALSE(clip("stage.mc20").takesInput());
  place(pick(13), "stage.dr");
  runUntil([&] { return !clip("stage.dr").visible(); }, "the doctor to get in");
  EXPECT_EQ(frame("mc20"), 59);
}

TEST_F(ToyInstitute, TheBlocksGiveTheFirstGoodAndOnlyThenDoesTheLineGetBodies) {
  startFactory();
  awaitStars(1); // the booth's
  runUntil([&] { return !clip("stage.conLeft").at(1); }, "the first shift");
  awaitFrame("conLeft", clip("stage.conLeft").totalFrames());
  EXPECT_EQ(build("robo1"), 1); // no body before the blocks
  fillBlockBox();
  awaitStars(2);
  runUntil([&] { return build("robo1") == PlainBody; }, "a body on slot 1");
  // Unupgraded, it passes slot 2 and the magic hand takes it out at slot 4.
  runUntil([&] { return build("robo4") == PlainBody; }, "the body to reach slot 4");
  runUntil([&] { return frame("magicHand") == 36; }, "the magic hand");
  EXPECT_EQ(build("robo4"), EmptySlot);
}

TEST_F(ToyInstitute, UnpaintedRobotsFallThroughTheHatchAndPaintedOnesSetTheGoalOff) {
  fillBlockBox();
  startFactory();
  powerOrangeRobot();
  awaitStars(3);
  runUntil([&] { return build("robo7") == Upgraded; }, "an upgraded robot on slot 7");
  runUntil([&] { return frame("robo7") == clip("stage.robo7").totalFrames(); }, "the fall");
  step();
  EXPECT_EQ(build("robo7"), EmptySlot);
  fillPainter();
  awaitStars(4);
  runUntil([&] { return clip("stage.goal").playing(); }, "the goal");
  EXPECT_EQ(build("robo10"), Painted);
  EXPECT_EQ(clip("stage.robo10").mask(), &clip("stage.cpMask"));
}

TEST_F(ToyInstitute, AKeyPressedWhileBlockedShowsItsStayPoseWithItsPictureDimmed) {
  bringOutSmallRobot();
  pressKey("mc18");
  step(6); // up to the rail and blocked there
  const engine::Point atRail = robot();
  step(3);
  EXPECT_EQ(robot().x, atRail.x);
  EXPECT_EQ(frame("keyU"), 2);
  EXPECT_GE(frame("robo.walk"), clip("stage.robo.walk").frameOf("stay4"));
  EXPECT_LT(frame("robo.walk"), clip("stage.robo.walk").frameOf("stay5"));
  EXPECT_TRUE(clip("stage.mc17").takesInput());
  EXPECT_FALSE(clip("stage.mc18").takesInput());
}

TEST_F(ToyInstitute, PastTheWallByTheDownKeyUpThenRightStillWinsAndTheFlagGivesTheLastGood) {
  bringOutSmallRobot();
  pressKey("mc16"); // down, away from the rail
  step(12);
  pressKey("mc18");
  step(40);
  pressKey("mc17");
  step(2);
  EXPECT_EQ(frame("keyR"), 3); // lit and held while it steers
  runUntil([&] { return !clip("stage.robo").visible(); }, "the climb");
  EXPECT_LE(robot().y, 127.5);
  for (const char* key : {"mc15", "mc16", "mc17", "mc18"}) {
    step();
    EXPECT_FALSE(clip(std::string("stage.") + key).takesInput()) << key;
  }
  // With the lift gone the doctor sits up again, and his panel stops blinking.
  runUntil([&] { return clip("stage.pipipiL").visible(); }, "the doctor back at work");
  step();
  EXPECT_EQ(frame("panel"), 14);
  cleared();
  awaitStars(5);
}

TEST_F(ToyInstitute, APauseHoldsTheDoctorsFlightWhereItStood) {
  place(pick(13), "stage.dr");
  awaitFrame("dr", 12);
  tap("backButton");
  step(2);
  ASSERT_TRUE(state().paused);
  const int held = frame("dr");
  step(48);
  EXPECT_EQ(frame("dr"), held);
}

} // namespace

// The heart floats well over its open shell, and each takes the taps on its own drawing only: between them, neither.
TEST_F(ToyInstitute, TheHeartAndItsShellEachTakeTheTapsOnTheirOwnDrawing) {
  dropHeartCapsule();
  EXPECT_EQ(hit(clip("stage.mc8.heart").toDisplay()(engine::Point{0, -3})), "stage.mc9");
  EXPECT_EQ(hit(clip("stage.mc8.cp").toDisplay()(engine::Point{0, 9})), "stage.mc8");
  EXPECT_EQ(hit(clip("stage.mc8.futa").toDisplay()(engine::Point{0, -8})), "stage.mc8");
  const std::optional<std::string> between = hit(clip("stage.mc8.cp").toDisplay()(engine::Point{0, -20}));
  EXPECT_NE(between, "stage.mc8");
  EXPECT_NE(between, "stage.mc9");
}

// What the drone and the car carry hangs or stands out of them, and a tap on it takes it.
TEST_F(ToyInstitute, TheCoinUnderTheDroneAndTheLollipopOverTheCarTakeTheirTaps) {
  fillBlockBox();
  runUntil([&] { return frame("mc10") >= 40; }, "the car to come up");
  EXPECT_EQ(hit(clip("stage.mc10.car").toDisplay()(engine::Point{4, -64})), "stage.mc10");
  startFactory();
  runUntil([&] { return frame("mc6") >= 24 && frame("mc6.walk") <= 12; }, "the drone over the lab with its coin");
  EXPECT_EQ(hit(clip("stage.mc6.walk").toDisplay()(engine::Point{0, 42})), "stage.mc6");
  EXPECT_EQ(pick(6), 696);
}

// Players' quick taps beside the small button of the capsule machine went unheard.
TEST_F(ToyInstitute, TheCapsuleMachinesButtonTakesAFingerSizedTap) {
  dropHeartCapsule();
  place(pick(8), "stage.mc12");
  awaitFrame("mc19", 3);
  for (const engine::Point off : {engine::Point{28, 0}, engine::Point{-28, 0}, engine::Point{0, -36}})
    EXPECT_EQ(hit(clip("stage.mc19").toDisplay()(off)), "stage.mc19") << off.x << "," << off.y;
}
