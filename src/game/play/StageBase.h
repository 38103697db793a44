#pragma once

#include "game/common/Machine.h"
#include "game/play/StageScreen.h"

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

  // Where an item may be dropped now, if anywhere: a clip with a `dummy`. Few items have more than one place.
  virtual Clip* getTarget(int /*itemNo*/) { return nullptr; }
  virtual Clip* getTarget2(int) { return nullptr; }
  virtual Clip* getTarget3(int) { return nullptr; }
  virtual Clip* getTarget4(int) { return nullptr; }
  virtual Clip* getTarget5(int) { return nullptr; }
  virtual Clip* getTarget6(int) { return nullptr; }
  virtual Clip* getTarget7(int) { return nullptr; }
  virtual Clip* getTarget8(int) { return nullptr; }

  // The item was dropped on the target of the same number. Accepting it includes `consume`.
  virtual void next(int /*itemNo*/, int /*slot*/) {}
  virtual void next2(int, int) {}
  virtual void next3(int, int) {}
  virtual void next4(int, int) {}
  virtual void next5(int, int) {}
  virtual void next6(int, int) {}
  virtual void next7(int, int) {}
  virtual void next8(int, int) {}

  /// The answers of `getTarget` to `getTarget8`.
  std::array<Clip*, maxTargets> targetsOf(int itemNo);
  /// Calls the `next` that belongs to that entry of `targetsOf`.
  void dropOn(size_t target, int itemNo, int slot);

protected:
  /// `tableNo` is the stage's place in the item table, which gives each stage a block of ids.
  StageBase(std::string_view symbol, int tableNo);

  virtual void setUp() {}
  /// One step of every actor, in a fixed order.
  virtual void step() {}

  StageScreen& screen() const { return *screen_; }
  /// The item that the clickable clip `no` gives, and the other way round.
  int itemOf(int no) const { return no + itemOffset_; }
  Clip& clipOf(int itemNo) const { return mc(itemNo - itemOffset_); }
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
    actor.advance();
    clip.setInput(false);
  }

  // A place shows its item on its last frame. Each of these gives the Good with the item that completes the picture.
  void placeItem(Clip& place) { placeItem(place, place); }
  void placeItem(Clip& place, const Clip& anchor);
  void placeOneOfPair(Clip& place, const Clip& other, const Clip& anchor);
  void placeOneOfSet(Clip& place, int& placed, int all);
  /// For a place that shows one more item on each frame.
  void addOneTo(Clip& place, const Clip& anchor);
  void consume(int slot) { screen_->emptySlot(slot); }

  /// Lets the clip stand at that stop for a second, then plays it on and answers true.
  static bool playOnAfterRest(Clip& clip, auto stop, FrameCounter& counter) {
    if (!clip.at(stop) || !counter.reaches(24)) return false;
    clip.playFrom(clip.currentFrame() + 1);
    return true;
  }
  void good(const Clip& anchor) { screen_->goodAnimation(anchor); }
  static void playSE(const std::string& name);

private:
  void holdClips(bool held);

  StageScreen* screen_ = nullptr;
  int itemOffset_;
};

} // namespace game
