/*
 * Exercises the shared stage helpers without a whole game. A small text description supplies the
 * clips, FakeScreen writes down what the stage asks of its screen, and Yard registers its item
 * places when it is built. The fixture's members depend on each other in the order they are
 * declared: the screen looks symbols up in the clips, and the stage needs the screen. Tests drop
 * items on targets by index, or step the clips with a per-frame handler, and then read clip frames
 * and the recorded lists.
 */
#include "game/play/LiftToy.h"
#include "game/play/StageBase.h"
#include "game/play/Walker.h"
#include "support/TestClips.h"

#include <gmock/gmock.h>

namespace {

using engine::Clip;
using testing::ElementsAre, testing::IsEmpty;

// The bench has a dummy2 and the shed has none, which lets the drop test tell the two positions
// for a Good apart.
constexpr const char* yard = R"(
export: [Yard]
Yard:
  layers:
    - {name: bench, frames: 3, stops: [1, last], dummy: [64, 64], dummy2: [5, 7]}
    - {name: shed, frames: 3, stops: [1, last], dummy: [64, 64]}
    - name: mc1
      frames: 23
      labels: {rise: 2, onItem: 3, riseOffItem: 4, up: 12, lower: 13, meetItem: 21}
      stops: [1, up, last]
      dummy: [64, 64]
    - {name: mc2, box: [10, 10]}
    - name: walker
      frames: 10
      labels: {go: 2, corner: 5}
      stops: [1, last]
      layers: [{name: walk, frames: 4, labels: {stride: 1, stand: 3}, stops: [2, 4]}]
)";

/// What a stage asks of its screen, written down.
struct FakeScreen : game::StageScreen {
  explicit FakeScreen(const support::TestClips& clips) : clips(clips) {}

  bool getItem(int itemNo, engine::Point) override { return picked.push_back(itemNo), true; }
  void itemInvisible(int) override {}
  void goodAnimation(const engine::DisplayObject& anchor) override { goods.push_back(anchor.name()); }
  void emptySlot(int slot) override { freed.push_back(slot); }
  game::TutorialProgress& tutorialProgress() override { return tutorial; }
  // Throwing makes a test fail loudly if a stage verb reaches for overlays, where a dummy object
  // would hide it.
  game::StageOverlays& overlays() override { throw std::logic_error("a yard has no overlays"); }
  game::Finale& finale() override { throw std::logic_error("a yard is no finale"); }
  engine::SymbolPtr symbol(std::string_view name) override { return clips.symbol(name); }
  void playSE(std::string_view name) override { sounds.emplace_back(name); }

  const support::TestClips& clips;
  game::TutorialProgress tutorial;
  std::vector<int> picked, freed;
  std::vector<std::string> goods, sounds;
};

/// A chair for the bench, a lamp for the shed once it is open or else for the bench, and a ball for the shed.
class Yard : public game::StageBase {
public:
  // Rake is given no place in the constructor, so it serves as the item that fits nowhere.
  enum Item { Chair = 31, Lamp, Ball, Rake };

  explicit Yard(game::StageScreen& screen) : StageBase(screen, "Yard", Chair) {
    placeFor(Chair, bench);
    // The Lamp's places are numbered in the order of these calls: shed 0, bench 1. The condition
    // is asked when targets are wanted, not now, so a test can flip shedOpen later.
    placeFor(Lamp, shed, [this] { ++lampsInShed; }).openWhile([this] { return shedOpen; });
    placeFor(Lamp, bench, [this] { bench.stopAt(2); });
    placeFor(Ball, shed);
  }

  // Initialised before the constructor's body runs, so placeFor can already use both references
  // there.
  Clip& bench = child("bench");
  Clip& shed = child("shed");
  bool shedOpen = false;
  int lampsInShed = 0;
};

struct StageVerbs : testing::Test {
  support::TestClips clips{yard};
  FakeScreen screen{clips};
  Yard& stage = clips.display.root().addChild(std::make_shared<Yard>(screen));

  /// Runs frames, with `step` as the stage's per-frame handler.
  void run(int frames, const std::function<void()>& step) {
    const auto each = clips.display.onFrame.connect(step);
    clips.step(frames);
  }
};

