#include "game/stages/Stage14.h"

namespace game {
namespace {

// The door's place
constexpr int doorShut = 3, doorOpens = 4, doorOpen = 15, doorCloses = 16;
// The shop assistant: out on the terrace, and back in
constexpr int assistantOut = 3, assistantStands = 60, assistantIn = 61;
// The cook: through the doorway and back, to the stove and back
constexpr int cookOut = 3, cookOutside = 36, cookIn = 37;
constexpr int toStove = 3, atStove = 132, fromStove = 133, byTheDoor = 240;
// The cook's turn of poses on his way, each from a frame of his walk.
struct CookCue {
  int frame;
  std::string_view pose;
};
constexpr CookCue toStoveCues[] = {{48, "walk3"}, {72, "walk2"}, {84, "walk3"}, {120, "walk4"}};
constexpr CookCue fromStoveCues[] = {{144, "walk6"}, {180, "walk7"}, {192, "walk6"}, {216, "walk7"}};
constexpr int vegetablesLand = 24;
// The naan
constexpr int doughLaid = 2, baking = 3, flameOn = 12, burnerBack = 67;
// The rice: out of its bucket, which then stands beside it
constexpr int riceTips = 2, bucketLifted = 20;
// The pot
constexpr int waterSplashes = 16, waterIn = 18, rouxBubbles = 33;
// The curry place
constexpr int vesselPlaced = 3, serving = 4, curryPours = 8;
// The lassi: the cup pours, and the glass fills from its cue
constexpr int cupPours = 2, cupSplashes = 15, lassiFills = 17, lassiFull = 28, lassiAloneFrom = 29, lassiAloneTo = 47;
constexpr int setsOff = 3; // where a clip that rests on frame 2 sets off

} // namespace

Stage14::Stage14(StageScreen& screen) : Stage(screen) {
  placeFor(Door, doorOkiba, [this] {
    doorOkiba.stopAt(doorShut);
    good(doorOkiba);
    burnerStaffEvent.advance();
    curryStaffEvent.advance();
  });
  placeFor(Dough, nan1, [this] {
    nanEvent.advanceFrom(Naan::AwaitDough);
    burnerStaffEvent.advance();
  });
  placeFor(Burner, nan2, [this] { nanEvent.advanceFrom(Naan::AwaitBurner); }).openWhile([this] {
    return nanEvent.is(Naan::AwaitBurner);
  });
  placeFor(Rice, riceOut, [this] { gohanEvent.advanceFrom(Gohan::AwaitRice); });
  // The bucket goes on the stove as the pot, whenever it comes.
  placeFor(Bucket, pot, [this] {
    nabeEvent.advanceFrom(Pot::AwaitBucket);
    curryStaffEvent.advance();
  });
  placeFor(Water, pot, [this] { nabeEvent.advanceFrom(Pot::AwaitWater); }).openWhile([this] {
    return nabeEvent.is(Pot::AwaitWater);
  });
  placeFor(Roux, pot, [this] { nabeEvent.advanceFrom(Pot::AwaitRoux); }).openWhile([this] {
    return nabeEvent.is(Pot::AwaitRoux);
  });
  // The vessel needs the curry place cleared of the lassi and the roux.
  placeFor(Vessel, curryOkiba, [this] { curryOkiba.stopAt(vesselPlaced); }).openWhile([this] {
    return taken(Lassi) && taken(Roux);
  });
  placeFor(CurryPot, curryOkiba, [this] { nabeEvent.advanceFrom(Pot::AwaitServe); }).openWhile([this] {
    return nabeEvent.is(Pot::AwaitServe) && curryOkiba.at(vesselPlaced);
  });
  placeFor(Lassi, strawOkiba, [this] {
    strawEvent.advance();
    cupEvent.advanceFrom(Cup::AwaitLassi);
  });
  // While the lassi pours alone there is no room for the straw.
  placeFor(Straw, strawOkiba, [this] { placeStraw(); }).openWhile([this] {
    const int frame = strawOkiba.currentFrame();
    return frame < lassiAloneFrom || frame > lassiAloneTo;
  });
  placeFor(Herbs, haOkiba, [this] {
    haOkiba.stopAtEnd();
    good(riceOut);
  }).openWhile([this] { return riceOut.atEnd(); });
}

void Stage14::setUp() {
  pot.setInput(false);
  riceOut.setInput(false);
}

void Stage14::placeStraw() {
  strawEvent.advance();
  strawOkiba.playFrom(strawEvent.is(Glass::Settle) ? "後からストロー置いたとき" : "ストローのみ");
}

// Whoever of the two comes first opens the door.
void Stage14::openDoorIfShut() {
  if (!doorOkiba.at(doorShut)) return;
  playSE("se_doorOpen");
  doorOkiba.playFrom(doorOpens);
}

void Stage14::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Vessel:
    if (!pick(item, point)) break;
    burnerStaffEvent.advance();
    curryStaffEvent.advance();
    break;
  case Lassi:
  case Roux:
    if (pick(item, point) && taken(item == Lassi ? Roux : Lassi)) dish.hide();
    break;
  case Burner:
    if (burnerStaffEvent.is(Assistant::Offering) && pickAndLeaveClip(item, point))
      burnerStaffEvent.advanceFrom(Assistant::Offering);
    break;
  case CurryPot:
    if (!nabeEvent.is(Pot::AwaitServe) || !pick(item, point)) break;
    fire.hide();
    sumi.hide();
    yugeSmall.hide();
    break;
  case Bucket:
    if (gohanEvent.is(Gohan::Ready) && pickAndLeaveClip(item, point)) riceOut.stopAtEnd();
    break;
  case Herbs:
    if (herbs.at(1) && pickAndLeaveClip(item, point)) herbs.stopAtEnd();
    break;
  default:
    pick(item, point);
  }
}

