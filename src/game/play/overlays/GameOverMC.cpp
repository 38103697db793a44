/*
 * Runs the screen after a miss: the score out of 24, a remark on it, three launchers firing in
 * turn and the buttons. `_start` sets the clips going and stores the score; `_loop` then polls the
 * button times, the launchers and the remark. The remark is chosen from the stored score, so
 * `_start` has to come first.
 */
#include "game/play/overlays/GameOverMC.h"

#include "engine/TextField.h"
#include "game/Main.h"
#include "game/services/AdManager.h"

namespace game {
namespace {

constexpr double shareButtonSeconds = 2.5;
constexpr double buttonsSeconds = 3;
constexpr int startFrame = 3;
constexpr int commentCueFrame = 47;
/// A launcher is idle on the frames before this one.
constexpr int launchFrame = 19;

const char* commentOn(int targetsHit) {
  // 9 hits get the first remark, 10 and 19 the second, 20 and more the third.
  if (targetsHit < 10) return "ざんねん!";
  return targetsHit < 20 ? "まだまだ!" : "あともうちょっと!";
}

} // namespace

GameOverMC::GameOverMC(Clip& clip)
    : ResultScreen(clip), shareButton(clip.child("shareButton")), retryButton(clip.child("retryButton")),
      stageSelectButton(clip.child("stageSelectButton")),
      gameOverAnim(clip.child("gameOverAnim")), launchers_{&clip.child("hassyadai1"), &clip.child("hassyadai2"),
                                                           &clip.child("hassyadai3")} {
  addFlagButton(shareButton, Share);
  addFlagButton(stageSelectButton, StageSelect);
  addFlagButton(retryButton, Retry);
}

void GameOverMC::_start(int clearStage) {
  clearStage_ = clearStage;
  enter();
  // The pointer is optional, and has to be set before `_start` for the sheet to be taken in.
  if (shareSheet) clip.addChild(*shareSheet);
  gameOverAnim.playFrom(startFrame);
  for (int no = 1; Clip * launcher : launchers_) {
    launcher->playFrom("待機");
    // The balls rest on frames 1, 2 and 3, so each launcher has its own.
    launcher->child("ball").stopAt(no++);
  }
  playStar();
  clip.textField("goodText").setText(std::to_string(clearStage) + "/24");
  holdBack({shareButton, retryButton, stageSelectButton});
  switchInputOff({"gameOverAnim", "star", "comment", "hassyadai1", "hassyadai2", "hassyadai3", "rectan510"});
  // Without the advert the launchers move down by 150.
  if (!offerRectangleAdvert()) shift({"hassyadai1", "hassyadai2", "hassyadai3"}, {0, 150});
  Main::getInstance().adManager->hideBanner();
}

void GameOverMC::_loop() {
  countPoll();
  if (cueAt(shareButtonSeconds))
    bringIn({shareButton}, startFrame);
  else if (cueAt(buttonsSeconds))
    bringIn({retryButton, stageSelectButton}, startFrame);
  stepLaunchers();
  stepComment();
}

void GameOverMC::stepLaunchers() {
  // Waits while the last launcher is on frame 19 or later; once it is back among its idle frames,
  // the next one fires. The test for 0 guards the index before the first shot.
  if (hassyadaiEvent > 0 && launchers_[hassyadaiEvent - 1]->currentFrame() >= launchFrame) return;
  // Goes 0 to 1, 1 to 2, 2 to 3 and 3 back to 1. The number starts at 1, hence the `- 1` at each
  // index.
  hassyadaiEvent = hassyadaiEvent % launchers_.size() + 1;
  launchers_[hassyadaiEvent - 1]->playFrom("飛ばす");
}

void GameOverMC::stepComment() {
  switch (commentEvent.state()) {
  case Comment::Waiting:
    // Only changes the state; the text is set and the clip started on the following poll.
    if (gameOverAnim.at(commentCueFrame)) commentEvent.advance();
    break;
  case Comment::Due:
    clip.textField("comment.comment.commentText").setText(commentOn(clearStage_));
    clip.child("comment").playFrom(startFrame);
    commentEvent.advance();
    break;
  case Comment::Shown:
    break;
  }
}

} // namespace game
