/*
 * Runs a shooting game in which pictures of the earlier stages cross a lane and the player answers
 * each with the capsule of the same number, fired from one of three launchers. Taps just record a
 * launcher; step then moves several small state machines on, one each for the lane, the shot, the
 * launchers, the hit and the ending. They steer one another: a judged capsule starts either the
 * hit or the ending, and the lane reads both before it brings the next target. A result screen
 * finally takes the place of the stage's children.
 */
#include "game/stages/Stage25.h"

#include "engine/TextField.h"
#include "game/common/StageFace.h"
#include "game/play/Finale.h"
#include "game/play/StageOverlays.h"

namespace game {
namespace {

constexpr double pictureScale = 0.6;
constexpr double cardX = 328, enterX = 1000, goneX = -400;
constexpr double cardSpeed = 8;
constexpr int cardFrames = 72;
constexpr int finaleWait = 24, endingWait = 24;
constexpr int fadeMs = 2500;
/// The Good and the cross stand a little left of the picture's middle.
constexpr double markOffset = 14;
constexpr OnesX onesOnFrame{25, 33};

// Frames of the clips, fixed by their art.
constexpr int hitFrame = 8, goodCueFrame = 20;
constexpr int cuePlayFrame = 3;
constexpr int starPlayFrame = 2;
constexpr int buttonReady = 1, buttonBusy = 2;
constexpr int markWaiting = 2;
constexpr int loadedFrame = 15;
/// The flight's last position before the capsule is judged, where it meets the lane.
constexpr int landingSample = 23;

using Queue = std::array<int, 11>;
// After the leading 0, the first eight entries of the three queues hold 1 to 24 once each, in
// rising order within a queue. Targets come in rising order too, so the number wanted next stands
// at the front of one launcher: once launcher 2 has fired 2, it offers 3. The last two entries
// repeat low numbers, so that a launcher can still reload after its eighth shot.
constexpr Queue ball1Array{0, 1, 5, 8, 10, 14, 15, 21, 24, 1, 4};
constexpr Queue ball2Array{0, 2, 3, 7, 11, 13, 17, 20, 22, 2, 5};
constexpr Queue ball3Array{0, 4, 6, 9, 12, 16, 18, 19, 23, 3, 6};

} // namespace

// The clips are found by names built from the number, such as ball2_1 and hassyadai2Mask. Members
// initialise in the order of their declaration, so flying has to be declared before ball, and pad
// before mask.
Stage25::Launcher::Launcher(Stage25& stage, int no, Queue queue)
    : no(no), flying(stage.child("ball" + std::to_string(no) + "_1")), ball(flying.child("ball")),
      pad(stage.child("hassyadai" + std::to_string(no))), mask(pad.child("hassyadai" + std::to_string(no) + "Mask")),
      queue(queue) {}

void Stage25::Launcher::putCapsuleAt(int sample) {
  const Sample& at = samples.at(size_t(sample));
  ball.moveTo({double(at.x), double(at.y)});
  ball.setScale(at.scaleX, at.scaleY);
}

Stage25::Stage25(StageScreen& screen)
    : Stage(screen), launchers_{Launcher(*this, 1, ball1Array), Launcher(*this, 2, ball2Array),
                                Launcher(*this, 3, ball3Array)} {
  // Speed grows by 0.25 a target and is capped: target 5 moves 9 points a step, and from target 15
  // on (8 + 14 * 0.25) it stays at 11.5.
  constexpr double firstSpeed = 8, speedUp = 0.25, topSpeed = 11.5;
  for (int no = 1; no <= targetCount; ++no) {
    targetStage.at(size_t(no)) = no;
    targetStageSpeed.at(size_t(no)) = std::min(firstSpeed + speedUp * (no - 1), topSpeed);
  }
}

void Stage25::setUp() {
  const int correction = screen().finale().heightCorrection();
  fitToDisplay(correction);
  backButton.setInput(true);

  for (int no = 1; no <= targetCount; ++no) {
    // Both pictures of each stage are made up front. The first kind is shown while the target
    // passes, and a hit swaps in the second.
    targetHoukaiVec.at(size_t(no)) = screen().finale().stagePicture(no, false, pictureScale);
    targetMihonVec.at(size_t(no)) = screen().finale().stagePicture(no, true, pictureScale);
  }
  prepareFlights(correction);
  // prepareFlights leaves each flight on its last frame, so the clips are put back to frame 1
  // here, after it.
  for (Launcher& each : launchers_) {
    each.flying.stopAt(1);
    each.ball.stopAt(each.number(each.index));
    each.pad.playFrom("待機");
  }

  allgood_maru.hide();
  screen().finale().addButton(backButton, [this] { onBackButton(); });
  Clip& backMenu = screen().overlays().backMenu.clip;
  addChild(backMenu);
  backMenu.hide();
  backMenu.setX(2000);
}

/// On a tall display the lane keeps to the header and the launchers to the bottom edge.
void Stage25::fitToDisplay(int correction) {
  for (const char* up : {"header", "target", "backButton", "good", "batsu", "star", "goodText", "allgood_maru"}) {
    engine::DisplayObject& object = *find(up);
    object.setY(object.y() - correction);
  }
  for (const char* down :
       {"ball1_1", "hassyadai1", "ball2_1", "hassyadai2", "ball3_1", "hassyadai3", "dai", "mc1", "mc2", "mc3"})
    child(down).setY(child(down).y() + correction);
}

/// The flights are drawn for the standard display. Where the lane and the launchers have drawn apart, each flight is
/// stretched by that much, its start kept on the launcher and its landing moved onto the lane.
void Stage25::prepareFlights(int correction) {
  // The lane moved up and the launchers down by the correction, hence twice that. With a
  // correction of 30, frame 1 is left alone, frame 12 is raised by 30 (11/22 of 60), and frame 23
  // and later by the full 60.
  const int apart = 2 * correction;
  for (Launcher& each : launchers_) {
    for (int frame = 1; frame <= flightFrames; ++frame) {
      each.flying.stopAt(frame);
      const double way = std::min(1.0, double(frame - 1) / (landingSample - 1));
      each.samples.at(size_t(frame)) = {int(each.ball.x()), int(each.ball.y() - apart * way), each.ball.scaleX(),
                                        each.ball.scaleY()};
    }
  }
}

void Stage25::mcDown(int no, Point) {
  if (no < 1 || no > launcherCount) return;
  // One shot at each target, from a launcher that has its capsule ready.
  if (!targetEvent.reached(Lane::BringTarget) || !hassyadaiEvent.is(Shot::Ready) ||
      !launcher(no).event.is(Launch::Idle))
    return;
  // The launch itself follows in stepShot. pressButton holds through the flight, because further
  // taps are refused until the lane sets the shot back to Ready.
  hassyadaiEvent.advanceFrom(Shot::Ready);
  pressButton = no;
}

// The shot is stepped before the launchers, so a launcher told to fire starts in the same step.
void Stage25::step() {
  stepLane();
  stepShot();
  for (Launcher& each : launchers_) stepLauncher(each);
  stepHit();
  stepEnding();
}

void Stage25::stepLane() {
  switch (targetEvent.state()) {
  case Lane::ShowCard:
    target2.setX(cardX);
    target2.child("stageNo").hide();
    waku.child("clearMark").stopAt(markWaiting);
    targetEvent.advance();
    break;
  case Lane::SlideCard:
    if (targetEvent.tick() < cardFrames) break;
    // From 328 the card needs 91 moves of 8 points to reach -400, where the lane goes on.
    if (target2.x() > goneX) {
      target2.setX(target2.x() - cardSpeed);
      break;
    }
    waku.child("setsumeibun").hide();
    targetEvent.advance();
    break;
  case Lane::BringTarget:
    // The index must rise first, since the target's speed and the counter text are read by it.
    ++targetStageIndex;
    target2.setX(enterX);
    target2.child("stageNo").show();
    changeTarget(currentStage());
    waku.child("clearMark").stopAt(markWaiting);
    targetEvent.advance();
    break;
  case Lane::Passing:
    if (target2.x() > goneX) {
      // Once the game is lost, the picture stands where it is.
      if (gameOverEvent.is(Ending::None)) target2.setX(target2.x() - targetStageSpeed.at(size_t(targetStageIndex)));
      break;
    }
    if (!gameOverEvent.is(Ending::None)) break;
    // A target that leaves without a hit loses the game, even if nothing was fired at it.
    if (goodEvent.is(Hit::None)) {
      gameOverEvent.advanceFrom(Ending::None);
    } else if (targetStageIndex == targetCount) {
      targetEvent.advance();
    } else {
      // Both must be reset for the next target: without Ready no tap would be taken, and with the
      // old hit still standing, a target let through would count as hit.
      hassyadaiEvent.goTo(Shot::Ready);
      goodEvent.goTo(Hit::None);
      targetEvent.goTo(Lane::BringTarget);
    }
    break;
  case Lane::StartFinale:
    // Saved before the ring plays, so that nothing done while it plays can lose it.
    screen().finale().recordClear(screen().stageSelectSaveDataVec);
    screen().finale().stopFadeBGM(fadeMs);
    playSE("se_allgood");
    allgood_maru.show();
    allgood_maru.playFrom(cuePlayFrame);
    screen().finale().enableButton(backButton, false);
    targetEvent.advance();
    break;
  case Lane::Finale:
    // The wait starts counting once the ring has ended, because the || skips waited() until then.
    if (!allgood_maru.atEnd() || !targetEvent.waited(finaleWait)) break;
    showResult(screen().overlays().allClearMC.clip);
    screen().overlays().allClearMC._start();
    screen().finale().playBGM("bgm_allClear");
    targetEvent.advance();
    break;
  case Lane::Done:
    break;
  }
}

void Stage25::stepShot() {
  switch (hassyadaiEvent.state()) {
  case Shot::Fired:
    launcher(pressButton).event.advanceFrom(Launch::Idle);
    hassyadaiEvent.advance();
    break;
  case Shot::InFlight:
    // The capsule that the player fired, however busy the other launchers are.
    if (launcher(pressButton).flightFrame != flightFrames) break;
    judge(launcher(pressButton));
    hassyadaiEvent.advance();
    break;
  default:
    break;
  }
}

void Stage25::judge(Launcher& launcher) {
  // The flight is already hidden by now, but the ball keeps its last position and frame. Its frame
  // is its number, so touching the target with a wrong capsule loses just as a miss does.
  if (collision(target2.child("dummy"), launcher.ball) && launcher.ball.currentFrame() == currentStage()) {
    target2.playFrom(hitFrame);
    goodEvent.advanceFrom(Hit::None);
  } else if (gameOverEvent.is(Ending::None)) {
    gameOverEvent.advanceFrom(Ending::None);
  }
}

void Stage25::stepLauncher(Launcher& launcher) {
  Clip& button = *screen().mcVec.at(size_t(launcher.no));
  switch (launcher.event.state()) {
  case Launch::Fire:
    playSE("se_gateButton");
    launcher.pad.playFrom("飛ばす");
    button.stopAt(buttonBusy);
    launcher.event.advance();
    break;
  case Launch::Flying:
    if (++launcher.flightFrame == 2)
      playSE("se_ya2");
    else if (launcher.flightFrame >= flightFrames)
      launcher.flying.hide();
    else
      launcher.putCapsuleAt(launcher.flightFrame);
    // Counting stops when the pad's firing clip ends. That clip has to last until flightFrame
    // reaches flightFrames, or the shot would not be judged.
    if (!launcher.pad.atEnd()) break;
    launcher.pad.child("ball").setMask(&launcher.mask);
    launcher.pad.playFrom("カプセル追加");
    // The pad already shows the next number while index still names the capsule just fired; index
    // follows when the new one is loaded.
    launcher.pad.child("ball").stopAt(launcher.number(launcher.index + 1));
    launcher.event.advance();
    break;
  case Launch::Loading:
    if (launcher.pad.currentFrame() < loadedFrame) break;
    ++launcher.index;
    // The count, position and number are reset before the flight is shown again, so the new
    // capsule appears on the launcher and not where the last one landed. The next launch counts on
    // from 1.
    launcher.flightFrame = 1;
    launcher.putCapsuleAt(1);
    launcher.ball.stopAt(launcher.number(launcher.index));
    launcher.flying.show();
    button.stopAt(buttonReady);
    launcher.pad.child("ball").setMask(nullptr);
    launcher.event.goTo(Launch::Idle);
    break;
  default:
    break;
  }
}

void Stage25::stepHit() {
  switch (goodEvent.state()) {
  case Hit::Restore:
    changeMihonData(targetStageIndex);
    waku.child("clearMark").stopAtEnd();
    goodEvent.advance();
    break;
  case Hit::AwaitCue:
    if (!target2.at(goodCueFrame)) break;
    playSE("se_good");
    good.show();
    good.setX(target2.x() - markOffset);
    good.playFrom(cuePlayFrame);
    star.playFrom(starPlayFrame);
    // The total is written out here, so it has to be changed together with targetCount.
    textField("goodText").setText(std::to_string(targetStageIndex) + "/24");
    goodEvent.advance();
    break;
  case Hit::Follow:
    if (good.atEnd()) {
      good.hide();
      goodEvent.advance();
    } else {
      good.setX(target2.x() - markOffset);
    }
    break;
  default:
    break;
  }
}

void Stage25::stepEnding() {
  switch (gameOverEvent.state()) {
  case Ending::Begin:
    screen().finale().stopFadeBGM(fadeMs);
    playSE("se_fullItem");
    batsu.show();
    batsu.setX(target2.x() - markOffset);
    batsu.playFrom(cuePlayFrame);
    gameOverEvent.advance();
    break;
  case Ending::Cross: {
    // The cross follows the target until its own clip has ended and the target's clip rests on its
    // first or last frame. The ticks counted below begin after that.
    if (!batsu.atEnd() || !(target2.at(1) || target2.atEnd())) {
      batsu.setX(target2.x() - markOffset);
      break;
    }
    const int waited = gameOverEvent.tick();
    if (waited == 1) screen().finale().reloadRectangleAdvert();
    if (waited < endingWait) break;
    showResult(screen().overlays().gameOverMC.clip);
    // The current target was not hit, so the score is one less: losing on target 5 gives 4.
    screen().overlays().gameOverMC._start(targetStageIndex - 1);
    screen().finale().playBGM("bgm_gameOver");
    gameOverEvent.advance();
    break;
  }
  default:
    break;
  }
}

void Stage25::onBackButton() { screen().overlays().openBackMenu(); }

void Stage25::changeTarget(int stageNo) {
  showStageNumber(target2.child("stageNo"), stageNo, onesOnFrame);
  changeHoukaiData(stageNo);
  waku.textField("kakuninText").setText(screen().finale().stageName(stageNo));
}

void Stage25::changeHoukaiData(int stageNo) {
  showCentred(waku.child("kakuninStage"), targetHoukaiVec.at(size_t(stageNo)));
}

void Stage25::changeMihonData(int stageNo) {
  showCentred(waku.child("kakuninStage"), targetMihonVec.at(size_t(stageNo)));
}

void Stage25::showResult(Clip& screen) {
  // The children are kept before they are removed, as the list would be empty afterwards.
  quiz_ = children();
  removeChildren();
  addChild(screen);
}

// Treats both positions as box centres, in display coordinates because the two clips have
// different parents. Distances are cut to whole points and must be below half the summed sizes:
// with widths 100 and 60 the limit is 80, so 79.9 touches and 80 does not.
bool Stage25::collision(const engine::DisplayObject& a, const engine::DisplayObject& b) const {
  const Point from = a.displayPosition(), to = b.displayPosition();
  return std::abs(int(from.x - to.x)) < (a.width() + b.width()) * 0.5 &&
         std::abs(int(from.y - to.y)) < (a.height() + b.height()) * 0.5;
}

} // namespace game