void Stage14::step() {
  stepNaan();
  stepGohan();
  stepAssistant();
  stepCook();
  stepPot();
  stepGlass();
  stepCup();
}

void Stage14::stepNaan() {
  switch (nanEvent.state()) {
  case Naan::Lay:
    nan1.playFrom(doughLaid);
    nanEvent.advance();
    break;
  case Naan::Laying:
    if (nan1.atEnd()) nanEvent.advance();
    break;
  case Naan::Bake:
    nan2.playFrom(baking);
    nan1.hide();
    burner.playFrom("傾ける");
    nanEvent.advance();
    break;
  case Naan::Baking:
    if (nan2.at(flameOn)) playSE("se_fireLong");
    if (nan2.at(burnerBack)) burner.playFrom("戻す");
    if (!nan2.atEnd() || !nanEvent.waited(24)) break;
    good(nan2);
    nanEvent.advance();
    break;
  default:
    break;
  }
}

void Stage14::stepGohan() {
  switch (gohanEvent.state()) {
  case Gohan::PutOut:
    if (assistantMasked() || cookMasked()) break;
    riceOut.show();
    baketsu.setMask(&baketsuMask);
    riceOut.playFrom(riceTips);
    gohanEvent.advance();
    break;
  case Gohan::PuttingOut:
    if (!riceOut.at(bucketLifted)) break;
    baketsu.setMask(nullptr);
    riceOut.setInput(true);
    gohanEvent.advance();
    break;
  default:
    break;
  }
}

void Stage14::stepAssistant() {
  switch (burnerStaffEvent.state()) {
  case Assistant::OpenDoor:
    if (!burnerStaffEvent.waited(24)) break;
    openDoorIfShut();
    burnerStaffEvent.advance();
    break;
  case Assistant::AtDoor:
    // The count runs while the door stands open, and he waits on past it while the doorway is taken.
    if (!doorOkiba.at(doorOpen) || burnerStaffEvent.tick() < 24 || bucketMasked() || cookMasked()) break;
    assistant.route.setMask(&staffMask);
    assistant.setOff(assistantOut, "walk");
    burnerStaffEvent.advance();
    break;
  case Assistant::WalkOut:
    if (!assistant.poseAt(assistantStands, "stay")) break;
    assistant.route.setMask(nullptr);
    burnerStaffEvent.advance();
    break;
  case Assistant::Handed:
    assistant.pose("stay2");
    burnerStaffEvent.advance();
    break;
  default:
    return stepAssistantBack();
  }
}

