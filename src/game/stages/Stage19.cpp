// The bank's puzzles: the grandmother, the bike, the safe with its lamps and lock, the money changer, the pig and the
// phone box. The robbery that runs beside them is in Stage19Robbery.cpp.
#include "game/stages/Stage19.h"

namespace game {
namespace {

/// How long each opening of the phone box lasts, and the safe stands open once emptied.
constexpr int openFor = 72;

// The phone box: shut, and fully open. Its phone, once the sign is taken, and with the receiver fitted.
constexpr int boxShut = 1, boxOpen = 13;
constexpr int phoneBare = 2, phoneMended = 3;
// The money changer: the orange on top, then bare; the cues of its two banknotes and of the silver coins' fall.
constexpr int orangeOnTop = 1, changerBare = 2;
// The two bill hums, coinsDrop and pigCoinsDrop are frames of the changer clip, the first three in
// its "bill" run and the last in its "pigbill" run. coinsClink is a frame of the falling coins'
// own clip, silverCoins.
constexpr int billHums = 87, billHumsAgain = 119, coinsDrop = 147, pigCoinsDrop = 31, coinsClink = 20;
// The lamps rest lit at these frames.
constexpr int litGreen = 6, litBlue = 11, litRed = 16;
// The lock: the dial fitted, and turning from the next frame.
constexpr int dialFitted = 3, dialTurns = 4;
// The safe: its door open, the drawer's button and its motor.
constexpr int safeOpen = 16, drawerButton = 36, drawerMotor = 60;
/// The grandmother's bag with one orange; each frame after it shows one more.
constexpr int oneOrange = 13;
/// The sign stand, bare once the receiver is taken.
constexpr int standBare = 2;

namespace pigWalk {
// These two and the crunches are frames of the pig's poses. The three constants after the crunches
// are measured along its route instead, so the two groups don't share a timeline.
constexpr int risen = 70, munched = 106;
constexpr int crunches[] = {79, 90, 103};
constexpr int turnsAway = 72, stepEvery = 12, lastStep = 156;
} // namespace pigWalk

} // namespace

// Callbacks that touch a machine only move it on and leave the playing to its step method.
// advanceFrom names the state being left; goTo serves where the target isn't the next enumerator,
// as from OpenEmpty to ReceiverFitted or from Rest to PigBill.
Stage19::Stage19(StageScreen& screen) : Stage(screen) {
  placeFor(Receiver, phoneBox, [this] { telEvent.goTo(Tel::ReceiverFitted); }).openWhile([this] {
    return telEvent.is(Tel::OpenEmpty);
  });
  placeFor(Handwheel, kyuusuisen, [this] {
    kyuusuisen.playFrom("stay2");
    good(kyuusuisen.child("dummy"));
  });
  // Frame 3 of this clip is the bar lying on its cushion, set by the GoldBar rule below. The dome
  // is therefore accepted only after the bar, and then runs the clip to the end frame that
  // kinkoGood tests.
  placeFor(GlassDome, nobebouOkiba, [this] { placeInDisplay(nobebouOkiba); }).openWhile([this] {
    return nobebouOkiba.at(3);
  });
  // Coins and stands are numbered in opposite directions: coin 1 goes to stand 3 and coin 3 to
  // stand 1. This stand isn't under the dome, so it needs no condition.
  placeFor(SilverCoin1, coin3Okiba, [this] { placeInDisplay(coin3Okiba); });
  // The dome lies across the first two stands until it is picked up.
  placeFor(SilverCoin2, coin2Okiba, [this] { placeInDisplay(coin2Okiba); }).openWhile([this] {
    return taken(GlassDome);
  });
  placeFor(SilverCoin3, coin1Okiba, [this] { placeInDisplay(coin1Okiba); }).openWhile([this] {
    return taken(GlassDome);
  });
  // The token comes last in a chain: the safe's pig banknote goes into the changer, which gives
  // the pig's coins and then this token. That is why the safe stays in StandsOpen, with no time
  // limit, until the token is placed.
  placeFor(PigToken, kinko, [this] { kinkoEvent.advanceFrom(Safe::StandsOpen); }).openWhile([this] {
    return kinkoEvent.is(Safe::StandsOpen);
  });
  placeFor(LockDial, dialOkiba, [this] { dialEvent.advanceFrom(Lock::Empty); });
  // The banknote lies on the bar's cushion.
  placeFor(GoldBar, nobebouOkiba, [this] { nobebouOkiba.stopAt(3); }).openWhile([this] { return taken(Banknote); });
  // Both banknotes share this guard. It refuses a note while the orange is still on top or while
  // an earlier note is being worked through, since the changer's single machine can follow only
  // one payout at a time.
  const auto changerFree = [this] { return ryougaekiEvent.is(Changer::Rest) && !changer.at(orangeOnTop); };
  placeFor(Banknote, changer, [this] { ryougaekiEvent.advanceFrom(Changer::Rest); }).openWhile(changerFree);
  placeFor(PigBanknote, changer, [this] { ryougaekiEvent.goTo(Changer::PigBill); }).openWhile(changerFree);
  placeFor(OpenSign, signStand, [this] {
    signStand.stopAtEnd();
    good(signStand);
  }).openWhile([this] { return signStand.at(standBare); });
  placeFor(PigCoins, pig.route, [this] { pigEvent.advanceFrom(Pig::Hungry); });
  for (const int orange : {Orange1, Orange2, Orange3, Orange4, Orange5})
    placeFor(orange, oba.route, [this] { giveOrange(); });
  placeFor(Tyre, bike.route, [this] { bikeEvent.advanceFrom(Bike::AwaitTyre); });
}

// Taps on these items start switched off. stepChanger and stepSafe switch each one on when its
// clip has reached the point where it can be taken, and mcDown checks the machine's state as well.
void Stage19::setUp() {
  // The changer and the safe bring these out later.
  for (const int hidden : {SilverCoin1, SilverCoin2, SilverCoin3, PigToken, GoldBar, PigBanknote, PigCoins})
    clipOf(hidden).setInput(false);
  for (const int rolling : {LockDial, Tyre}) clipOf(rolling).child("walk").setInput(false);
}

void Stage19::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Receiver:
    // The receiver's clip is the whole sign stand, which must stay in view, so only its frame
    // changes. That bare frame is also what the OpenSign rule waits for.
    if (pigEvent.reached(Pig::WalkOff) && pickAndLeaveClip(item, point)) signStand.stopAt(standBare);
    break;
  case SilverCoin1:
  case SilverCoin2:
  case SilverCoin3:
    return pickSilverCoin(item, point);
  case PigToken:
    // The token shares the tray with the pig's coins, and TokenWait comes only after those are
    // picked. Picking it moves the machine to PigTaken, which clears the tray.
    if (ryougaekiEvent.is(Changer::TokenWait) && pick(item, point)) ryougaekiEvent.advance();
    break;
  case PigCoins:
    if (ryougaekiEvent.is(Changer::PigCoinsWait) && pick(item, point)) ryougaekiEvent.advance();
    break;
  case GoldBar:
    if (kinkoEvent.is(Safe::AwaitTaking) && pick(item, point)) kinko.child("nobebou").hide();
    break;
  case PigBanknote:
    if (kinkoEvent.reached(Safe::StandsOpen) && pick(item, point)) kinko.child("pigSatsu").hide();
    break;
  case OpenSign:
    return pressTel(point);
  case Orange1:
    // The test is for Mount or any later state, so the orange can still be picked after the bike
    // has ridden off.
    if (bikeEvent.reached(Bike::Mount)) pick(item, point);
    break;
  case Orange5:
    // This orange's clip is the changer itself. Leaving frame 1 for the bare frame is what lets
    // changerFree accept a banknote.
    if (pickAndLeaveClip(item, point)) changer.stopAt(changerBare);
    break;
  case Lamp1:
  case Lamp2:
  case Lamp3:
    return pressLamp(lamps[size_t(item - Lamp1)]);
  default:
    pick(item, point);
  }
}

