#pragma once

#include "engine/Geometry.h"
#include "engine/Signal.h"

#include <optional>
#include <string>

namespace engine {

class Canvas;
class Clip;
class DisplayObject;
struct Layer;

struct PointerEvent {
  /// Press, release and move reach the object that was hit and then its ancestors, nearest first.
  /// Roll-out and roll-over reach each object that the pointer leaves or enters, its children counted as part of it.
  enum class Type { Press, Release, Move, RollOut, RollOver };

  Type type;
  Point position;               ///< in display points
  DisplayObject* target;        ///< what was hit
  DisplayObject* currentTarget; ///< whose handler this is
};

/// A node of the display tree. Always owned by a `std::shared_ptr`.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Clip* parent() const { return parent_; }
  /// Whether this is `ancestor` or lies anywhere inside it.
  bool isWithin(const DisplayObject& ancestor) const;
  void removeFromParent();
  virtual Clip* asClip() { return nullptr; }

  // The timeline moves a child until code places it, and fades it until code sets its alpha.
  Pose pose() const;
  Point position() const { return {x(), y()}; }
  double x() const { return pose().x; }
  double y() const { return pose().y; }
  double scaleX() const { return pose().scaleX; }
  double scaleY() const { return pose().scaleY; }
  double rotation() const { return pose().rotation; }
  double alpha() const { return pose().alpha; }
  void moveTo(Point position);
  void setX(double x) { placed().x = x; }
  void setY(double y) { placed().y = y; }
  void setScale(double x, double y);
  void setRotation(double degrees) { placed().rotation = degrees; }
  void setAlpha(double alpha) { alpha_ = alpha; }

  /// The switch that code sets; the timeline has its own, `pose().shown`.
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }

  ColorTransform colorTransform() const { return colorTransform_ ? *colorTransform_ : ColorTransform{}; }
  void setColorTransform(const ColorTransform& transform);

  // Sizes count hidden things too, but not children that the timeline leaves out on this frame.
  virtual Rect localBounds() const = 0;
  Rect boundsInParent() const { return pose().matrix()(localBounds()); }
  Rect displayBounds() const { return toDisplay()(localBounds()); }
  double width() const { return boundsInParent().width; }
  double height() const { return boundsInParent().height; }
  /// From this object's own coordinates to display points.
  Matrix toDisplay() const;
  Point displayPosition() const { return toDisplay()(Point{}); }
  /// Whether the display point lies on this object's pixels, hidden or not.
  bool covers(Point onDisplay) const { return coversLocal(toDisplay().inverted()(onDisplay)); }

  /// A mask serves one object at a time: setting it here takes it from where it was. While in use it is not drawn.
  void setMask(DisplayObject* mask);
  DisplayObject* mask() const { return mask_; }

  /// Whether this object itself can be the target of the pointer.
  bool takesInput() const { return takesInput_; }
  void setTakesInput(bool takesInput) { takesInput_ = takesInput; }
  Signal<const PointerEvent&> onPointer;

  /// Draws this as its parent would.
  void draw(Canvas& canvas, const Matrix& parentToCanvas, const ColorTransform& parentColor) const;
  /// Draws what is inside, whatever this object's own pose, visibility and mask.
  virtual void drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const = 0;

protected:
  virtual bool coversLocal(Point point) const = 0;
  /// The rectangle that this is, if it is nothing more; such a mask needs no scratch picture.
  virtual std::optional<Rect> plainRectangle() const { return std::nullopt; }

private:
  friend class Clip;
  Pose& placed();
  /// Where the timeline puts it now, on the way there if its clip is gliding.
  Pose timelinePose() const;
  bool appears() const;
  bool maskAdmits(Point onDisplay) const { return !mask_ || mask_->covers(onDisplay); }

  std::string name_;
  Clip* parent_ = nullptr;
  const Clip* timeline_ = nullptr; ///< the clip whose layer this is
  const Layer* layer_ = nullptr;
  Pose pose_;
  Pose glidesFrom_; ///< where it stood when its clip last jumped, if that clip glides
  std::optional<double> alpha_;
  std::unique_ptr<ColorTransform> colorTransform_;
  DisplayObject* mask_ = nullptr;
  DisplayObject* masked_ = nullptr;
  bool placedByCode_ = false;
  bool madeAsMask_ = false;
  bool visible_ = true;
  bool takesInput_ = true;
};

} // namespace engine
