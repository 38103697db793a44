/*
 * Runs the zoom buttons of the sample window and decides when a finger may pan. A tap changes
 * `zoomLevel` at once, but the picture follows only when stepZoomButtons() has counted out the
 * pressed look and both buttons are reset.
 */
#include "game/play/sample/SampleWindow.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

enum ButtonFrame { Ready = 1, Pressed, Off };
constexpr int pressLength = 6;
constexpr int closestZoomLevel = 2;

} // namespace

SampleWindow::SampleWindow(Main& main, Clip& screen)
    : zoomInButton(screen.child("zoomInOut.zoomInButton")), zoomOutButton(screen.child("zoomInOut.zoomOutButton")),
      mihon(main, screen.child("mihonWaku.mihon")), main_(main), mihonMask(screen.child("mihonWaku.mihonMask")) {}

void SampleWindow::start(int stageNo) {
  stageNo_ = stageNo;
  setZoomInOutButtonStatus();
}

void SampleWindow::zoom(ZoomButton& button, int by) {
  main_.soundMaster->playSE("se_button");
  main_.myClickManager->setClickFlg(button.clip, false);
  // No range is tested here: reset() keeps the level within 0 to 2 by disabling a button at its
  // end.
  zoomLevel += by;
  button.framesPressed = 0;
  button.clip.stopAt(Pressed);
}

void SampleWindow::stepZoomButtons() {
  // An empty count means not pressed. The seventh call after a tap ends the press.
  for (ZoomButton* button : {&zoomIn_, &zoomOut_})
    if (button->framesPressed && ++*button->framesPressed > pressLength) setZoomInOutButtonStatus();
}

void SampleWindow::setZoomInOutButtonStatus() {
  reset(zoomIn_, zoomLevel < closestZoomLevel);
  reset(zoomOut_, zoomLevel > 0);
  // Levels count from 0 here and from 1 in Mihon.
  mihon.change(stageNo_, zoomLevel + 1);
}

void SampleWindow::reset(ZoomButton& button, bool usable) {
  button.framesPressed.reset();
  button.clip.stopAt(usable ? Ready : Off);
  main_.myClickManager->setClickFlg(button.clip, usable);
}

void SampleWindow::gatePanning(Point finger) {
  // The mask's position is taken as its centre, so a mask 300 wide admits offsets below 150.
  // Leaving it also forgets the touch, and panning resumes only with a new one.
  const Point offCentre = finger - mihonMask.displayPosition();
  if (std::abs(offCentre.x) < mihonMask.width() / 2 && std::abs(offCentre.y) < mihonMask.height() / 2)
    mihon.multiDraggableStart();
  else
    mihon.multiDraggableStop();
}

} // namespace game