/// The tray's coins go one by one, each from the tray as it is picked.
void Stage19::pickSilverCoin(int coin, Point point) {
  // Indexed by the coin's distance from SilverCoin1, so the three items must stay consecutive.
  // SilverCoin3 gives 2: it needs Changer::Coin3, hides "coin3" and advances to SilverTaken.
  static constexpr Changer waitingFor[] = {Changer::Coin1, Changer::Coin2, Changer::Coin3};
  const int nth = coin - SilverCoin1;
  if (!ryougaekiEvent.is(waitingFor[nth]) || !pick(coin, point)) return;
  silverCoins.child("coin" + std::to_string(nth + 1)).hide();
  ryougaekiEvent.advance();
}

void Stage19::pressTel(Point point) {
  // One clip serves two purposes: a tap opens the box while it is shut and picks the sign while it
  // stands open. In the moving states a tap does nothing.
  switch (telEvent.state()) {
  case Tel::Shut:
  case Tel::ShutEmpty:
    telEvent.advance();
    phoneBox.setInput(false);
    break;
  case Tel::StandsOpen:
    if (!pickAndLeaveClip(OpenSign, point)) break;
    telEvent.goTo(Tel::SignTaken);
    break;
  default:
    break;
  }
}

void Stage19::pressLamp(ColourLamp& lamp) {
  // Only a lamp at rest takes a tap. Its own taps go off until stepLamp sees the new colour lit,
  // so a turn can't be cut short or skipped.
  if (!lamp.event.advanceIfAt(Lamp::Red, Lamp::Green, Lamp::Blue)) return;
  lamp.clip.setInput(false);
}

