#include "game/play/DragLook.h"

#include "game/play/Parking.h"

namespace game {
namespace {

/// The size that the shadow and the glow are drawn at.
constexpr double drawnSize = 100;
/// The glow reaches a little beyond the drop box, so that the box itself lies inside the light.
constexpr double glowReach = 1.15;
/// How far below the held item its shadow lies on the picture.
constexpr double shadowDrop = 10;

} // namespace

DragLook::DragLook(engine::Clip& screen)
    : lift_(screen.child("dragLift")), shadow_(lift_.child("shadow")), beam_(lift_.child("beam")),
      halo_(lift_.child("halo")), glowHolder_(screen.child("placeGlowHolder")), glow_(glowHolder_.child("placeGlow")) {
  for (engine::Clip* clip : {&lift_, &glowHolder_}) clip->setInput(false);
  park(lift_);
  park(glow_);
}

void DragLook::follow(const engine::DisplayObject& ghost) {
  const engine::Rect item = ghost.boundsInParent();
  lift_.moveTo(ghost.position());
  lift_.show();
  // The ghost's origin is where the drop is judged; its bottom edge is where the finger's hold begins.
  const double bottom = item.bottom() - ghost.y(), size = std::max(item.width, item.height) / drawnSize;
  beam_.setY(bottom);
  shadow_.setY(bottom + shadowDrop);
  shadow_.setScale(0.8 * size, 0.8 * size);
  halo_.setScale(0.75 * size, 0.75 * size);
}

void DragLook::answer(const engine::DisplayObject* dropBox) {
  if (dropBox == lit_) return;
  lit_ = dropBox;
  if (!dropBox) return park(glow_);
  const engine::Rect box = dropBox->displayBounds();
  glow_.moveTo(glowHolder_.toDisplay().inverted()(box.centre()));
  glow_.setScale(box.width * glowReach / drawnSize, box.height * glowReach / drawnSize);
  glow_.show();
  glow_.playFrom(1);
}

void DragLook::end() {
  park(lift_);
  answer(nullptr);
}

} // namespace game
