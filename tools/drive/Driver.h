#pragma once

#include "desktop/Host.h"
#include "desktop/Window.h"
#include "drive/TestDevice.h"

namespace game {
class MainScene;
class StageBase;
} // namespace game

namespace drive {

struct Options {
  std::filesystem::path storage = {}; ///< empty for a fresh save that ends with the run
  platform::Settings settings = {};
  platform::DeviceFacts device = {};
  std::uint64_t seed = 1;
  std::filesystem::path assets = {}; ///< empty for those beside the program
  std::optional<std::uint64_t> freeSpace = {};
  desktop::Host::ChangeServices services = {}; ///< to replace or remove native modules and the like
};

/// Where the game stands. Without a running stage, only `scene`, `overlays` and `suspended` say anything.
struct State {
  std::optional<std::string> scene; ///< none during the splash and a switch
  std::optional<int> stage;
  int stars = 0;
  std::array<int, 5> slots{}; ///< item ids; 0 for a free slot
  bool paused = false;
  std::vector<std::string> overlays;
  bool suspended = false;
  int tutorialEvent = 0;
};

/// Plays the real game without a window, on a clock of its own, through real pointer events.
/// What cannot be done throws, saying why. Paths are described in docs/driver.md.
class Driver {
public:
  static constexpr int patienceInFrames = 3000;

  explicit Driver(const Options& options = {});

  void step(int frames = 1);
  /// Around every frame that is run, for whoever measures.
  engine::Signal<> onFrameBegin, onFrameEnd;
  /// Runs frames until `done` answers true, which it is asked before each.
  void runUntil(const std::function<bool()>& done, const std::string& awaited);
  /// Moves the clock on without any frame.
  void away(double seconds);

  void down(engine::Point at) { host_->touch({engine::Touch::Phase::Begin, at}); }
  void move(engine::Point to) { host_->touch({engine::Touch::Phase::Move, to}); }
  void up(engine::Point at) { host_->touch({engine::Touch::Phase::End, at}); }
  void tap(const std::string& path);
  /// A point where a press lands on or inside the object, as near its middle as there is one.
  std::optional<engine::Point> pointOn(engine::DisplayObject& object);
  /// The path of the nearest named clip that a press there lands on.
  std::optional<std::string> hit(engine::Point at);

  // Playing a stage (StagePlay.cpp). Slots count from 1.
  enum class Tutorial { Skip, AsSaved };
  /// The one short cut: switches to the stage from wherever the game is, and runs until the curtain is gone.
  void enter(int stageNo, Tutorial tutorial = Tutorial::Skip);
  /// Taps the clickable clip every frame until it gives an item, and answers that.
  int pick(int no);
  /// Drags the slot's item onto the clip's `dummy` and lets go. Whether the stage took it.
  bool drag(int slot, const std::string& path);
  /// The same, for an item that is to lie at a display point.
  bool dragTo(int slot, engine::Point where);
  /// Why that cannot be done just now, if it cannot.
  std::optional<std::string> obstacleToDrag(int slot, engine::Point where);
  /// Drags the item onto the clip every frame until the stage takes it.
  void place(int itemNo, const std::string& path);
  /// Runs until the clear screen is open.
  void cleared();
  State state();
  /// None unless a stage runs.
  game::StageBase* stage();
  game::MainScene& stageScreen();

  engine::DisplayObject& find(const std::string& path);
  engine::Clip& clip(const std::string& path);

  /// Every effect and track started since this was last asked, in order.
  std::vector<std::string> sounds() { return std::exchange(sounds_, {}); }

  /// The display as the game's own renderer draws it.
  engine::Pixels shot();
  engine::Pixels film(int frames, int every);

  game::Main& main() { return host_->main(); }
  desktop::Host& host() { return *host_; }
  engine::Runtime& runtime() { return host_->runtime(); }
  ManualClock& clock() { return clock_; }
  TestStorage& storage() { return storage_; }
  RecordingSystem& system() { return system_; }

private:
  /// What a press there lands on: an advert, or else the game.
  engine::Clip* hitTest(engine::Point at);
  engine::Clip& scene();

  std::unique_ptr<TemporaryDirectory> freshStorage_;
  ManualClock clock_;
  TestStorage storage_;
  RecordingSystem system_;
  std::unique_ptr<desktop::Host> host_;
  std::unique_ptr<desktop::Window> window_;
  std::vector<std::string> sounds_;
  engine::Subscription soundStarts_;
};

} // namespace drive
