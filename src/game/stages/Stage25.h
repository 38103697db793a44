#pragma once

#include "engine/Image.h"
#include "game/stages/Stages.h"

namespace game {

/// The finale, a photo quiz at the town's evening fair. The run-down pictures of the 24 places pass one by one along
/// a rail, and the player fires the capsule that carries the passing place's number from one of three launchers. A
/// hit restores the picture; a wrong capsule, a miss or a picture let by ends the game. It fills the whole display,
/// with its own header, counter and back button, and ends on a result screen of the stage screen's.
class Stage25 : public Stage<25> {
public:
  static constexpr int targetCount = 24;
  static constexpr int launcherCount = 3;

  explicit Stage25(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  static constexpr int flightFrames = 24;
  static constexpr int queueLength = 10;

  enum class Lane { ShowCard, SlideCard, BringTarget, Passing, StartFinale, Finale, Done };
  enum class Shot { Ready, Fired, InFlight, Judged };
  enum class Launch { Idle, Fire, Flying, Loading };
  enum class Hit { None, Restore, AwaitCue, Follow, Shown };
  enum class Ending { None, Begin, Cross, Over };

  /// One position of a capsule on its way, read off its flight clip.
  struct Sample {
    int x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
  };

  /// A launcher with its button, its capsule in flight and the capsules still to come.
  struct Launcher {
    Launcher(Stage25& stage, int no, std::array<int, queueLength + 1> queue);
    /// The number on the capsule that it shows next.
    int number(int entry) const { return queue.at(size_t(entry)); }
    void putCapsuleAt(int sample);

    int no;
    Clip& flying; ///< `ball1_1` and the others: the capsule clip, whose frames hold the flight
    Clip& ball;   ///< the capsule itself, which shows its number on frames 1 to 24
    Clip& pad;    ///< `hassyadai1` and the others
    Clip& mask;
    std::array<int, queueLength + 1> queue; ///< from entry 1
    int index = 1;                          ///< the queue entry of the capsule in front
    int flightFrame = 1;
    std::array<Sample, flightFrames + 1> samples{};
    Machine<Launch> event;
  };

  void setUp() override;
  void step() override;
  void fitToDisplay(int correction);
  void prepareFlights(int correction);
  void stepLane();
  void stepShot();
  void stepLauncher(Launcher& launcher);
  void stepHit();
  void stepEnding();
  void judge(Launcher& launcher);

  void onBackButton();
  void changeTarget(int stageNo);
  void changeHoukaiData(int stageNo);
  void changeMihonData(int stageNo);
  /// Puts a result screen of the stage screen's in place of everything else.
  void showResult(Clip& screen);
  bool collision(const engine::DisplayObject& a, const engine::DisplayObject& b) const;
  /// The stage number of the target on the rail.
  int currentStage() const { return targetStage.at(size_t(targetStageIndex)); }
  Launcher& launcher(int no) { return launchers_.at(size_t(no - 1)); }

  Clip& header = child("header");
  Clip& target = child("target");
  Clip& target2 = child("target.target2");
  Clip& waku = target2.child("waku");
  Clip& good = child("good");
  Clip& batsu = child("batsu");
  Clip& star = child("star");
  Clip& allgood_maru = child("allgood_maru");
  Clip& backButton = child("backButton");

  std::array<int, targetCount + 1> targetStage{};
  std::array<double, targetCount + 1> targetStageSpeed{};
  std::array<engine::ImagePtr, targetCount + 1> targetHoukaiVec{}, targetMihonVec{};
  std::array<Launcher, launcherCount> launchers_;

  Machine<Lane> targetEvent;
  Machine<Shot> hassyadaiEvent;
  Machine<Hit> goodEvent;
  Machine<Ending> gameOverEvent;
  int pressButton = 0;      ///< the launcher whose button started the shot at this target
  int targetStageIndex = 0; ///< from 1; 0 before the first target
  /// Everything of the quiz, kept alive while a result screen stands in its place.
  std::vector<std::shared_ptr<engine::DisplayObject>> quiz_;
};

} // namespace game
