#pragma once

#include "game/stages/Stages.h"

namespace game {

/// The coffee shop, where the tutorial runs. A gale has scattered the terrace: the coffee, the fork, four chairs, two
/// fence boards and the parasol each go back to their place.
class Stage1 : public Stage<1> {
public:
  explicit Stage1(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Coffee = firstItem,
    Fork,
    RoofChair,
    TreeChair,
    FallenChair,
    HedgeChair,
    FallenBoard,
    AwningBoard,
    Umbrella
  };
  enum class Parasol { Waiting, Raise, Settle, Done };

  void step() override { stepParasol(); }
  void stepParasol();
  void pickInTutorial(int itemNo, Point point);
  bool umbrellaWanted() const;
  void serveCoffee();
  void placeBoard(std::string_view thisAlone, std::string_view otherAlone);
  void placeUmbrella();
  Clip& chairOkiba(int itemNo) const;

  Clip& coffeeOkiba = child("coffeeOkiba");
  Clip& forkOkiba = child("forkOkiba");
  Clip& itaOkiba = child("itaOkiba");
  Clip& umbOkiba = child("umbOkiba");
  Clip& yuge1 = child("yuge1"); ///< steam of the coffee once it is served
  Clip& yuge2 = child("yuge2"); ///< and while it waits on the sill
  Clip& kage = child("kage");   ///< shadow of the fallen chair
  Clip& table1 = child("table1");

  Machine<Parasol> umbEvent;
  int chairEvent = 0; ///< chairs in place
};

} // namespace game
