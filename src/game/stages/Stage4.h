#pragma once

#include "game/play/StageBase.h"

namespace game {

/// Santa's house, on the night he should be leaving. He is locked out: the door handle lies under the snow, and the
/// shovel under the snowman's bucket. Once he is in his workshop, the lever sends two presents down the slide, and
/// then Santa himself, who boards the sleigh. The tree wants its star, the reindeer its rope, and the hole four lumps
/// of snow.
class Stage4 : public StageBase {
public:
  Stage4() : StageBase("stage4.Stage4", tableNo) {}

  void mcDown(int no, Point point) override;
  Clip* getTarget(int itemNo) override;
  void next(int itemNo, int slot) override;

private:
  static constexpr int tableNo = 3;
  enum Item { Lever = 61, Rope, Star, Shovel, Handle, BluePresent, RedPresent, Snow1, Snow2, Snow3, Snow4 };
  enum Switch { BucketSwitch = 12, LeverSwitch };
  enum class Bucket { Resting, Lift, Up, Lower, Lowering };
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

  void setUp() override { santa2.setMask(&child("santa2Mask")); }
  void step() override;
  void stepBucket();
  void stepSanta();
  void walkToDoor();
  void startWork();
  void sendDownSlide(Clip& rider, int fromFrame);
  void boardSleigh();
  void releaseRedPresent();
  void releaseSanta();
  void stepLoading();

  void liftBucket();
  void pullLever();
  void fillHole();
  void setWindows(std::string_view look);

  Clip& mc3 = mc(3);   ///< the sleigh, with the star in its boot
  Clip& mc5 = mc(5);   ///< where the handle is buried
  Clip& mc6 = mc(6);   ///< the blue present
  Clip& mc7 = mc(7);   ///< the red present
  Clip& mc12 = mc(12); ///< the snowman's bucket
  Clip& mc13 = mc(13); ///< the lever's socket
  Clip& door = child("door");
  Clip& santa1 = child("santa1"); ///< on his way in
  Clip& santa2 = child("santa2"); ///< on his way out
  Clip& santa3 = child("santa3"); ///< in the sleigh
  Clip& santa1Pose = santa1.child("santa");
  Clip& santa2Pose = santa2.child("santa");
  Clip& window1 = child("window1");
  Clip& window2 = child("window2");
  Clip& topStar = child("topStar");
  Clip& hikari = child("hikari");   ///< the tree's lights
  Clip& himo = child("himo");       ///< the rope, once tied
  Clip& tonakai = child("tonakai"); ///< the reindeer

  Machine<Bucket> baketsuEvent;
  Machine<Santa> santaEvent;
  FrameCounter baketsuKeikaFrame;
  FrameCounter doorKeikaFrame;
  FrameCounter presentKeikaFrame;
};

} // namespace game
