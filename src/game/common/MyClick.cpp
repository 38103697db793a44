/*
 * Turns one display object's pointer events into taps, presses, moves and releases for its
 * registered handlers. dispatch() receives the events; a press sets down_flg, and the release, a
 * roll-out or _downCancel() clears it, so a tap is a release that finds the flag still set. The
 * same flag drives the pressed look, by brightness and, if asked for, by frame.
 */
#include "game/common/MyClick.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/shell/IFScene.h"

namespace game {
namespace {

using engine::PointerEvent;

/// Calls a copy, since a handler may replace itself.
void call(PointerHandler handler, const PointerEvent& event) {
  if (handler) handler(event);
}

} // namespace

MyClick::MyClick(engine::DisplayObject& obj) : obj(obj) {
  const bool isMain = dynamic_cast<Main*>(&obj) != nullptr;
  // The root and the IFScene objects keep their brightness when pressed.
  meido_change_ng = isMain || dynamic_cast<IFScene*>(&obj);
  // Where the pointer stays empty, as for Main, its use count is 0 and abandoned() stays false.
  if (!isMain) keptAlive = obj.weak_from_this().lock(); // Main owns the registry, not the other way round
  events = obj.onPointer.connect([this](const PointerEvent& event) { dispatch(event); });
}

void MyClick::myAddEventListenerCliCK2(PointerHandler tap) {
  myAddEventListenerCliCK(std::move(tap));
  downFrameNextFlg = true;
  if (Clip* clip = obj.asClip()) clip->stopAt(1);
}

// Replaces both handlers at once, so registering a press alone drops an earlier tap.
void MyClick::myAddEventListenerDownUp(PointerHandler down, PointerHandler tap) {
  onDown = std::move(down);
  onTap = std::move(tap);
  followsPresses = true;
}

// Shares the onTap slot with ordinary taps, but needs no press first: _mouse_up2() calls it for a
// release whose press began elsewhere.
void MyClick::myAddEventListenerUP(PointerHandler release) {
  onDown = nullptr;
  onTap = std::move(release);
  takesAnyRelease = true;
}

void MyClick::myAddEventListenerMove(PointerHandler move) {
  onMove = std::move(move);
  followsPresses = true;
}

void MyClick::myRemoveEventListener() {
  events.cancel();
  onDown = onTap = onMove = onOut = onOver = nullptr;
}

// Ends a press without a tap: the release that follows finds down_flg cleared. Answers whether a
// press was under way.
bool MyClick::_downCancel() {
  if (!std::exchange(down_flg, false)) return false;
  showPressed(false);
  return true;
}

void MyClick::setDefaultMeido(double brightness) {
  defMeido = brightness;
  meidoChange(defMeido);
}

void MyClick::dispatch(const PointerEvent& event) {
  const auto alive = shared_from_this(); // a handler may remove this very record
  switch (event.type) {
  case PointerEvent::Type::Press:
    return _mouse_down(event);
  case PointerEvent::Type::Release:
    _mouse_up(event);
    return _mouse_up2(event);
  case PointerEvent::Type::Move:
    return _mouse_move(event);
  case PointerEvent::Type::RollOut:
    return _roll_out(event);
  case PointerEvent::Type::RollOver:
    return _roll_over(event);
  }
}

void MyClick::_mouse_down(const PointerEvent& event) {
  if (!followsPresses || !clickFlg) return;
  down_flg = true;
  showPressed(true);
  call(onDown, event);
}

void MyClick::_mouse_up(const PointerEvent& event) {
  // _downCancel() comes first, so the pressed look is undone even if clicks were disabled during
  // the press.
  if (_downCancel() && clickFlg) call(onTap, event);
}

void MyClick::_mouse_up2(const PointerEvent& event) {
  if (takesAnyRelease && clickFlg) call(onTap, event);
}

void MyClick::_mouse_move(const PointerEvent& event) {
  if (down_flg) call(onMove, event);
}

void MyClick::_roll_out(const PointerEvent& event) {
  // The flag is cleared here, so a release after the pointer has left is no tap, and coming back
  // does not resume the press.
  if (!std::exchange(down_flg, false) || (!onDown && !onTap)) return;
  showPressed(false);
  call(onOut, event);
}

void MyClick::_roll_over(const PointerEvent& event) { call(onOver, event); }

void MyClick::showPressed(bool pressed) {
  meidoChange(pressed ? meido : defMeido);
  if (Clip* clip = obj.asClip(); clip && downFrameNextFlg) clip->stopAt(pressed ? 2 : 1);
}

void MyClick::meidoChange(double brightness) {
  // An object with alpha 0 is left untouched.
  if (!meido_change_ng && obj.alpha() != 0) MyUtil::meidoChange(obj, brightness);
}

} // namespace game
