#pragma once

#include "engine/Clip.h"

namespace game {

using PointerHandler = std::function<void(const engine::PointerEvent&)>;

/// The tap registry's record of one object. A handler slot is switched on while it holds a handler.
class MyClick : public std::enable_shared_from_this<MyClick> {
public:
  explicit MyClick(engine::DisplayObject& obj);

  void myAddEventListenerCliCK(PointerHandler tap) { myAddEventListenerDownUp(nullptr, std::move(tap)); }
  void myAddEventListenerCliCK2(PointerHandler tap);
  void myAddEventListenerDown(PointerHandler down) { myAddEventListenerDownUp(std::move(down), nullptr); }
  void myAddEventListenerDownUp(PointerHandler down, PointerHandler tap);
  void myAddEventListenerUP(PointerHandler release);
  void myAddEventListenerMove(PointerHandler move);
  void myAddEventListenerOut(PointerHandler out) { onOut = std::move(out); }
  void myAddEventListenerOver(PointerHandler over) { onOver = std::move(over); }
  void myRemoveEventListener();

  bool _downCancel();
  bool getDownFlg() const { return down_flg; }
  bool getClickFlg() const { return clickFlg; }
  void setClickFlg(bool enabled) { clickFlg = enabled; }
  void setDownMeido(double brightness) { meido = brightness; }
  void setDefaultMeido(double brightness);
  /// Nothing but this record still holds the object, so it can never be pressed again.
  bool abandoned() const { return keptAlive.use_count() == 1; }

  engine::DisplayObject& obj;
  int key = 0;
  int key_sub = 0;

private:
  void dispatch(const engine::PointerEvent& event);
  void _mouse_down(const engine::PointerEvent& event);
  void _mouse_up(const engine::PointerEvent& event);
  void _mouse_up2(const engine::PointerEvent& event);
  void _mouse_move(const engine::PointerEvent& event);
  void _roll_out(const engine::PointerEvent& event);
  void _roll_over(const engine::PointerEvent& event);
  void showPressed(bool pressed);
  void meidoChange(double brightness);

  std::shared_ptr<engine::DisplayObject> keptAlive;
  engine::Subscription events;
  PointerHandler onDown, onTap, onMove, onOut, onOver;
  double meido = 0;    ///< brightness while pressed
  double defMeido = 0; ///< and at rest
  bool meido_change_ng;
  bool clickFlg = true;
  bool down_flg = false;
  bool downFrameNextFlg = false; ///< shows frame 2 while pressed
  bool followsPresses = false;
  bool takesAnyRelease = false;
};

} // namespace game
