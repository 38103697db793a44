/*
 * Turns frames and finger reports into calls on the display tree. A touch first updates the set of
 * fingers, then, if it is the pointer's, is routed along the chain of objects under it, and last
 * reaches the general touch signal. The chain is remembered between touches, and comparing the old
 * one with the new yields the roll events.
 */
#include "engine/Display.h"

#include "engine/Canvas.h"

namespace engine {

Rect fitInside(const Rect& content, const Rect& frame) {
  const double scale = std::min(frame.width / content.width, frame.height / content.height);
  return Rect::centred(frame.centre(), content.width * scale, content.height * scale);
}

// The tighter side sets the scale and the other gains room: 800 by 600 on a 1920 by 1080 screen
// gives 1.8, so 1066.7 by 600 is visible, from x = -133.3.
Display::Display(double documentWidth, double documentHeight, int screenWidth, int screenHeight) {
  const double scale = std::min(screenWidth / documentWidth, screenHeight / documentHeight);
  visibleArea_ = Rect::centred({documentWidth / 2, documentHeight / 2}, screenWidth / scale, screenHeight / scale);
}

void Display::runFrame() {
  root_->advance(withScripts_);
  onFrame.emit();
  // The list holds owners, so a clip that an earlier script removes still lives until its turn.
  for (const auto& clip : withScripts_) clip->runWaitingScript();
  withScripts_.clear();
}

void Display::touch(const Touch& touch) {
  // If the pointer lifts while another finger stays down, there is no pointer until all fingers
  // are up and a new one lands.
  if (touch.phase == Touch::Phase::Begin && fingers_.empty()) pointerFinger_ = touch.id;
  const bool isPointer = pointerFinger_ == touch.id;
  if (touch.phase == Touch::Phase::End || touch.phase == Touch::Phase::Cancel) {
    fingers_.erase(touch.id);
    if (isPointer) pointerFinger_.reset();
  } else if (touch.phase == Touch::Phase::Begin || fingers_.contains(touch.id))
    fingers_[touch.id] = touch.position;

  // The pointer goes first, so that its handlers can decide who is to follow this very touch.
  if (isPointer) {
    pointerPosition_ = touch.position;
    route(touch.phase);
  }
  onTouch.emit(touch);
}

void Display::cancelTouches() {
  // A copy is walked because touch() erases from the original.
  for (const auto& [id, position] : std::map(fingers_)) touch({Touch::Phase::Cancel, position, id});
}

void Display::route(Touch::Phase phase) {
  // Both chains are fixed, and kept alive, before any handler can change the tree.
  Chain now, before;
  // A cancel leaves the new chain empty: everything under the pointer rolls out and nothing gets a
  // release.
  if (phase != Touch::Phase::Cancel)
    for (DisplayObject* object = hitTest(pointerPosition_); object; object = object->parent())
      now.push_back(object->shared_from_this());
  for (const auto& weak : underPointer_)
    if (auto object = weak.lock()) before.push_back(std::move(object));
  underPointer_.assign(now.begin(), now.end());

  using Type = PointerEvent::Type;
  for (const auto& left : before)
    if (std::ranges::count(now, left) == 0) send(Type::RollOut, *left, *left);
  // Outermost first, the reverse of rolling out.
  for (auto entered = now.rbegin(); entered != now.rend(); ++entered)
    if (std::ranges::count(before, *entered) == 0) send(Type::RollOver, **entered, **entered);

  const Type type = phase == Touch::Phase::Begin ? Type::Press
                    : phase == Touch::Phase::End ? Type::Release
                                                 : Type::Move;
  for (const auto& object : now) send(type, *now.front(), *object);
}

void Display::send(PointerEvent::Type type, DisplayObject& target, DisplayObject& to) const {
  to.onPointer.emit({type, pointerPosition_, &target, &to});
}

void Display::draw(Canvas& canvas, const Rect& viewport) const {
  canvas.expectScale(viewport.width / visibleArea_.width);
  canvas.clipped(PixelRect::nearest(viewport),
                 [&] { root_->draw(canvas, Matrix::fitting(visibleArea_, viewport), {}); });
}

} // namespace engine