void Stage19::giveOrange() {
  // The five states listed match the five oranges, whichever order they come in: the first moves
  // Waiting to Got1 and the fifth moves Got4 to Pleased.
  obaEvent.advanceIfAt(Granny::Waiting, Granny::Got1, Granny::Got2, Granny::Got3, Granny::Got4);
}

void Stage19::placeInDisplay(Clip& place) {
  place.stopAtEnd();
  kinkoGood();
}

/// The window display is whole once the bar lies under its dome and the three coins stand beside it.
void Stage19::kinkoGood() {
  // Runs after the dome and after each coin, in whatever order they come; the calls before the
  // last one find a place not yet at its end and return.
  for (const Clip* place : {&nobebouOkiba, &coin1Okiba, &coin2Okiba, &coin3Okiba})
    if (!place->atEnd()) return;
  good(kinko);
}

bool Stage19::combinationSet() const {
  // Counted from all lamps untouched, this takes no tap on the first, one on the second and two on
  // the third. A lamp that is still turning matches none of these.
  return lamps[0].event.is(Lamp::Red) && lamps[1].event.is(Lamp::Green) && lamps[2].event.is(Lamp::Blue);
}

void Stage19::step() {
  stepGranny();
  stepBike();
  // Lamps run before the lock, and the lock before the safe. A lamp that lights the right colour
  // is thus seen by the lock in the same step, and the safe starts to open in the step that
  // releases it.
  for (ColourLamp& lamp : lamps) stepLamp(lamp);
  stepLock();
  stepSafe();
  stepChanger();
  stepPig();
  stepTel();
  stepRobber1();
  stepRobber2();
  stepRobber3();
  stepMother();
  stepBoy();
  stepPolice();
}

