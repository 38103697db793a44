#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The convenience store, at the end of a long night shift. The soft ice is stuck in the barcode reader's cradle; back
/// on its stand it tempts a boy in, and his purchase opens a till that is three coins short. The assistant has dozed
/// off holding the reader; woken, he fetches the truck with the brush for the roof. And every bin wears the wrong lid.
class Stage8 : public Stage<8> {
public:
  explicit Stage8(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item { SoftIce = firstItem, DroppedCoin, RoofCoin, RoadCoin, YellowLid, BlueLid, RedLid, Brush, Reader };
  enum class Boy {
    Away,
    SetOff,
    Approach,
    AwaitEntry,
    Enter,
    DoorCloses,
    ToCounter,
    Pay,
    AwaitExit,
    Leave,
    Admire,
    Eat,
    Done
  };
  enum class Truck { Dozing, Wake, Jump, Fetch, DriveUp, Parked };
  enum class Paint { Waiting, Start, Painting, Done };

  void step() override;
  void stepBoy();
  void approachDoor();
  void enterShop();
  void ringUpSale();
  void leaveShop();
  void stepTruck();
  void stepPaint();

  void placeLid(Clip& bin);
  Clip& coinOkiba(int coin) const;
  /// The lid clip of the bin on which that lid belongs.
  Clip& binFor(int lid) const;

  Clip& softOkiba = child("softOkiba");
  Clip& penkiOkiba = child("penkiOkiba");
  Clip& readerOkiba = child("readerOkiba");
  Clip& doorIn = child("doorIn");
  Clip& doorOut = child("doorOut");
  Clip& kingaku = child("kingaku"); ///< the till and its price display
  Clip& hake = child("hake");       ///< the brush at work
  Clip& droppedCoin = clipOf(DroppedCoin);
  Clip& truck = clipOf(Brush);
  Walker boyUe{child("boyUe")};       ///< the boy in front of the door
  Walker boyShita{child("boyShita")}; ///< and behind it
  Walker staff{child("staff")};

  Machine<Boy> boyEvent;
  Machine<Truck> truckEvent;
  Machine<Paint> penkiEvent;
  int coinEvent = 0; ///< coins in the till
  int gomiEvent = 0; ///< lids on their own bins
};

} // namespace game
