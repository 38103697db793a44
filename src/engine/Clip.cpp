/*
 * Runs a tree of timelines: it builds a symbol's layers into display objects, moves playheads,
 * runs frame scripts and finds what a press lands on. layers_ keeps what the timeline made for as
 * long as the clip lives, children_ holds what is attached now, in drawing order, and
 * animatedChildren_ points at those of them that advance must visit. A frame step only lists the
 * clips whose scripts are due, for runWaitingScript to run afterwards, whereas a jump runs its
 * script at once. Followers derive their frame from the clip whose timeline made them.
 */
#include "engine/Clip.h"

#include "engine/Bitmap.h"
#include "engine/Line.h"
#include "engine/TextField.h"

#include <cassert>
#include <stdexcept>

namespace engine {
namespace {

SymbolPtr emptySymbol() {
  static const Symbol empty;
  return {SymbolPtr(), &empty};
}

} // namespace

Clip::Clip() : symbol_(emptySymbol()) {}

Clip::Clip(SymbolPtr symbol)
    : symbol_(std::move(symbol)), glideStep_(symbol_->glide.size()), animated_(symbol_->frames > 1) {
  for (const Layer& layer : symbol_->layers) {
    const auto& child = layers_.emplace_back(instantiate(layer));
    child->name_ = layer.name;
    child->timeline_ = this;
    child->layer_ = &layer;
    child->madeAsMask_ = layer.isMask;
    addChild(*child);
  }
  // Masks wait for a second pass, as a layer may name one that comes after it. The script runs
  // last, since its commands look children up by name.
  for (const auto& child : layers_)
    if (child->layer_->mask >= 0) child->setMask(layers_[size_t(child->layer_->mask)].get());
  scriptWaiting_ = true;
  runWaitingScript();
}

Clip::~Clip() {
  // Whoever still holds a child keeps it as it stands.
  for (const auto& child : layers_) {
    child->pose_ = child->pose();
    child->timeline_ = nullptr;
    child->layer_ = nullptr;
  }
  for (const auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Clip::instantiate(const Layer& layer) const {
  const ClipSet& set = *symbol_->set;
  switch (layer.kind) {
  case Layer::Kind::Drawing: {
    const Drawing& drawing = set.drawings[size_t(layer.content)];
    return std::make_shared<Bitmap>(set.pages[size_t(drawing.page)], drawing.source, drawing.bounds);
  }
  case Layer::Kind::Box:
    return std::make_shared<Box>(layer.box, layer.color);
  case Layer::Kind::Text:
    return std::make_shared<TextField>(set.typeface, layer.style, layer.box, layer.text);
  case Layer::Kind::Line:
    return std::make_shared<Line>(layer.line);
  case Layer::Kind::Clip:
    break;
  }
  auto clip = std::make_shared<Clip>(SymbolPtr(symbol_, &set.symbols[size_t(layer.content)]));
  // A follower's frame comes from timeline_, so its own playhead stays still, and advance need
  // visit it only for animated children inside.
  if (layer.followsFrom != 0) {
    clip->playing_ = false;
    clip->animated_ = !clip->animatedChildren_.empty();
  }
  return clip;
}

// followsFrom is the timeline frame at which a follower shows its frame 1. With followsFrom 3 and
// 4 frames, timeline frame 5 gives 2 % 4 + 1 = 3, frame 7 wraps round to 1, and frames before 3
// stay at 1.
int Clip::currentFrame() const {
  if (!timeline_ || layer_->followsFrom == 0) return frame_;
  return std::max(timeline_->currentFrame() - layer_->followsFrom, 0) % totalFrames() + 1;
}

int Clip::frameOf(std::string_view label) const {
  const auto found = symbol_->labels.find(label);
  if (found == symbol_->labels.end())
    throw std::runtime_error("clip '" + symbolName() + "' has no label '" + std::string(label) + "'");
  return found->second;
}

// A jump to the present frame changes only playing_: no glide starts and no script runs. Otherwise
// playing_ is set before the script, which may overrule it, and the glide's starting poses are
// noted before frame_ moves on.
void Clip::jump(int frame, bool thenPlay) {
  playing_ = thenPlay;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_) return;
  if (!symbol_->glide.empty()) {
    noteGlideStart(frame);
    glideStep_ = 0;
  }
  frame_ = frame;
  scriptWaiting_ = true;
  runWaitingScript();
}

// With three entries in glide, step 0 gives 0, steps 1 and 2 give glide[0] and glide[1], and at
// step 3 the clip's own glide is over.
std::optional<double> Clip::glideProgress() const {
  if (glideStep_ < symbol_->glide.size()) return glideStep_ == 0 ? 0 : symbol_->glide[glideStep_ - 1];
  if (timeline_ && layer_->followsFrom != 0) return timeline_->glideProgress();
  return std::nullopt;
}

void Clip::noteGlideStart(int frame) {
  for (const auto& layer : layers_) {
    Pose& from = layer->glidesFrom_ = layer->timelinePose();
    const Pose& to = layer->layer_->poseAt(frame);
    // A layer that only now appears starts at an offset from its goal: goal x 100 and arrival x
    // -20 start it at 80. Scale and alpha are multiplied instead.
    if (!layer->layer_->arrival.empty() && to.shown && !from.shown) {
      const Pose& arrival = layer->layer_->arrival.front();
      from = {to.x + arrival.x,
              to.y + arrival.y,
              to.scaleX * arrival.scaleX,
              to.scaleY * arrival.scaleY,
              to.rotation + arrival.rotation,
              to.alpha * arrival.alpha,
              true};
    }
    // The jump itself does not reach followers, so they are told the frame that currentFrame will
    // derive for them after it.
    if (Clip* follower = layer->asClip(); follower && layer->layer_->followsFrom != 0)
      follower->noteGlideStart(std::max(frame - layer->layer_->followsFrom, 0) % follower->totalFrames() + 1);
  }
}

void Clip::endGlides() {
  glideStep_ = symbol_->glide.size();
  for (const auto& child : children_)
    if (Clip* clip = child->asClip()) clip->endGlides();
}

// A stopped clip still finishes its glide; a held one halts both. The playhead wraps, so frame 1
// comes after 10 of 10. Scripts are only listed, because one that ran here could change the
// animatedChildren_ being walked.
void Clip::advance(std::vector<std::shared_ptr<Clip>>& withScripts) {
  if (!held_ && glideStep_ < symbol_->glide.size()) ++glideStep_;
  if (playing_ && !held_ && totalFrames() > 1) {
    frame_ = frame_ % totalFrames() + 1;
    scriptWaiting_ = symbol_->scripts.contains(frame_);
    if (scriptWaiting_) withScripts.push_back(std::static_pointer_cast<Clip>(shared_from_this()));
  }
  for (Clip* child : animatedChildren_) child->advance(withScripts);
}

void Clip::runWaitingScript() {
  // Cleared first, so that a clip listed by advance does not run its script again if a jump has
  // run one in the meantime.
  if (!std::exchange(scriptWaiting_, false)) return;
  const auto script = symbol_->scripts.find(frame_);
  if (script == symbol_->scripts.end()) return;
  const auto alive = weak_from_this().lock(); // a script may remove its own clip
  for (const Command& command : script->second) run(command);
}

void Clip::run(const Command& command) {
  DisplayObject& target = command.target.empty() ? *this : require<DisplayObject>(command.target, "child");
  switch (command.verb) {
  case Command::Verb::Play:
  case Command::Verb::Stop: {
    Clip& clip = *target.asClip();
    return clip.jump(command.frame != 0 ? command.frame : clip.frame_, command.verb == Command::Verb::Play);
  }
  case Command::Verb::Show:
    return target.show();
  case Command::Verb::Hide:
    return target.hide();
  case Command::Verb::HitArea:
    target.hide();
    return setHitArea(&target);
  case Command::Verb::Remove:
    return target.removeFromParent();
  case Command::Verb::MoveTo:
    return target.moveTo(command.position);
  }
}

// The timeline's own layers win over added children of the same name, and count even while
// detached. Groups are searched last, as though their contents were this clip's own.
DisplayObject* Clip::findNamed(std::string_view name) const {
  for (const auto* objects : {&layers_, &children_})
    for (const auto& object : *objects)
      if (object->name_ == name) return object.get();
  for (const auto& object : layers_)
    if (object->layer_->isGroup)
      if (DisplayObject* found = object->asClip()->findNamed(name)) return found;
  return nullptr;
}

DisplayObject* Clip::find(std::string_view path) const {
  const size_t dot = path.find('.');
  DisplayObject* first = path.empty() || dot == 0 ? nullptr : findNamed(path.substr(0, dot));
  if (!first || dot == path.npos) return first;
  return first->asClip() ? first->asClip()->find(path.substr(dot + 1)) : nullptr;
}

template <class T>
T& Clip::require(std::string_view path, const char* kind) const {
  if (auto* found = dynamic_cast<T*>(find(path))) return *found;
  throw std::runtime_error("clip '" + symbolName() + "' has no " + kind + " '" + std::string(path) + "'");
}

Clip& Clip::child(std::string_view path) const { return require<Clip>(path, "child"); }

TextField& Clip::textField(std::string_view path) const { return require<TextField>(path, "text field"); }

void Clip::addChildAt(DisplayObject& child, size_t index) {
  assert(!isWithin(child));
  auto owned = child.shared_from_this();
  child.removeFromParent();
  // The index counts after the removal: putting A on top of A, B, C asks for 3, which is cut to 2
  // and gives B, C, A.
  children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), std::move(owned));
  child.parent_ = this;
  if (Clip* clip = child.asClip(); clip && clip->animated_) watch(*clip);
}