void Stage19::stepGranny() {
  switch (obaEvent.state()) {
  case Granny::Start:
    aseOba.playFrom(3);
    obaEvent.advance();
    break;
  case Granny::Got1:
  case Granny::Got2:
  case Granny::Got3:
  case Granny::Got4:
    // Got1 shows frame 13 and Got4 frame 16. The sum relies on Got1 to Got4 being consecutive; the
    // fifth orange is shown by the Pleased state's end frame.
    oba.poses.stopAt(oneOrange + int(obaEvent.state()) - int(Granny::Got1));
    break;
  case Granny::Pleased: {
    const int count = obaEvent.tick();
    if (count == 1) {
      aseOba.hide();
      oba.poses.stopAtEnd();
    }
    if (count < 24) break;
    oba.setOff(2, "walk");
    obaEvent.advance();
    break;
  }
  case Granny::WalkOff:
    if (!oba.route.atEnd()) break;
    oba.route.hide();
    good(oba.route);
    obaEvent.advance();
    break;
  default:
    break;
  }
}

void Stage19::stepBike() {
  switch (bikeEvent.state()) {
  case Bike::Start:
    aseBike.playFrom(3);
    bikeEvent.advance();
    break;
  case Bike::FitTyre:
    aseBike.hide();
    bike.poses.stopAt(2);
    bikeEvent.advance();
    break;
  case Bike::Mount: {
    // One count times the whole sequence: the "on" pose at 24, "move" at 60, and the ride at 84.
    const int count = bikeEvent.tick();
    if (count == 24) bike.pose("on");
    if (count == 60) bike.pose("move");
    if (count < 84) break;
    playSE("se_bike");
    bike.route.playFrom(2);
    bikeEvent.advance();
    break;
  }
  case Bike::RideOff:
    if (!bike.route.atEnd()) break;
    bike.route.hide();
    bikeEvent.advance();
    break;
  default:
    break;
  }
}

void Stage19::stepLamp(ColourLamp& lamp) {
  // Each colour: a click, the lamp turns to it, and takes taps again once it is lit.
  struct Turn {
    Lamp start, turning;
    std::string_view label;
    int lit;
    Lamp rest;
  };
  static constexpr Turn turns[] = {{Lamp::ToGreen, Lamp::TurningGreen, "green", litGreen, Lamp::Green},
                                   {Lamp::ToBlue, Lamp::TurningBlue, "blue", litBlue, Lamp::Blue},
                                   {Lamp::ToRed, Lamp::TurningRed, "red", litRed, Lamp::Red}};
  for (const Turn& turn : turns) {
    // The turning frame is looked for from the next step on, because the else skips it in the step
    // that starts the clip.
    if (lamp.event.is(turn.start)) {
      playSE("se_lightSw");
      lamp.clip.playFrom(turn.label);
      lamp.event.advance();
    } else if (lamp.event.is(turn.turning) && lamp.clip.at(turn.lit)) {
      lamp.clip.setInput(true);
      // goTo rather than advance, because Red is the first enumerator while TurningRed is the
      // last.
      lamp.event.goTo(turn.rest);
    }
  }
}

void Stage19::stepLock() {
  switch (dialEvent.state()) {
  case Lock::Fit:
    dialOkiba.stopAt(dialFitted);
    dialEvent.advance();
    break;
  case Lock::AwaitCombination:
    if (!combinationSet()) break;
    // Freezes the lamps on the right colours; another tap would otherwise change them while the
    // dial turns.
    for (ColourLamp& lamp : lamps) lamp.clip.setInput(false);
    dialEvent.advance();
    break;
  case Lock::Settle:
    if (!dialEvent.waited(24)) break;
    playSE("se_dial");
    dialOkiba.playFrom(dialTurns);
    dialEvent.advance();
    break;
  case Lock::Turning:
    if (!dialOkiba.atEnd()) break;
    playSE("se_lightSw");
    for (ColourLamp& lamp : lamps) lamp.clip.playFrom("gray");
    dialEvent.advance();
    break;
  case Lock::Unlocked:
    if (!dialEvent.waited(24)) break;
    kinkoEvent.advanceFrom(Safe::Locked);
    dialEvent.advance();
    break;
  default:
    break;
  }
}

