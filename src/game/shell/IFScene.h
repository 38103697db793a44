#pragma once

#include "engine/Clip.h"

namespace game {

/// How scenes name each other. `Main` registers the class that stands behind each name.
enum class SceneClass { TitleScene, StageSelectScene, MainScene };
std::string nameOf(SceneClass sceneClass);

/// What the scene controller asks of a scene. The game's own scenes get most of it from `Scene`.
class IFScene : public engine::Clip {
public:
  using Clip::Clip;

  /// The curtain begins to open. A scene that is replaced while still covered is never started.
  virtual void _start() = 0;
  /// The scene's own per-frame handler.
  virtual void play_loop() = 0;
  /// A switch has been asked for: stop at once. The scene stays in view while the curtain closes.
  virtual void _remove() = 0;
  /// The curtain has closed; the display tree is torn down next.
  virtual void _delete() { traceCall("_delete"); }
  /// Another scene is pushed over this one.
  virtual void _taiki() { traceCall("_taiki"); }
  /// In place of `_start`, when a pop comes back to this one.
  virtual void _fukki() { traceCall("_fukki"); }
  /// The application is suspended, and resumes.
  virtual void _chudan() { traceCall("_chudan"); }
  virtual void _active() { traceCall("_active"); }

  /// For diagnostic lines.
  std::string printedForm() const { return "[object " + symbolName() + "]"; }

protected:
  void traceCall(const std::string& operation) const;
};

} // namespace game
