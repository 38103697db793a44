/*
 * Settles where an object stands, how it fades and whether it shows, by laying what code has set
 * over what the clip's timeline says, and draws it accordingly. Moving, scaling and turning go
 * through placed(); readers and draw() go through pose(), worked out afresh at each call. A mask
 * and its user point at each other without owning, and setMask() and the destructor keep the two
 * pointers in step.
 */
#include "engine/DisplayObject.h"

#include "engine/Canvas.h"
#include "engine/Clip.h"

namespace engine {

DisplayObject::~DisplayObject() {
  setMask(nullptr);
  if (masked_) masked_->setMask(nullptr);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

Pose DisplayObject::timelinePose() const {
  const Pose& keyed = layer_->poseAt(timeline_->currentFrame());
  const auto progress = timeline_->glideProgress();
  if (!progress) return keyed;
  // What the new frame shows or hides, it does at once.
  Pose between = keyed;
  // Coming from x = 100 with 200 keyed, a progress of 0.25 gives 125.
  for (const auto property : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
    between.*property = std::lerp(glidesFrom_.*property, keyed.*property, *progress);
  return between;
}

Pose DisplayObject::pose() const {
  Pose pose = pose_;
  if (timeline_) {
    const Pose keyed = timelinePose();
    if (!placedByCode_) pose = keyed;
    // These two stay the timeline's even after code has placed the object; only setAlpha()
    // overrides the fade.
    pose.alpha = keyed.alpha;
    pose.shown = keyed.shown;
  }
  if (alpha_) pose.alpha = *alpha_;
  return pose;
}

// Copies the current pose before the timeline lets go, so that setting x alone leaves y, scale and
// rotation as they were at that moment.
Pose& DisplayObject::placed() {
  pose_ = pose();
  placedByCode_ = true;
  return pose_;
}

void DisplayObject::moveTo(Point position) {
  setX(position.x);
  setY(position.y);
}

void DisplayObject::setScale(double x, double y) {
  placed().scaleX = x;
  placed().scaleY = y;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
  colorTransform_ = transform == ColorTransform{} ? nullptr : std::make_unique<ColorTransform>(transform);
}

Matrix DisplayObject::toDisplay() const { return parent_ ? parent_->toDisplay() * pose().matrix() : pose().matrix(); }

void DisplayObject::setMask(DisplayObject* mask) {
  if (mask_) mask_->masked_ = nullptr;
  // A mask in use elsewhere must be unlinked there, or its former user would go on pointing at it.
  if (mask && mask->masked_) mask->masked_->mask_ = nullptr;
  mask_ = mask;
  if (mask_) mask_->masked_ = this;
}

bool DisplayObject::appears() const { return visible_ && !madeAsMask_ && !masked_ && pose().shown; }

void DisplayObject::draw(Canvas& canvas, const Matrix& parentToCanvas, const ColorTransform& parentColor) const {
  if (!appears()) return;
  const Pose now = pose();
  ColorTransform color = colorTransform_ ? parentColor * *colorTransform_ : parentColor;
  // Capped, since an alpha of 2 under a parent at 0.5 would otherwise undo the parent's fade.
  color.alpha *= std::min(now.alpha, 1.0);
  if (color.alpha <= 0) return;

  const Matrix toCanvas = parentToCanvas * now.matrix();
  if (!mask_) return drawContent(canvas, toCanvas, color);
  if (toCanvas.determinant() == 0) return;

  const auto paint = [&] { drawContent(canvas, toCanvas, color); };
  // A sibling mask shares the parent's map. Any other is reached through display points, which
  // takes an inverse that a flattened object lacks.
  const Matrix maskToCanvas = mask_->parent_ == parent_ ? parentToCanvas * mask_->pose().matrix()
                                                        : toCanvas * toDisplay().inverted() * mask_->toDisplay();
  // A rectangle stays one only under an upright map; a turned one goes through masked() below.
  if (const auto rectangle = mask_->plainRectangle(); rectangle && maskToCanvas.upright())
    return canvas.clipped(PixelRect::nearest(maskToCanvas(*rectangle)), paint);

  const Rect overlap = maskToCanvas(mask_->localBounds()).intersected(toCanvas(localBounds()));
  if (!overlap.empty())
    canvas.masked(PixelRect::around(overlap), paint, [&] { mask_->drawContent(canvas, maskToCanvas, {}); });
}

} // namespace engine