void Stage19::stepSafe() {
  switch (kinkoEvent.state()) {
  case Safe::Unlock:
    playSE("se_exitOpen");
    kinko.playFrom("open");
    // The screen's numbers here count from 1. Lamp1 lies 19 places after firstItem, so the three
    // lamps are 20, 21 and 22.
    for (const int lamp : {Lamp1, Lamp2, Lamp3}) screen().itemInvisible(lamp - firstItem + 1);
    dialOkiba.hide();
    kinkoEvent.advance();
    break;
  case Safe::Opening:
    if (!kinko.at(safeOpen)) break;
    clipOf(PigBanknote).setInput(true);
    kinkoEvent.advance();
    break;
  case Safe::OpenDrawer:
    kinko.playFrom("open2");
    kinkoEvent.advance();
    break;
  case Safe::DrawerOpening:
    if (kinko.at(drawerButton)) playSE("se_gateButton");
    if (kinko.at(drawerMotor)) playSE("se_machine");
    if (!kinko.atEnd()) break;
    clipOf(GoldBar).setInput(true);
    kinkoEvent.advance();
    break;
  case Safe::AwaitTaking:
    if (taken(GoldBar) && taken(PigBanknote)) kinkoEvent.advance();
    break;
  case Safe::Emptied:
    if (!kinkoEvent.waited(openFor)) break;
    playSE("se_exitClose");
    kinko.playFrom("close");
    kinkoEvent.advance();
    break;
  case Safe::Closing:
    // The door shuts at a stop before the last frame, so the safe rests here.
    if (kinko.atEnd()) kinkoEvent.advance();
    break;
  default:
    break;
  }
}

void Stage19::stepChanger() {
  switch (ryougaekiEvent.state()) {
  case Changer::Bill:
  case Changer::PigBill:
    playSE("se_machine");
    // The state must be read before advance. PigBill is followed by PigCounting, so each note
    // continues along its own branch.
    changer.playFrom(ryougaekiEvent.is(Changer::Bill) ? "bill" : "pigbill");
    ryougaekiEvent.advance();
    break;
  case Changer::Counting:
    if (changer.at(billHums) || changer.at(billHumsAgain)) playSE("se_machine");
    if (!changer.at(coinsDrop)) break;
    // The mask confines the coins to the tray's shape while they fall, and is removed once they
    // have landed.
    silverCoins.setMask(&ryougaekiMask);
    playSE("se_jara");
    silverCoins.playFrom(2);
    ryougaekiEvent.advance();
    break;
  case Changer::Dropping:
    if (silverCoins.at(coinsClink)) playSE("se_jara");
    if (!silverCoins.atEnd()) break;
    silverCoins.setMask(nullptr);
    clipOf(SilverCoin1).setInput(true);
    ryougaekiEvent.advance();
    break;
  case Changer::ArmCoin2:
    clipOf(SilverCoin2).setInput(true);
    ryougaekiEvent.advance();
    break;
  case Changer::ArmCoin3:
    clipOf(SilverCoin3).setInput(true);
    ryougaekiEvent.advance();
    break;
  case Changer::SilverTaken:
    silverCoins.hide();
    ryougaekiEvent.goTo(Changer::Rest);
    break;
  case Changer::PigCounting:
    if (!changer.at(pigCoinsDrop)) break;
    pigCoins.setMask(&ryougaekiMask);
    playSE("se_jara");
    pigCoins.playFrom(2);
    ryougaekiEvent.advance();
    break;
  case Changer::PigDropping:
    if (!pigCoins.atEnd()) break;
    pigCoins.setMask(nullptr);
    clipOf(PigCoins).setInput(true);
    ryougaekiEvent.advance();
    break;
  case Changer::ArmToken:
    // The token is part of the same clip as the coins, so only the three coins are hidden here and
    // the token stays on the tray.
    for (const char* coin : {"coin1", "coin2", "coin3"}) pigCoins.child(coin).hide();
    clipOf(PigToken).setInput(true);
    ryougaekiEvent.advance();
    break;
  case Changer::PigTaken:
    pigCoins.child("pigCoin").hide();
    ryougaekiEvent.goTo(Changer::Rest);
    break;
  default:
    break;
  }
}

