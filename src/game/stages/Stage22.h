#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The instrument shop, on a grey autumn afternoon. Its records lie in the wrong rack, two piano keys have swapped
/// places, the gramophone is dusty and has lost its handle, and three young musicians wait for their instruments
/// while the conductor's lift stands still. Outside, a street musician plays out of tune to a passing customer.
class Stage22 : public Stage<22> {
public:
  explicit Stage22(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    GreenRecord = firstItem,
    OrangeRecord = firstItem + 3,
    WhiteRecord,
    RedRecord,
    LeftKey, ///< lies in the right key's place
    RightKey,
    Hypnosis,
    Handle,
    Cloth,
    Saxophone,
    WindUpKey,
    Flute,
    Violin,
    Pigeon
  };
  enum class Gramophone { Dusty, StartCleaning, Cleaning, Sparkling, Cleaned, PlayedClean, Done };
  enum class Play { NoHandle, FitHandle, Ready, Crank, Cranking, SwitchOn, Spinning, NeedleDown, Sounding, RunDown };
  enum class Sound { None, Clean, Jagged };
  enum class Nest { Sitting, Flutter, Hypnotise, FallingAsleep, Asleep };
  enum class Busker {
    Warming,
    StartPlaying,
    OutOfTune,
    GetPigeon,
    Dancing,
    Paid,
    Thanking,
    CaseShutting,
    Packing,
    WalkingOff,
    Gone
  };
  enum class Customer { Away, Coming, Strolling, Surprised, Paying, Listening, Leaving, Gone };
  enum class Staff {
    Inside,
    Called,
    DoorOpening,
    ComingOut,
    OfferingSax,
    Turning,
    OfferingKey,
    WalkingBack,
    Entering,
    DoorShutting,
    InsideAgain,
    CalledAgain,
    DoorOpeningAgain,
    ComingOutAgain,
    Pausing,
    OfferingKeyAgain,
    WalkingBackAgain,
    EnteringAgain,
    DoorShuttingAgain,
    KeyGiven,
    Thanking,
    LastWalk,
    LastDoor,
    Done
  };
  enum class Conductor { Down, Wind, Winding, GearTurning, Lifting, Rising, AwaitBand, Fading, Concert, Done };
  enum class Player { Waiting, Given, Holding, Cue, Playing };

  /// One of the three young musicians and what they play.
  struct Musician {
    Clip& clip;
    std::string_view instrument;
    Machine<Player> event;
  };

  void step() override;
  void stepGramophone();
  void stepPlay();
  void stepSounding();
  void handleTakesTaps();
  void showCrankRunning(bool running);
  void stepNest();
  void stepBusker();
  void stepThanks();
  void stepCustomer();
  void stepPaying();
  void stepLeavingCustomer();
  void stepStaff();
  void stepConductor();
  void stepMusician(Musician& musician);

  void recordGood(Clip& place);
  void pianoKey(int no, Point point);
  void giveSaxophone(Point point);
  void giveWindUpKey(Point point);
  void dance();
  bool clean() const { return chikuonkiOnpu == Sound::Clean; }
  void callStaff();
  bool shutDoorAfter(Walker& member);

  Clip& recordGreenOkiba = child("recordGreenOkiba");
  Clip& recordOrangeOkiba = child("recordOrangeOkiba");
  Clip& recordWhiteOkiba = child("recordWhiteOkiba");
  Clip& recordRedOkiba = child("recordRedOkiba"); ///< the turntable
  Clip& stickRight = child("stickRight");
  Clip& stickCenter = child("stickCenter");
  Clip& orangeFrameLock = child("orangeFrameLock"); ///< opens when the red record leaves the rack
  Clip& whiteFrameLock = child("whiteFrameLock");   ///< opens when the orange record hangs
  Clip& chikuonki = child("chikuonki");             ///< the gramophone
  Clip& kirakira = child("kirakira");
  Clip& chikuonkiSw = child("chikuonkiSw");
  Clip& hari = child("hari"); ///< the needle
  Clip& chikuonkiOnpuKirei = child("chikuonkiOnpuKirei");
  Clip& chikuonkiOnpuGiza = child("chikuonkiOnpuGiza");
  Walker rojou{child("rojou")}; ///< the street musician
  Clip& rojouOnpuKirei = child("rojouOnpuKirei");
  Clip& rojouOnpuGiza = child("rojouOnpuGiza");
  Clip& violinCase = child("violinCase");
  Walker hatoOkiba{child("hatoOkiba")}; ///< the pigeon dancing at his feet
  Clip& saimin = child("saimin");
  Clip& neru = child("neru");
  Walker kyaku{child("kyaku")};
  Clip& bikkuri = child("bikkuri");
  Clip& money = child("money");
  Clip& door = child("door");
  Clip& staffMask = child("staffMask");
  Clip& haguruma = child("haguruma"); ///< the gear
  Clip& zenmai = child("zenmai");
  Clip& shikiIn = child("shikiIn"); ///< the lift under the conductor
  Clip& shiki = child("shiki");
  Walker withSax{mc(12)};
  Walker withKey{mc(13)};
  Clip& flutePopUp = mc(14);
  Clip& lyingViolin = mc(15);
  Clip& nest = mc(16);
  Clip& handlePlace = mc(17);
  Clip& gearSwitch = mc(18);

  Machine<Gramophone> chikuonkiEvent;
  Machine<Play> totteEvent;
  Sound chikuonkiOnpu = Sound::None;
  Machine<Nest> hatoEvent;
  Machine<Busker> rojouEvent;
  Machine<Customer> kyakuEvent;
  Machine<Staff> staffEvent;
  Machine<Conductor> shikiEvent;
  Musician flute{child("flute"), "flute", {}};
  Musician violin{child("violin"), "violin", {}};
  Musician sax{child("sax"), "sax", {}};
};

} // namespace game