// An animated clip stands in its parent's animatedChildren_, and so on up to the root. The climb
// can stop at the first clip that was animated already, since its parent lists it.
void Clip::watch(Clip& animatedChild) {
  animatedChildren_.push_back(&animatedChild);
  if (!std::exchange(animated_, true) && parent_) parent_->watch(*this);
}

void Clip::removeChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  const auto alive = child.shared_from_this(); // its destructor must find the lists in order
  child.parent_ = nullptr;
  std::erase(animatedChildren_, child.asClip());
  std::erase(children_, alive);
}

void Clip::removeChildren() {
  while (!children_.empty()) removeChild(*children_.back());
}

void Clip::forEachDescendant(const std::function<void(Clip&)>& visit) {
  // Walks a copy, so that visit may add or remove children; the copy also keeps them alive
  // meanwhile.
  for (const auto& child : std::vector(children_))
    if (Clip* clip = child->asClip()) {
      visit(*clip);
      clip->forEachDescendant(visit);
    }
}

// Held weakly: once the area is destroyed, hitTest goes back to the clip's children.
void Clip::setHitArea(DisplayObject* area) { hitArea_ = area ? area->shared_from_this() : nullptr; }

void Clip::setInput(bool on) {
  setTakesInput(on);
  setChildrenTakeInput(on);
}