void Stage19::stepPig() {
  switch (pigEvent.state()) {
  case Pig::Eat:
    pig.pose("money");
    pigEvent.advance();
    break;
  case Pig::Munch:
    for (const int crunch : pigWalk::crunches)
      if (pig.poses.at(crunch)) playSE("se_saifu");
    // The frame is tested first, so the 24-step pause isn't counted while the pig is still
    // chewing. Rise uses the same order.
    if (!pig.poses.at(pigWalk::munched) || !pigEvent.waited(24)) break;
    pig.pose("up");
    pigEvent.advance();
    break;
  case Pig::Rise:
    if (!pig.poses.at(pigWalk::risen) || !pigEvent.waited(24)) break;
    pig.pose("stay");
    pigEvent.advance();
    break;
  case Pig::Prance: {
    // A happy little dance from foot to foot before it trots off.
    const int count = pigEvent.tick();
    if (count == 12 || count == 36) pig.pose("stay2");
    if (count == 24 || count == 48) pig.pose("stay");
    if (count < 72) break;
    pig.setOff(2, "walk2");
    pigEvent.advance();
    break;
  }
  case Pig::WalkOff: {
    const int frame = pig.route.currentFrame();
    // Footfalls sound on multiples of 12 up to 156; the one at the route's end is played
    // separately below.
    if (frame % pigWalk::stepEvery == 0 && frame <= pigWalk::lastStep) playSE("se_pigFoot");
    if (frame == pigWalk::turnsAway) pig.pose("walk");
    if (!pig.route.atEnd()) break;
    playSE("se_pigFoot");
    pig.route.hide();
    pigEvent.advance();
    break;
  }
  default:
    break;
  }
}

void Stage19::stepTel() {
  switch (telEvent.state()) {
  case Tel::Open:
  case Tel::Reopen:
    playSE("se_exitOpen");
    phoneBox.playFrom("open");
    telEvent.advance();
    break;
  case Tel::Opening:
    if (!phoneBox.at(boxOpen)) break;
    phoneBox.setInput(true);
    telEvent.advance();
    break;
  case Tel::StandsOpen:
    if (!telEvent.waited(openFor)) break;
    playSE("se_exitClose");
    phoneBox.playFrom("close");
    phoneBox.setInput(false);
    telEvent.advance();
    break;
  case Tel::Closing:
    if (!phoneBox.at(boxShut)) break;
    phoneBox.setInput(true);
    telEvent.goTo(Tel::Shut);
    break;
  case Tel::SignTaken:
    phone.stopAt(phoneBare);
    telOpenFrames = 0;
    telEvent.advance();
    break;
  case Tel::OpenEmpty:
  case Tel::OpenFitted:
    // Both open states share this count, which is kept outside the machine to survive the change
    // between them. A receiver fitted at 50 leaves 22 more counts before the door closes.
    if (++telOpenFrames < openFor) break;
    playSE("se_exitClose");
    phoneBox.playFrom("close");
    telEvent.advance();
    break;
  case Tel::ClosingEmpty:
    if (!phoneBox.at(boxShut)) break;
    phoneBox.setInput(true);
    telEvent.advance();
    break;
  case Tel::Reopening:
    if (!phoneBox.at(boxOpen)) break;
    telOpenFrames = 0;
    // Returns to the same waiting state with a fresh 72 counts, so the box can be reopened as
    // often as needed until the receiver is fitted.
    telEvent.goTo(Tel::OpenEmpty);
    break;
  case Tel::ReceiverFitted:
    phone.stopAt(phoneMended);
    phoneBoxPull.hide(); // from now on the box is the mother's, and takes no taps
    telEvent.advance();
    break;
  case Tel::ClosingFitted:
    if (phoneBox.at(boxShut)) telEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
