/*
 * Keeps the list of objects that react to the pointer, with one MyClick record for each. The
 * registering methods find or create the record and hand it the handler; the rest look it up by
 * the object's address and do nothing, or answer a neutral value, when there is none. Records hold
 * their objects alive, so scenes have to remove them, one by one or by container.
 */
#include "game/common/MyClickManager.h"

#include "game/Main.h"

namespace game {
namespace {

// Asks for the pointer's position at this moment, not the one of the last event, and needs a
// running Main.
bool underPointer(const engine::DisplayObject& object) {
  return object.covers(Main::getInstance().runtime.display.pointerPosition());
}

} // namespace

void MyClickManager::addEventListener(Object& object, PointerHandler tap) {
  recordWithCommonMeido(object).myAddEventListenerCliCK(std::move(tap));
}

void MyClickManager::addEventListener2(Object& object, PointerHandler tap) {
  recordWithCommonMeido(object).myAddEventListenerCliCK2(std::move(tap));
}

void MyClickManager::addEventListenerDown(Object& object, PointerHandler down) {
  recordWithCommonMeido(object).myAddEventListenerDown(std::move(down));
}

void MyClickManager::addEventListenerDownUp(Object& object, PointerHandler down, PointerHandler tap) {
  recordWithCommonMeido(object).myAddEventListenerDownUp(std::move(down), std::move(tap));
}

void MyClickManager::addPlainButton(Object& object, std::function<void()> tap) {
  addEventListener(object, [tap = std::move(tap)](const engine::PointerEvent&) { tap(); });
  // Has to follow the registration, which creates the record and gives it the common pressed
  // brightness. 0 equals the default at rest, so a press changes nothing visible.
  setDownMeido(object, 0);
}

// Unlike the tap methods, this one and the three below leave the pressed brightness alone; a new
// record starts with 0.
void MyClickManager::addEventListenerMove(Object& object, PointerHandler move) {
  record(object).myAddEventListenerMove(std::move(move));
}

void MyClickManager::addEventListenerOut(Object& object, PointerHandler out) {
  record(object).myAddEventListenerOut(std::move(out));
}

void MyClickManager::addEventListenerUP(Object& object, PointerHandler release) {
  record(object).myAddEventListenerUP(std::move(release));
}

void MyClickManager::addEventListenerOver(Object& object, PointerHandler over) {
  record(object).myAddEventListenerOver(std::move(over));
}

void MyClickManager::removeEventListener(const Object& object) {
  removeIf([&](const MyClick& click) { return &click.obj == &object; });
}

void MyClickManager::removeEventListenerAll(const Object& container) {
  // What an earlier scene had taken out of its tree would otherwise stay for the rest of the run.
  removeIf([&](const MyClick& click) { return click.obj.isWithin(container) || click.abandoned(); });
}

void MyClickManager::setClickFlg(const Object& object, bool enabled) {
  if (MyClick* click = getMyClick(object)) click->setClickFlg(enabled);
}

// Tells an object that is not registered (no value) from one whose clicks are disabled (false).
std::optional<bool> MyClickManager::getClickFlg(const Object& object) const {
  const MyClick* click = getMyClick(object);
  return click ? std::optional(click->getClickFlg()) : std::nullopt;
}

void MyClickManager::setDownMeido(const Object& object, double brightness) {
  if (MyClick* click = getMyClick(object)) click->setDownMeido(brightness);
}

void MyClickManager::setDefaultMeido(const Object& object, double brightness) {
  if (MyClick* click = getMyClick(object)) click->setDefaultMeido(brightness);
}

// False when the object has no record, and also when no press was under way.
bool MyClickManager::downCancel(const Object& object) {
  MyClick* click = getMyClick(object);
  return click && click->_downCancel();
}

// The press must still be held and the pointer still be over the object.
bool MyClickManager::is_down(const Object& object) const {
  const MyClick* click = getMyClick(object);
  return click && click->getDownFlg() && underPointer(object);
}

// Finds a press that is still held although the pointer is no longer over its object. The earliest
// registered one wins; null means there is none.
MyClickManager::Object* MyClickManager::searchUpErrorMC() const {
  for (const auto& click : myClickArr)
    if (click->getDownFlg() && !underPointer(click->obj)) return &click->obj;
  return nullptr;
}

// 0 stands both for an unregistered target and for a record whose key was never set.
int MyClickManager::getKey(const engine::PointerEvent& event) const {
  const MyClick* click = getMyClick(*event.target);
  return click ? click->key : 0;
}

int MyClickManager::getKeySUB(const engine::PointerEvent& event) const {
  const MyClick* click = getMyClick(*event.target);
  return click ? click->key_sub : 0;
}

// Compares addresses, so an object is found by identity and not by its content.
MyClick* MyClickManager::getMyClick(const Object& object) const {
  for (const auto& click : myClickArr)
    if (&click->obj == &object) return click.get();
  return nullptr;
}

MyClick& MyClickManager::record(Object& object) {
  if (MyClick* click = getMyClick(object)) return *click;
  // The record must be owned by a shared_ptr, since its dispatch() calls shared_from_this(). The
  // reference stays valid when the list grows, because the list holds pointers.
  return *myClickArr.emplace_back(std::make_shared<MyClick>(object));
}

MyClick& MyClickManager::recordWithCommonMeido(Object& object) {
  MyClick& click = record(object);
  // Set again at each registration, so a brightness of the object's own has to be given
  // afterwards.
  click.setDownMeido(commonDownMeido);
  return click;
}

void MyClickManager::removeIf(const std::function<bool(const MyClick&)>& goes) {
  // The objects die only once the list is in order again, for their destructors may come back here.
  std::vector<std::shared_ptr<MyClick>> kept, removed;
  // Both lists keep the order of registration, on which searchUpErrorMC() depends.
  for (const auto& click : myClickArr) (goes(*click) ? removed : kept).push_back(click);
  myClickArr = std::move(kept);
  // A record may outlive its removal while it is still dispatching an event. Cancelling its
  // subscription and clearing its handlers keeps it from calling them again.
  for (const auto& click : removed) click->myRemoveEventListener();
}

} // namespace game
