#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The post office. The wind has torn the big postcard on the easel into six pieces and blown its stamps away; the
/// wooden seal that would postmark it is dry. A girl comes to lure her cat out from behind the flower box, and once she
/// has gone a clerk brings out the ink pad. A boy leaves a box of oranges at the parcel hatch, which the lever sends up
/// to the drone on the roof. The cat brings back the golden seal it ran off with, and when the girl comes for it again
/// it knocks the post box open, spilling the letters that belong in the pigeonholes.
class Stage9 : public Stage<9> {
public:
  explicit Stage9(StageScreen& screen);

  void mcDown(int no, Point point) override;

  /// The items of the post office, in the order of their clips.
  enum Item {
    Piece1 = firstItem,
    Piece2,
    Piece3,
    Piece4,
    Piece5,
    Piece6,
    FlowerStamp,
    BirdStamp,
    InkPad,
    WoodenSeal,
    GoldenSeal,
    Pen,
    FishTreat,
    Envelope1,
    Envelope2,
    Envelope3,
    Envelope4,
    Envelope5,
    Envelope6,
    Lever,
    PostBox
  };

private:
  static constexpr int pieces = 6, envelopes = 6;
  /// Seven parts make the card whole: its six pieces, and the two stamps together.
  enum class Letter {
    SevenToGo,
    SixToGo,
    FiveToGo,
    FourToGo,
    ThreeToGo,
    TwoToGo,
    OneToGo,
    AwaitSeal,
    Press,
    Pressing,
    Done
  };
  enum class Stamps { None, One, FlowerJoins, BirdJoins, Settling, Done };
  enum class Girl {
    Away,
    Enter,
    WalkingIn,
    Noticing,
    Waiting,
    GotTreat,
    Luring,
    CatNotices,
    CatComesOut,
    WalkOff,
    CatFollows,
    Gone,
    SendCat,
    CatDrags,
    CatSettles,
    CatSits,
    ComeBack,
    Returning,
    Surprised,
    CatAtPostBox,
    GoingHome,
    Done
  };
  enum class Staff { Inside, OpenDoor, DoorOpening, ComingOut, Waiting, Thanks, Waving, GoingIn, DoorClosing, Done };
  enum class Boy { Away, Enter, WalkingIn, SettingDown, Taping, Leaving, Done };
  enum class Switch { Rest, Throw, Thrown };
  enum class Drone { Waiting, SendParcel, ParcelGoing, Pause, DoorOpening, Flying, DoorClosing, Done };
  enum class Post { Locked, Tug, Tugging, Open, Opening, Done };
  enum class Seal { Dry, Wake, Awake, Ready };

  void setUp() override;
  void step() override;
  void stepLetter();
  void stepStamps();
  void stepGirl();
  void stepGirlFirstVisit();
  void stepCatDrag();
  void stepCatSettles();
  void stepGirlReturn();
  void stepCatAtPostBox();
  void stepStaff();
  void stepBoy();
  void stepSwitch();
  void stepDrone();
  void stepPost();
  void stepSeal();

  void pressLever();
  void placePiece(int piece);
  void placeStamp(Item stamp);
  void placeEnvelope(int envelope);
  void letterKansei();
  void fuutouGood();
  Clip& letterOkiba(int piece) const { return child("letter" + std::to_string(piece) + "Okiba"); }
  Clip& fuutouOkiba(int envelope) const { return child("fuutou" + std::to_string(envelope) + "Okiba"); }

  Clip& letterKanseiOkiba = child("letterKanseiOkiba");
  Clip& kitteOkiba = child("kitteOkiba");
  Clip& stampOkiba = child("stampOkiba");
  Clip& stampRedOkiba = child("stampRedOkiba");
  Clip& penOkiba = child("penOkiba");
  Clip& girlBikkuri = child("girlBikkuri");
  Clip& girlBikkuri2 = child("girlBikkuri2");
  Clip& catBikkuri = child("catBikkuri");
  Clip& catBikkuri2 = child("catBikkuri2");
  Clip& ase = child("ase");                 ///< beside the flustered clerk
  Clip& nekojarashi = child("nekojarashi"); ///< what the girl hopes for
  Clip& door = child("door");
  Clip& droneDoor = child("droneDoor");
  Clip& drone = child("drone");
  Clip& post = child("post");
  Clip& mikan = child("mikan"); ///< the box of oranges
  Clip& boxing = mikan.child("mikan");
  Clip& boy2 = child("boy2"); ///< the boy setting the box down
  Clip& catMask = child("catMask");
  Clip& staffMask = child("staffMask");
  Clip& mikanMask = child("mikanMask");
  Clip& droneMask = child("droneMask");
  Clip& seal = clipOf(WoodenSeal);
  Clip& postDoor = clipOf(PostBox);
  Clip& lever = clipOf(Lever);
  Walker girl{child("girl")};
  Walker cat{child("cat")};
  Walker cat2{child("cat2")}; ///< the cat once it has brought the golden seal
  Walker boy{child("boy")};
  Walker staff{clipOf(InkPad)};
  Walker catWithSeal{clipOf(GoldenSeal)};

  Machine<Letter> letterEvent;
  Machine<Stamps> kitteEvent;
  Machine<Girl> girlEvent;
  Machine<Staff> staffEvent;
  Machine<Boy> boyEvent;
  Machine<Switch> switchEvent;
  Machine<Drone> droneEvent;
  Machine<Post> postEvent;
  Machine<Seal> stampEvent;
};

} // namespace game
