#pragma once

#include "game/common/Machine.h"
#include "game/play/StageScreen.h"

#include <functional>

namespace game {

using engine::Clip;
using engine::Point;

/// A place: the root clip of its picture, the protocol by which the stage screen drives it, and the verbs that all
/// stages share. docs/stages.md tells how to make one.
class StageBase : public Clip {
public:
  static constexpr int maxTargets = 8;

  /// Leaves only the clickable clips taking input, so that no scenery can swallow a tap, and then calls `setUp`.
  virtual void _start(StageScreen& screen);
  /// Every frame; calls `step` unless the stage is paused.
  virtual void _loop();
  /// A press on the clickable clip `no`.
  virtual void mcDown(int /*no*/, Point /*point*/) {}
  /// Holds and releases every clip of the stage: what was playing plays on afterwards, and what stood still stays.
  virtual void stopMC() { holdClips(true); }
  virtual void playMC() { holdClips(false); }

  // Where an item may be dropped now, if anywhere: a clip with a `dummy`. `getTarget` answers the item's first
  // place in the stage's places, `getTarget2` its second, and so on, while that place is open.
  virtual Clip* getTarget(int itemNo) { return openPlace(itemNo, 0); }
  virtual Clip* getTarget2(int itemNo) { return openPlace(itemNo, 1); }
  virtual Clip* getTarget3(int itemNo) { return openPlace(itemNo, 2); }
  virtual Clip* getTarget4(int itemNo) { return openPlace(itemNo, 3); }
  virtual Clip* getTarget5(int itemNo) { return openPlace(itemNo, 4); }
  virtual Clip* getTarget6(int itemNo) { return openPlace(itemNo, 5); }
  virtual Clip* getTarget7(int itemNo) { return openPlace(itemNo, 6); }
  virtual Clip* getTarget8(int itemNo) { return openPlace(itemNo, 7); }

  // The item was dropped on the target of the same number: what that place does, and then the slot is freed.
  virtual void next(int itemNo, int slot) { dropOnPlace(itemNo, 0, slot); }
  virtual void next2(int itemNo, int slot) { dropOnPlace(itemNo, 1, slot); }
  virtual void next3(int itemNo, int slot) { dropOnPlace(itemNo, 2, slot); }
  virtual void next4(int itemNo, int slot) { dropOnPlace(itemNo, 3, slot); }
  virtual void next5(int itemNo, int slot) { dropOnPlace(itemNo, 4, slot); }
  virtual void next6(int itemNo, int slot) { dropOnPlace(itemNo, 5, slot); }
  virtual void next7(int itemNo, int slot) { dropOnPlace(itemNo, 6, slot); }
  virtual void next8(int itemNo, int slot) { dropOnPlace(itemNo, 7, slot); }

  /// The answers of `getTarget` to `getTarget8`.
  std::array<Clip*, maxTargets> targetsOf(int itemNo);
  /// Calls the `next` that belongs to that entry of `targetsOf`.
  void dropOn(size_t target, int itemNo, int slot);

protected:
  /// `symbol` names the stage's clip, and `firstItem` is the item that `mc1` gives.
  StageBase(StageScreen& screen, const std::string& symbol, int firstItem);

  virtual void setUp() {}
  /// One step of every actor, in a fixed order.
  virtual void step() {}

  StageScreen& screen() const { return *screen_; }
  /// The item that the clickable clip `no` gives, and the other way round.
  int itemOf(int no) const { return no + firstItem_ - 1; }
  Clip& clipOf(int itemNo) const { return mc(itemNo - firstItem_ + 1); }
  Clip& mc(int no) const { return child("mc" + std::to_string(no)); }
  /// Whether that item has been picked out of the scene.
  bool taken(int itemNo) const { return !clipOf(itemNo).visible(); }

  /// Puts the item into the box and takes its clip out of the scene. False, with nothing changed, if the box is full.
  bool pick(int itemNo, Point point);
  /// The same, but the clip stays in view and merely takes no more taps.
  bool pickAndLeaveClip(int itemNo, Point point);
  /// A switch that an actor waits for: sends the actor on, and takes no more taps until its input is switched on again.
  template <class State>
  static void pressSwitch(Clip& clip, Machine<State>& actor, State waiting) {
    if (!actor.is(waiting)) return;
    actor.advanceFrom(waiting);
    clip.setInput(false);
  }

  /// One of the stage's places, stated once in its constructor: an item goes on `clip`, which has a `dummy`.
  class Place {
  public:
    /// The place takes the item only while `open` answers true.
    Place& openWhile(std::function<bool()> open) {
      open_ = std::move(open);
      return *this;
    }

  private:
    friend StageBase;
    Place(int item, Clip& clip, std::function<void()> drop) : item_(item), clip_(&clip), drop_(std::move(drop)) {}

    int item_;
    Clip* clip_;
    std::function<void()> drop_;
    std::function<bool()> open_;
  };
  /// States that the item goes on that clip, and what a drop there does: by default `placeItem`. A second place
  /// for the same item is its `getTarget2`, and so on.
  Place& placeFor(int item, Clip& clip, std::function<void()> drop = {});

  // A place shows its item on its last frame. Each of these gives the Good with the item that completes the picture.
  void placeItem(Clip& place) { placeItem(place, place); }
  void placeItem(Clip& place, const Clip& anchor);
  void placeOneOfPair(Clip& place, const Clip& other) { placeOneOfPair(place, other, place); }
  void placeOneOfPair(Clip& place, const Clip& other, const Clip& anchor);
  void placeOneOfSet(Clip& place, int& placed, int all);
  /// For a place that shows one more item on each frame.
  void addOneTo(Clip& place) { addOneTo(place, place); }
  void addOneTo(Clip& place, const Clip& anchor);
  void consume(int slot) { screen_->emptySlot(slot); }

  /// Lets the clip stand at that stop for a second, then plays it on and answers true.
  template <class State>
  static bool playOnAfterRest(Clip& clip, auto stop, Machine<State>& actor) {
    if (!clip.at(stop) || !actor.waited(24)) return false;
    clip.playFrom(clip.currentFrame() + 1);
    return true;
  }
  /// One of the five repairs is done. The Good shows at the anchor's `dummy2` if it has one, else at its origin.
  void good(const Clip& anchor);
  void playSE(std::string_view name) { screen_->playSE(name); }

private:
  void holdClips(bool held);
  Clip* openPlace(int itemNo, int nth);
  void dropOnPlace(int itemNo, int nth, int slot);
  Place* findPlace(int itemNo, int nth);

  StageScreen* screen_;
  int firstItem_;
  std::vector<Place> places_;
};

} // namespace game
