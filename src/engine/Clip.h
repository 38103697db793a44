#pragma once

#include "engine/ClipData.h"
#include "engine/DisplayObject.h"

namespace engine {

class TextField;

/// A container with a timeline. The frame model that it keeps is set out in docs/architecture.md.
class Clip : public DisplayObject {
public:
  /// An empty container of one frame.
  Clip();
  /// On return the children exist and the script of frame 1 has run.
  explicit Clip(SymbolPtr symbol);
  ~Clip() override;

  Clip* asClip() override { return this; }
  const std::string& symbolName() const { return symbol_->name; }

  // The playhead. Frames count from 1. A jump runs the script of the frame it reaches at once, and a stop there wins.
  int currentFrame() const;
  int totalFrames() const { return symbol_->frames; }
  int frameOf(std::string_view label) const;
  bool at(int frame) const { return currentFrame() == frame; }
  bool at(std::string_view label) const { return at(frameOf(label)); }
  bool atEnd() const { return at(totalFrames()); }
  bool playing() const { return playing_; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void playFrom(int frame) { jump(frame, true); }
  void playFrom(std::string_view label) { jump(frameOf(label), true); }
  void stopAt(int frame) { jump(frame, false); }
  void stopAt(std::string_view label) { jump(frameOf(label), false); }
  void stopAtEnd() { jump(totalFrames(), false); }
  /// A held clip does not advance; all else about it, and its children, goes on.
  void setHeld(bool held) { held_ = held; }
  bool held() const { return held_; }
  /// How far its layers have come since a jump, from 0 to 1, while they glide; also for the followers of such a clip.
  std::optional<double> glideProgress() const;
  /// Puts every layer below this clip where its frame has it.
  void endGlides();

  // Named children, by a path such as "menu1.yesButton". Those from the timeline live as long as this clip does and
  // are found even after they were removed, so references to them are safe to keep.
  Clip& child(std::string_view path) const;
  TextField& textField(std::string_view path) const;
  DisplayObject* find(std::string_view path) const;

  /// Back to front.
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  /// Takes the child from wherever it was and puts it on top.
  void addChild(DisplayObject& child) { addChildAt(child, children_.size()); }
  void addChildAt(DisplayObject& child, size_t index);
  template <class T>
  T& addChild(std::shared_ptr<T> child) {
    addChild(*child);
    return *child;
  }
  void removeChild(DisplayObject& child);
  void removeChildren();
  /// Every clip below this one, at any depth.
  void forEachDescendant(const std::function<void(Clip&)>& visit);

  /// A descendant, hidden or not, that takes presses in place of this clip's pixels and children.
  void setHitArea(DisplayObject* area);
  DisplayObject* hitArea() const { return hitArea_.lock().get(); }
  bool childrenTakeInput() const { return childrenTakeInput_; }
  void setChildrenTakeInput(bool takeInput) { childrenTakeInput_ = takeInput; }
  /// Both switches at once. With input off, presses pass through to what lies beneath.
  void setInput(bool on);
  /// The clip, this one or one inside it, that a press at the display point lands on.
  Clip* hitTest(Point onDisplay);

  /// Moves this and every clip below on by a frame, and lists those that have a script to run.
  void advance(std::vector<std::shared_ptr<Clip>>& withScripts);
  void runWaitingScript();

  Rect localBounds() const override;
  void drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const override;

private:
  bool coversLocal(Point point) const override;
  std::optional<Rect> plainRectangle() const override;

  std::shared_ptr<DisplayObject> instantiate(const Layer& layer) const;
  DisplayObject* findNamed(std::string_view name) const;
  template <class T>
  T& require(std::string_view path, const char* kind) const;
  void jump(int frame, bool thenPlay);
  /// Notes where the layers stand, of this clip and of those that follow its timeline, before a jump to `frame`.
  void noteGlideStart(int frame);
  void run(const Command& command);
  void watch(Clip& animatedChild);
  bool hitAreaCovers(Point onDisplay) const;
  Clip* hitTest(Point onDisplay, Point inParent);

  SymbolPtr symbol_;
  std::vector<std::shared_ptr<DisplayObject>> layers_;
  std::vector<std::shared_ptr<DisplayObject>> children_;
  /// Most of a scene has no playhead of its own; a frame only visits the branches that do.
  std::vector<Clip*> animatedChildren_;
  std::weak_ptr<DisplayObject> hitArea_;
  int frame_ = 1;
  size_t glideStep_ = 0; ///< frames since the last jump, while below the length of the symbol's glide
  bool animated_ = false;
  bool playing_ = true;
  bool held_ = false;
  bool scriptWaiting_ = false;
  bool childrenTakeInput_ = true;
};

} // namespace engine