Clip* Clip::hitTest(Point onDisplay) {
  return hitTest(onDisplay, parent_ ? parent_->toDisplay().inverted()(onDisplay) : onDisplay);
}

Clip* Clip::hitTest(Point onDisplay, Point inParent) {
  if ((!takesInput() && !childrenTakeInput_) || !appears() || !maskAdmits(onDisplay)) return nullptr;
  if (hitArea()) return takesInput() && hitAreaCovers(onDisplay) ? this : nullptr;

  const Point local = pose().matrix().inverted()(inParent);
  if (!childrenTakeInput_) return coversLocal(local) ? this : nullptr;
  // Front to back, so the topmost hit wins. A child that is no clip cannot be a target itself, so
  // a press on it counts for this clip.
  for (auto next = children_.rbegin(); next != children_.rend(); ++next) {
    DisplayObject& child = **next;
    if (Clip* clip = child.asClip()) {
      // A group is part of this clip's own picture, so it is no target when this clip is none.
      Clip* hit = clip->hitTest(onDisplay, local);
      if (hit && (hit != clip || takesInput() || !clip->layer_ || !clip->layer_->isGroup)) return hit;
    } else if (takesInput() && child.takesInput() && child.appears() && child.maskAdmits(onDisplay) &&
               child.coversLocal(child.pose().matrix().inverted()(local)))
      return this;
  }
  return nullptr;
}

// Asks pose().shown rather than appears(), so that an area hidden by the HitArea command still
// takes presses. The caller must have checked that there is an area.
bool Clip::hitAreaCovers(Point onDisplay) const {
  // What the timeline leaves out is not there to be pressed.
  for (const DisplayObject* part = hitArea(); part && part != this; part = part->parent_)
    if (!part->pose().shown) return false;
  return hitArea()->covers(onDisplay);
}

bool Clip::coversLocal(Point point) const {
  return std::ranges::any_of(children_, [&](const auto& child) {
    return child->appears() && child->coversLocal(child->pose().matrix().inverted()(point)) &&
           (!child->mask_ || child->maskAdmits(toDisplay()(point)));
  });
}

std::optional<Rect> Clip::plainRectangle() const {
  // Nested clips pass the question on, so a single Box inside several clips still counts while
  // each placement is upright. A second child, even a hidden one, rules it out.
  if (children_.size() != 1 || !children_[0]->appears()) return std::nullopt;
  const Matrix placement = children_[0]->pose().matrix();
  const auto rectangle = children_[0]->plainRectangle();
  return rectangle && placement.upright() ? std::optional(placement(*rectangle)) : std::nullopt;
}

Rect Clip::localBounds() const {
  Rect bounds;
  for (const auto& child : children_)
    if (child->pose().shown) bounds = bounds.united(child->boundsInParent());
  return bounds;
}

void Clip::drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const {
  for (const auto& child : children_) child->draw(canvas, toCanvas, color);
}

} // namespace engine