void Stage14::stepAssistantBack() {
  switch (burnerStaffEvent.state()) {
  case Assistant::Linger: {
    const int count = burnerStaffEvent.tick();
    if (count == 24) assistant.pose("stay3");
    // He does not go in while the cook is on his way back to the door.
    const bool cookComingIn = cook.route.visible() && cook.route.currentFrame() >= byTheDoor;
    if (count < 48 || bucketMasked() || cookMasked() || cookComingIn) break;
    assistant.route.setMask(&staffMask);
    assistant.setOff(assistantIn, "walk2");
    burnerStaffEvent.advance();
    break;
  }
  case Assistant::WalkIn:
    if (assistant.vanishAtEnd()) burnerStaffEvent.advance();
    break;
  case Assistant::CloseDoor:
    // The door stays open until the cook is back in too.
    if (cookInDoorway.route.visible() || cook.route.visible() || cookAtStove.visible()) break;
    if (!burnerStaffEvent.waited(24)) break;
    playSE("se_doorClose");
    doorOkiba.playFrom(doorCloses);
    burnerStaffEvent.advance();
    break;
  case Assistant::DoorClosing:
    if (doorOkiba.atEnd()) burnerStaffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage14::stepCook() {
  switch (curryStaffEvent.state()) {
  case Cook::OpenDoor:
    if (!curryStaffEvent.waited(24)) break;
    openDoorIfShut();
    curryStaffEvent.advance();
    break;
  case Cook::AtDoor:
    // The shop assistant goes first: while he waits at the door, the cook's count starts over.
    if (!doorOkiba.at(doorOpen) || burnerStaffEvent.is(Assistant::AtDoor)) {
      curryStaffEvent.goTo(Cook::AtDoor);
      break;
    }
    if (curryStaffEvent.tick() < 24 || bucketMasked() || assistantMasked()) break;
    cookInDoorway.route.setMask(&staffMask);
    cookInDoorway.setOff(cookOut, "walk");
    curryStaffEvent.advance();
    break;
  case Cook::ThroughDoor:
    if (!cookInDoorway.at(cookOutside)) break;
    cook.route.show();
    cook.setOff(toStove, "walk2");
    cookInDoorway.route.hide();
    cookInDoorway.route.setMask(nullptr);
    curryStaffEvent.advance();
    break;
  case Cook::ToStove:
    for (const CookCue& cue : toStoveCues)
      if (cook.at(cue.frame)) cook.pose(cue.pose);
    if (!cook.at(atStove)) break;
    cookAtStove.show();
    cook.route.hide();
    curryStaffEvent.advance();
    break;
  case Cook::AskWater:
    pet.playFrom(setsOff);
    curryStaffEvent.advance();
    break;
  case Cook::AwaitWater:
    if (!nabeEvent.reached(Pot::AwaitVegetables)) break;
    pet.hide();
    if (!curryStaffEvent.waited(48)) break;
    cookAtStove.playFrom(2);
    curryStaffEvent.advance();
    break;
  default:
    return stepCookBack();
  }
}

void Stage14::stepCookBack() {
  switch (curryStaffEvent.state()) {
  case Cook::Throw:
    if (cookAtStove.at(vegetablesLand)) nabeEvent.advanceFrom(Pot::AwaitVegetables);
    if (!cookAtStove.atEnd() || !curryStaffEvent.waited(48)) break;
    cook.route.show();
    cook.setOff(fromStove, "walk5");
    cookAtStove.hide();
    curryStaffEvent.advance();
    break;
  case Cook::Back:
    for (const CookCue& cue : fromStoveCues)
      if (cook.at(cue.frame)) cook.pose(cue.pose);
    // By the door he waits, in step, until the doorway is free.
    if (cook.at(byTheDoor)) {
      if (bucketMasked() || assistantMasked()) {
        cook.pose("walk7");
      } else {
        cook.route.play();
      }
    }
    if (!cook.route.atEnd() || bucketMasked() || assistantMasked()) break;
    cookInDoorway.route.setMask(&staffMask);
    cookInDoorway.route.show();
    cookInDoorway.setOff(cookIn, "walk8");
    cook.route.hide();
    curryStaffEvent.advance();
    break;
  case Cook::GoIn:
    if (cookInDoorway.vanishAtEnd()) curryStaffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage14::stepPot() {
  switch (nabeEvent.state()) {
  case Pot::SetPot:
    pot.show();
    potLanding.playFrom(2);
    nabeEvent.advance();
    break;
  case Pot::Pour:
    water.playFrom(setsOff);
    nabeEvent.advance();
    break;
  case Pot::Pouring:
    if (water.at(waterSplashes)) playSE("se_curry");
    if (!water.at(waterIn)) break;
    pot.playFrom("水入れる");
    nabeEvent.advance();
    break;
  case Pot::Vegetables:
    playSE("se_tounyuu");
    pot.playFrom("野菜入れる");
    nabeEvent.advance();
    break;
  case Pot::Roux:
    // Also on the frame whose own script would loop the vegetables once more: this jump drops that script.
    pot.playFrom("ルー入れる");
    nabeEvent.advance();
    break;
  case Pot::Simmer:
    if (pot.at(rouxBubbles)) playSE("se_tounyuu");
    if (!pot.atEnd()) break;
    yugeSmall.playFrom(setsOff);
    pot.setInput(true);
    nabeEvent.advance();
    break;
  case Pot::Serve:
    curryOkiba.playFrom(serving);
    yuge.playFrom(setsOff);
    nabeEvent.advance();
    break;
  case Pot::Serving:
    if (curryOkiba.at(curryPours)) playSE("se_curry");
    if (!curryOkiba.atEnd() || !nabeEvent.waited(24)) break;
    good(curryOkiba);
    nabeEvent.advance();
    break;
  default:
    break;
  }
}

void Stage14::stepGlass() {
  if (!strawEvent.is(Glass::Settle)) return;
  if (strawOkiba.currentFrame() < lassiFull || !strawEvent.waited(24)) return;
  good(strawOkiba);
  strawEvent.advance();
}

void Stage14::stepCup() {
  switch (cupEvent.state()) {
  case Cup::Pour:
    cup.show();
    cup.playFrom(cupPours);
    cupEvent.advance();
    break;
  case Cup::Pouring:
    if (cup.at(cupSplashes)) playSE("se_curry");
    if (cup.at(lassiFills)) strawOkiba.playFrom(strawEvent.is(Glass::Settle) ? "ラッシーとストロー" : "ラッシーのみ");
    if (!cup.atEnd()) break;
    cup.hide();
    cupEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
