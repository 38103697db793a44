#pragma once

#include "game/play/StageBase.h"

namespace game {

/// The game arcade. The claw machine has lost its toys, its glass and a button; once it is mended it wins back the
/// costume head that the mascot bear is looking for. The doormat goes back to the door, and the runaway fighter into
/// his game.
class Stage5 : public StageBase {
public:
  Stage5() : StageBase("stage5.Stage5", tableNo) {}

  void mcDown(int no, Point point) override;
  Clip* getTarget(int itemNo) override;
  void next(int itemNo, int slot) override;

private:
  static constexpr int tableNo = 8;
  enum Item {
    TopLeftPane = 211,
    BottomRightPane,
    BottomLeftPane,
    TopRightPane,
    Mat,
    Button,
    Dog,
    Duck,
    Slime,
    CostumeHead,
    Fighter
  };
  enum Switch { TopButton = 12, SideButton };

  enum class Claw {
    Broken,
    WarmUp,
    AwaitTopButton,
    GoBack,
    GoingBack,
    AwaitSideButton,
    GoAcross,
    GoingAcross,
    Lower,
    Grip,
    Lift,
    Drop,
    GoHome,
    GoingHome,
    Done
  };
  enum class Prize { Inside, OpenDoor, DoorOpening, RollingOut, Out };
  enum class Bear { Away, Enter, Walking, Searching, PutOnHead, FaceFront, Cheer, Cheering, Done };
  enum class Fight { Waiting, Enter, SquareUp, Fighting, Done };

  void setUp() override { mc10.setInput(false); }
  void step() override;
  void stepClaw();
  void stepPrize();
  void stepBear();
  void stepFight();
  bool moveClawAfterRest(std::string_view rest);
  void lookAround();
  void putOnHead();

  void press(Clip& button, Claw awaiting);
  bool buttonIn() const;
  bool caseTakesPane(int itemNo) const;
  void placePane(int itemNo);
  void garasuChange();
  Clip& garasuOkiba(int itemNo) const;

  Clip& mc10 = mc(10); ///< the costume head
  Clip& mc12 = mc(TopButton);
  Clip& mc13 = mc(SideButton);
  Clip& garasu1Okiba = garasuOkiba(TopLeftPane); ///< its drop box is that of the whole case
  Clip& matOkiba = child("matOkiba");
  Clip& dogOkiba = child("dogOkiba");
  Clip& duckOkiba = child("duckOkiba");
  Clip& suraimuOkiba = child("suraimuOkiba");
  Clip& charOkiba = child("charOkiba");
  Clip& hand = child("hand"); ///< the claw, and the prize while it is in the case
  Clip& handMask = child("handMask");
  Clip& door = child("door");
  Clip& mc10Mask = child("mc10Mask");
  Clip& bear = child("bear");
  Clip& walk = child("bear.walk");
  Clip& ase = child("bear.ase"); ///< his sweat
  Clip& head = child("head");    ///< and his thought
  Clip& battle = child("battle");
  Clip& arm = child("arm"); ///< the fighter's, while he is at large

  int garasuEvent = 0;    ///< panes in place
  int nuigurumiEvent = 0; ///< toys in place
  Machine<Claw> catcherEvent;
  FrameCounter catcherKeikaFrame;
  Machine<Prize> bearHeadEvent;
  Machine<Bear> bearEvent;
  FrameCounter bearKeikaFrame;
  Machine<Fight> battleEvent;
  FrameCounter battleKeikaFrame;
};

} // namespace game
