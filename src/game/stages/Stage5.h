#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The game arcade. The claw machine has lost its toys, its glass and a button; once it is mended it wins back the
/// costume head that the mascot bear is looking for. The doormat goes back to the door, and the runaway fighter into
/// his game.
class Stage5 : public Stage<5> {
public:
  explicit Stage5(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    TopLeftPane = firstItem,
    BottomRightPane,
    BottomLeftPane,
    TopRightPane,
    Mat,
    Button,
    Dog,
    Duck,
    Slime,
    CostumeHead,
    Fighter,
    TopSwitch,
    SideSwitch
  };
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

  void setUp() override { prize.setInput(false); }
  void step() override;
  void stepClaw();
  void stepClawRun();
  void stepPrize();
  void stepBear();
  void stepFight();
  void lookAround();
  void putOnHead();

  bool buttonIn() const;
  bool caseTakesPane(int itemNo) const;
  void placePane(int itemNo);
  void pressInButton();
  void garasuChange();
  Clip& garasuOkiba(int itemNo) const;

  Clip& prize = clipOf(CostumeHead);
  Clip& topButton = clipOf(TopSwitch);
  Clip& sideButton = clipOf(SideSwitch);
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
  Clip& ase = child("bear.ase"); ///< the bear's sweat
  Clip& head = child("head");    ///< and his thought
  Clip& battle = child("battle");
  Clip& arm = child("arm"); ///< the fighter's, while he is at large
  Walker bear{child("bear")};

  Machine<Claw> catcherEvent;
  Machine<Prize> bearHeadEvent;
  Machine<Bear> bearEvent;
  Machine<Fight> battleEvent;
  int garasuEvent = 0;    ///< panes in place
  int nuigurumiEvent = 0; ///< toys in place
};

} // namespace game
