#pragma once

#include "game/play/Walker.h"

#include "game/stages/Stages.h"
#include <span>

namespace game {

/// The flower shop, where everything has grown but the flowers. A beanstalk has shot up with the old gardener and his
/// blooming powder on its leaves and his scissors in its coils. The axe frees all three: the scissors then trim the
/// tree and the powder revives the beds. A spray rids the door of a rafflesia, and a lantern goes back on its hook.
class Stage6 : public Stage<6> {
public:
  explicit Stage6(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item { Axe = firstItem, Scissors, Medicine, Light, Powder, Leaf };
  /// The course of the beanstalk, the tree, the rafflesia and each bed.
  enum class Job { Waiting, Start, Working, Done };
  enum class OldMan { Stranded, Fall, Cheer, Leave, Gone };
  enum class Sprinkle { Waiting, Start, Pouring, Admire, Done };

  /// On this frame of a bed, a puff of powder lands on it, or a flower pops open, or both.
  struct BedCue {
    int frame;
    const char* puff = nullptr;
    const char* sound = nullptr;
  };

  void step() override;
  void stepBeanstalk();
  void stepTree();
  void stepRafflesia();
  void stepOldMan();
  void cheer();
  void stepSprinkle();
  void stepBeds();
  void stepBed(Clip& bed, Machine<Job>& event, std::span<const BedCue> cues);

  Clip& mame = child("mame");     ///< the beanstalk
  Clip& ki = child("ki");         ///< the tree
  Clip& flower = child("flower"); ///< the rafflesia
  Clip& lp = child("lp");         ///< the lantern's hook
  Clip& fallingPowder = clipOf(Powder);
  Clip& kona = child("kona"); ///< the powder as it is sprinkled
  Clip& flowers1 = child("flowers1");
  Clip& flowers2 = child("flowers2");
  Walker oji{child("oji")}; ///< the old gardener

  Machine<Job> mameEvent, kiEvent, flowerEvent, flowers1Event, flowers2Event;
  Machine<OldMan> ojiEvent;
  Machine<Sprinkle> konaEvent;
};

} // namespace game
