#pragma once

#include "game/common/MyClick.h"

namespace game {

/// The tap registry: turns the pointer events of registered objects into calls of their handlers.
///
/// A tap is a press and a release on an enabled object, without the pointer leaving it in between. Registering a kind
/// again replaces its handler. Setters and queries take unregistered objects quietly.
class MyClickManager {
public:
  using Object = engine::DisplayObject;

  explicit MyClickManager(double commonDownMeido = 0) : commonDownMeido(commonDownMeido) {}

  // These four replace one another, and each resets the object's press brightness to the common one.
  void addEventListener(Object& object, PointerHandler tap);
  /// Also shows frame 2 while pressed and frame 1 otherwise.
  void addEventListener2(Object& object, PointerHandler tap);
  void addEventListenerDown(Object& object, PointerHandler down);
  void addEventListenerDownUp(Object& object, PointerHandler down, PointerHandler tap);

  /// `addEventListener` for a button that keeps its look while pressed.
  void addPlainButton(Object& object, std::function<void()> tap);

  /// Moves while the object is pressed.
  void addEventListenerMove(Object& object, PointerHandler move);
  /// The pointer leaves while the object is pressed; only for an object that has a down or a tap handler.
  void addEventListenerOut(Object& object, PointerHandler out);
  /// Any release on the object, pressed or not. Like the tap kinds, it switches a down handler off.
  void addEventListenerUP(Object& object, PointerHandler release);
  void addEventListenerOver(Object& object, PointerHandler over);

  void removeEventListener(const Object& object);
  /// The container itself and everything that is inside it now.
  void removeEventListenerAll(const Object& container);
  bool hitCheck(const Object& object) const { return getMyClick(object) != nullptr; }

  void setClickFlg(const Object& object, bool enabled);
  std::optional<bool> getClickFlg(const Object& object) const;
  /// Brightness runs from -1, black, over 0, the plain look, to 1, white.
  void setDownMeido(const Object& object, double brightness);
  void setDefaultMeido(const Object& object, double brightness);

  /// Ends a press without a tap; false if there was none.
  bool downCancel(const Object& object);
  /// Pressed, with the pointer still on its shape.
  bool is_down(const Object& object) const;
  /// The first object that is pressed although the pointer is off its shape.
  Object* searchUpErrorMC() const;

  // Two numbers that a caller may attach to an object and read back from an event that hit it.
  void setKey(Object& object, int key) { record(object).key = key; }
  void setKeySUB(Object& object, int key) { record(object).key_sub = key; }
  int getKey(const engine::PointerEvent& event) const;
  int getKeySUB(const engine::PointerEvent& event) const;

  void searchDownMC() {}
  void moveTimerStopAll() {}

private:
  MyClick* getMyClick(const Object& object) const;
  MyClick& record(Object& object);
  MyClick& recordWithCommonMeido(Object& object);
  void removeIf(const std::function<bool(const MyClick&)>& goes);

  double commonDownMeido;
  std::vector<std::shared_ptr<MyClick>> myClickArr;
};

} // namespace game
