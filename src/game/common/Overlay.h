#pragma once

#include "engine/Clip.h"

#include <functional>
#include <initializer_list>

namespace game {

using engine::Clip;

enum OverlayStat { OVERLAY_STAT_CLOSED, OVERLAY_STAT_OPEN };

/// A dialog or a result screen: wraps a clip of its owner's layout, which stays hidden until it is opened.
/// Its buttons only write `onButtonFlg`. The owner polls once a frame and acts, so that no closing and no scene
/// switch starts inside an input handler.
class Overlay {
public:
  static constexpr int noButtonFlag = 0;

  explicit Overlay(Clip& clip) : clip(clip) {}
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  virtual ~Overlay() = default;

  /// One frame of an open overlay.
  virtual void _loop() = 0;

  bool isOpen() const { return stat == OVERLAY_STAT_OPEN; }
  /// The owner's step: runs `_loop` if the overlay is open, and takes the flag that was written since the last poll.
  int poll() {
    if (!isOpen()) return noButtonFlag;
    _loop();
    return std::exchange(onButtonFlg, noButtonFlag);
  }

  Clip& clip;
  OverlayStat stat = OVERLAY_STAT_CLOSED;
  int onButtonFlg = noButtonFlag;

protected:
  using Buttons = std::initializer_list<std::reference_wrapper<Clip>>;

  // The frames of `ui.appearing`.
  static constexpr int buttonWaitFrame = 2;
  static constexpr int buttonReadyFrame = 11;
  static constexpr double parkedX = 3000;

  void open() {
    clip.setX(0);
    clip.show();
    stat = OVERLAY_STAT_OPEN;
  }

  static void playSE(std::string_view name);
  /// Registers a button that keeps its look while pressed. Its taps do nothing once this overlay is gone.
  void addButton(Clip& button, std::function<void()> onTap);
  /// The same, for one that only writes `onButtonFlg`.
  void addFlagButton(Clip& button, int flag);
  static void enable(Buttons buttons, bool enabled);
  /// Out of sight and disabled, until they are brought in.
  static void holdBack(Buttons buttons);
  /// For every poll while a dialog rests: starts buttons that were held back, and enables them once they are in.
  static void stepButtonIntro(Buttons buttons);

  engine::Lifetime lifetime;
};

/// An overlay made from `ui.dialog`: it plays an intro, rests, and closes itself at the end of its outro.
class Dialog : public Overlay {
public:
  struct Frames {
    int rest = 19;
    int outro = 20;
  };

  explicit Dialog(Clip& clip) : Dialog(clip, Frames{}) {}
  Dialog(Clip& clip, Frames frames) : Overlay(clip), frames_(frames) {}

  void playOutro() { clip.playFrom(frames_.outro); }

protected:
  static constexpr int introFrame = 3;

  void playIntro() {
    open();
    clip.playFrom(introFrame);
  }
  bool resting() const { return clip.at(frames_.rest); }
  bool leaving() const { return clip.currentFrame() > frames_.rest; }
  /// Parks the dialog and marks it closed if its outro has ended; true if so.
  bool closeAtEnd() {
    if (!clip.atEnd()) return false;
    clip.setX(parkedX);
    clip.hide();
    stat = OVERLAY_STAT_CLOSED;
    return true;
  }

private:
  Frames frames_;
};

} // namespace game