TEST_F(StageVerbs, AnItemIsOfferedItsPlacesInTheirOrderWhileTheyAreOpen) {
  const auto targets = [&](int item) {
    std::vector<Clip*> offered;
    // A shut place appears as null in the list, so nulls are skipped to leave the places that are
    // open.
    for (Clip* target : stage.targetsOf(item))
      if (target) offered.push_back(target);
    return offered;
  };
  EXPECT_THAT(targets(Yard::Chair), ElementsAre(&stage.bench));
  EXPECT_THAT(targets(Yard::Rake), IsEmpty());
  // A shut place keeps its position. The first target is null while the second is still the bench,
  // so an index means the same place whether the shed is open or not.
  EXPECT_EQ(stage.getTarget(Yard::Lamp), nullptr) << "the shed is shut";
  EXPECT_EQ(stage.getTarget2(Yard::Lamp), &stage.bench);
  stage.shedOpen = true;
  EXPECT_THAT(targets(Yard::Lamp), ElementsAre(&stage.shed, &stage.bench));
}

TEST_F(StageVerbs, ADropDoesWhatItsPlaceSaysAndFreesTheSlot) {
  stage.dropOn(0, Yard::Chair, 3);
  EXPECT_TRUE(stage.bench.atEnd()) << "a place shows its item on its last frame";
  EXPECT_THAT(screen.goods, ElementsAre("dummy2")) << "where the bench says a Good shows";
  stage.dropOn(0, Yard::Ball, 1);
  EXPECT_THAT(screen.goods, ElementsAre("dummy2", "shed")) << "at the origin of a place without a dummy2";

  // The shed is still shut here, yet its action runs: openWhile governs which targets are offered,
  // and dropOn does not ask it again.
  stage.dropOn(0, Yard::Lamp, 4);
  stage.dropOn(1, Yard::Lamp, 5);
  EXPECT_EQ(stage.lampsInShed, 1);
  // The bench's own action for the Lamp decides the frame, 2, in place of the last frame that the
  // Chair brought up.
  EXPECT_TRUE(stage.bench.at(2));
  EXPECT_THAT(screen.freed, ElementsAre(3, 1, 4, 5));

  stage.dropOn(0, Yard::Rake, 2);
  // The Chair has one place, index 0, so index 1 names none and slot 2 stays taken.
  stage.dropOn(1, Yard::Chair, 2);
  EXPECT_THAT(screen.freed, ElementsAre(3, 1, 4, 5)) << "no place, no drop";
}

TEST_F(StageVerbs, ALiftToyRisesOffItsItemForTwoSecondsAndSettlesOnItAgain) {
  Clip& toy = stage.child("mc1");
  game::LiftToy lift(screen, toy, stage.child("mc2"), "se_lift");
  run(1, [&] { lift.step(); });
  EXPECT_TRUE(toy.at("onItem") && !lift.lifted());

  lift.press();
  // A press during the rise is ignored, as the single se_lift below confirms.
  lift.press();
  EXPECT_TRUE(lift.lifted());
  EXPECT_FALSE(toy.takesInput());
  int framesUp = 0;
  run(80, [&] {
    lift.step();
    framesUp += toy.at("up");
  });
  EXPECT_THAT(screen.sounds, ElementsAre("se_lift"));
  // Two seconds at 24 frames a second.
  EXPECT_EQ(framesUp, 48);
  EXPECT_TRUE(toy.at("onItem") && !lift.lifted() && toy.takesInput()) << "it settles where it began";
}

TEST_F(StageVerbs, ALiftToyWithoutItsItemGoesAllTheWayDown) {
  Clip& toy = stage.child("mc1");
  game::LiftToy lift(screen, toy, stage.child("mc2"), "se_lift");
  // With mc2 hidden there is nothing to settle on, so the toy plays past meetItem, 21, to its last
  // frame, 23, and does not return to onItem.
  stage.child("mc2").hide();
  lift.press();
  run(90, [&] { lift.step(); });
  EXPECT_TRUE(toy.atEnd() && !lift.lifted());
}

TEST_F(StageVerbs, AWalkerTakesItsPosesAlongItsRoute) {
  const game::Walker walker(stage.child("walker"));
  walker.setOff("go", "stand");
  EXPECT_TRUE(walker.route.playing() && walker.poses.at("stand"));
  std::vector<int> posedAt;
  bool vanished = false;
  run(10, [&] {
    if (walker.poseAt("corner", "stride")) posedAt.push_back(walker.route.currentFrame());
    vanished |= walker.vanishAtEnd();
  });
  EXPECT_THAT(posedAt, ElementsAre(5));
  // The poses restart at stride, 1, and halt at the stop on 2, below stand at 3. Without the
  // change at the corner they would still be at 3 or beyond.
  EXPECT_LT(walker.poses.currentFrame(), walker.poses.frameOf("stand")) << "it strides on from the corner";
  EXPECT_TRUE(vanished && !walker.route.visible());
}

} // namespace
