#pragma once

#include "game/play/LiftToy.h"
#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// Santa's house, on the night he should be leaving. He is locked out: the door handle lies under the snow, and the
/// shovel under the snowman's bucket. Once he is in his workshop, the lever sends two presents down the slide, and
/// then Santa himself, who boards the sleigh. The tree wants its star, the reindeer its rope, and the hole four lumps
/// of snow.
class Stage4 : public Stage<4> {
public:
  explicit Stage4(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Lever = firstItem,
    Rope,
    Star,
    Shovel,
    Handle,
    BluePresent,
    RedPresent,
    Snow1,
    Snow2,
    Snow3,
    Snow4,
    BucketSwitch,
    LeverSwitch
  };
  enum class Sleigh { Loading, Packed };
  enum class Santa {
    LockedOut,
    SetOff,
    WalkingToDoor,
    OpenDoor,
    DoorOpening,
    WalkingIn,
    DoorClosing,
    AwaitFirstPull,
    SendBlue,
    BlueSent,
    AwaitSecondPull,
    SendRed,
    RedSent,
    AwaitThirdPull,
    SendSanta,
    Boarding,
    AwaitSleigh,
    Done
  };

  void setUp() override { santa2.route.setMask(&child("santa2Mask")); }
  void step() override;
  void stepSanta();
  void sendDownSlide(Clip& rider, int fromFrame);
  void boardSleigh();
  void releaseRedPresent();
  void releaseSanta();
  void stepLoading();

  void pullLever();
  bool sleighHasRoom() const;
  /// `alone` is the sleigh's frame with only this present.
  void loadPresent(int alone);
  void setWindows(std::string_view look);

  Clip& sleigh = clipOf(Star);
  Clip& hole = clipOf(Handle);
  Clip& bluePresent = clipOf(BluePresent);
  Clip& redPresent = clipOf(RedPresent);
  Clip& socket = clipOf(LeverSwitch);
  Clip& door = child("door");
  Clip& window1 = child("window1");
  Clip& window2 = child("window2");
  Clip& topStar = child("topStar");
  Clip& hikari = child("hikari");          ///< the tree's lights
  Clip& himo = child("himo");              ///< the rope, once tied
  Clip& tonakai = child("tonakai");        ///< the reindeer
  Clip& santa3 = child("santa3");          ///< Santa in the sleigh
  Walker santa1{child("santa1"), "santa"}; ///< on his way in
  Walker santa2{child("santa2"), "santa"}; ///< and out
  LiftToy bucket{screen(), clipOf(BucketSwitch), clipOf(Shovel), "se_baketsu"};

  Machine<Santa> santaEvent;
  Machine<Sleigh> sleighEvent;
};

} // namespace game
