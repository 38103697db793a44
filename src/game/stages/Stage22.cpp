/*
 * Runs the stage as a set of small state machines. Taps in mcDown and items set on their places
 * push a machine on, and step visits each one every frame, playing clips until it reaches a state
 * that waits for the player or for another machine. The chains depend on each other: a clean play
 * of the gramophone releases the flute and calls the staff member with the saxophone and the key,
 * while the paid busker leaves the violin and frees the gear switch. The concert begins only when
 * the conductor is up and all three musicians hold their instruments.
 */
#include "game/stages/Stage22.h"

#include "game/play/Finale.h"

namespace game {
namespace {

/// Frames of the gramophone, the staff member and the pigeon that the chains wait on.
constexpr int rest = 2;
constexpr int firstMove = 3;
// The staff member's route runs from 3 to 72 on the way out and from 73 to its end on the way in.
// Once he passes 96 the key can no longer be taken from him on that trip.
constexpr int outside = 72;   ///< the staff member stands before the door
constexpr int walksIn = 73;   ///< and turns back to it
constexpr int inDoorway = 96; ///< past the door's frame
// The door is played from 2 to open and lets the walker out on 9; playing on from 10 shuts it.
constexpr int doorOpen = 9;
constexpr int doorShuts = 10;
constexpr int recordOn = 3;
constexpr int spinTurn = 60; ///< the end of one turn of the spinning record
constexpr int handleOn = 3;
constexpr int crank = 4;
constexpr int asleep = 66;
constexpr int moneyLands = 16;
constexpr int gatePaid = 2;
constexpr int pigeonThere = 3;
constexpr int pigeonDance = 4;
constexpr int pigeonWalks = 15;
constexpr int pigeonTurns = 26;
constexpr int buskerPacks = 2;
constexpr int buskerPacked = 12;
constexpr int buskerLeaves = 13;
// The customer's route is a round trip: from 2 to 132 he goes out to the right, and from 133 to
// the end he returns, so he passes the street musician twice, on 72 and on 192.
constexpr int passes = 72;      ///< the customer before the street musician, on his way out
constexpr int outThere = 132;   ///< out of the picture, to the right
constexpr int passesBack = 192; ///< before him again, on his way back
constexpr int conductorUp = 27;
constexpr int walkingPoses = 28; ///< the staff member's poses up to this frame are walks

} // namespace

// Each placeFor ties an item to the clip that takes it and to what follows; openWhile adds the
// condition under which the place accepts it. Many of the actions merely move a machine on, and
// the matching step method then plays the animation.
Stage22::Stage22(StageScreen& screen) : Stage(screen) {
  placeFor(GreenRecord, recordGreenOkiba, [this] { recordGood(recordGreenOkiba); });
  // The orange place stays closed until the red record is taken, which in turn needs the orange
  // and white ones gone from the rack. The order is therefore fixed: take orange, white and red,
  // then hang orange, then white.
  placeFor(OrangeRecord, recordOrangeOkiba, [this] {
    stickCenter.stopAt(1);
    whiteFrameLock.playFrom(2);
    recordGood(recordOrangeOkiba);
  }).openWhile([this] { return taken(RedRecord); });
  placeFor(WhiteRecord, recordWhiteOkiba, [this] {
    stickRight.stopAt(1);
    recordGood(recordWhiteOkiba);
  }).openWhile([this] { return recordOrangeOkiba.atEnd(); });
  placeFor(RedRecord, recordRedOkiba, [this] { recordRedOkiba.stopAt(recordOn); }).openWhile([this] {
    return taken(Hypnosis);
  });
  // The two keys lie in each other's places. A place opens only when its clip stands on the rest
  // frame, which pianoKey sets as the wrong key is lifted out, so neither key can go in on top of
  // the other.
  placeFor(LeftKey, mc(8), [this] { placeOneOfPair(mc(8), mc(7), mc(8)); }).openWhile([this] {
    return mc(8).at(rest);
  });
  placeFor(RightKey, mc(7), [this] { placeOneOfPair(mc(7), mc(8), mc(8)); }).openWhile([this] {
    return mc(7).at(rest);
  });
  // The state is named outright because the one after Sitting is Flutter: a plain advance would
  // startle the pigeon instead of putting it to sleep.
  placeFor(Hypnosis, nest, [this] { hatoEvent.goTo(Nest::Hypnotise); });
  placeFor(Handle, handlePlace, [this] { totteEvent.advanceFrom(Play::NoHandle); });
  placeFor(Cloth, chikuonki, [this] { chikuonkiEvent.advanceFrom(Gramophone::Dusty); });
  placeFor(Saxophone, sax.clip, [this] { sax.event.advanceFrom(Player::Waiting); });
  placeFor(WindUpKey, haguruma, [this] { shikiEvent.advanceFrom(Conductor::Down); }).openWhile([this] {
    return gearSwitch.atEnd();
  });
  placeFor(Flute, flute.clip, [this] { flute.event.advanceFrom(Player::Waiting); });
  placeFor(Violin, violin.clip, [this] { violin.event.advanceFrom(Player::Waiting); });
  // The busker takes the pigeon only once he is playing out of tune, so not during the 120 frames
  // of Warming.
  placeFor(Pigeon, rojou.route, [this] { rojouEvent.advanceFrom(Busker::OutOfTune); }).openWhile([this] {
    return rojouEvent.is(Busker::OutOfTune);
  });
}

void Stage22::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case GreenRecord:
    if (pick(item, point)) kyakuEvent.advanceFrom(Customer::Away);
    break;
  case OrangeRecord:
    if (pick(item, point)) stickRight.stopAtEnd();
    break;
  // The records come off the rack in turn, and each one taken moves a stick to show it.
  case WhiteRecord:
    if (taken(OrangeRecord) && pick(item, point)) stickCenter.stopAt(2);
    break;
  case RedRecord:
    if (taken(OrangeRecord) && taken(WhiteRecord) && pick(item, point)) {
      stickCenter.stopAtEnd();
      orangeFrameLock.playFrom(2);
    }
    break;
  case LeftKey:
  case RightKey:
    return pianoKey(no, point);
  case Hypnosis:
  case Handle:
  case Cloth:
    pick(item, point);
    break;
  case Saxophone:
    return giveSaxophone(point);
  case WindUpKey:
    return giveWindUpKey(point);
  case Flute:
  case Violin:
    if (clipOf(item).atEnd()) pick(item, point);
    break;
  // A tap on the sitting pigeon only makes it flutter, and stepNest then returns it to Sitting, so
  // this can be repeated. It can be picked up only after the hypnosis has run its course.
  case Pigeon:
    if (hatoEvent.is(Nest::Sitting)) hatoEvent.advance();
    if (hatoEvent.is(Nest::Asleep) && pick(item, point)) neru.hide();
    break;
  default:
    break;
  }
  if (no == 17) pressSwitch(handlePlace, totteEvent, Play::Ready);
  // The gear switch works once, from its first frame, and only after stepThanks has laid the
  // violin down. Its last frame is what opens the gear for the wind-up key.
  if (no == 18 && gearSwitch.at(1) && lyingViolin.atEnd()) {
    playSE("se_jihanki");
    gearSwitch.playFrom(2);
  }
}

void Stage22::pianoKey(int no, Point point) {
  if (pickAndLeaveClip(itemOf(no), point)) mc(no).stopAt(rest);
}

// The man with the saxophone and the man with the key are two clips. When the saxophone is taken,
// the second takes over the mask and the exact route frame of the first, so that he seems to be
// one person who never moved.
void Stage22::giveSaxophone(Point point) {
  if (!staffEvent.is(Staff::OfferingSax) || !pick(Saxophone, point)) return;
  withSax.route.setMask(nullptr);
  withKey.route.setMask(&staffMask);
  withKey.route.stopAt(withSax.route.currentFrame());
  withKey.pose("stay2");
  staffEvent.advance();
}

void Stage22::giveWindUpKey(Point point) {
  // The key can be taken from the moment he holds it out until he reaches the doorway, even while
  // he walks. Missing it costs nothing, since the next clean play calls him out again.
  if (!staffEvent.isAnyOf(Staff::OfferingKey, Staff::WalkingBack, Staff::OfferingKeyAgain, Staff::WalkingBackAgain))
    return;
  if (!pickAndLeaveClip(WindUpKey, point)) return;
  staffEvent.goTo(Staff::KeyGiven);
  // From now on a play calls nobody: the crank's arrow and the notes' knock on the door would promise him.
  handlePlace.child("arrow").hide();
  chikuonkiOnpuKirei.child("call").hide();
}

// The end frame doubles as the record of what hangs, so whichever of the three is hung last sets
// off the success mark.
void Stage22::recordGood(Clip& place) {
  place.stopAtEnd();
  if (recordGreenOkiba.atEnd() && recordOrangeOkiba.atEnd() && recordWhiteOkiba.atEnd()) good(recordOrangeOkiba);
}

// The order matters: stepStaff follows stepPlay, so a call is answered in the same frame, and the
// musicians follow the conductor, so his cue reaches them at once.
void Stage22::step() {
  stepGramophone();
  stepPlay();
  stepNest();
  stepBusker();
  stepCustomer();
  stepStaff();
  stepConductor();
  for (Musician* musician : {&flute, &violin, &sax}) stepMusician(*musician);
}

void Stage22::stepGramophone() {
  switch (chikuonkiEvent.state()) {
  case Gramophone::StartCleaning:
    chikuonki.playFrom(firstMove);
    chikuonkiEvent.advance();
    break;
  case Gramophone::Cleaning:
    if (chikuonki.at(24) || chikuonki.at(48)) playSE("se_zoukin");
    if (!chikuonki.atEnd()) break;
    playSE("se_kirakira");
    kirakira.playFrom(firstMove);
    chikuonkiEvent.advance();
    break;
  case Gramophone::Sparkling:
    if (kirakira.atEnd()) chikuonkiEvent.advance();
    break;
  // Cleaning alone is not enough to get here. The machine rests in Cleaned until stepPlay has
  // finished a play that began with a clean gramophone.
  case Gramophone::PlayedClean:
    good(chikuonki);
    chikuonkiEvent.advance();
    break;
  default:
    break;
  }
}

void Stage22::stepPlay() {
  switch (totteEvent.state()) {
  case Play::FitHandle:
    handlePlace.stopAt(handleOn);
    totteEvent.advance();
    break;
  case Play::Crank:
    handlePlace.playFrom(crank);
    showCrankRunning(true);
    totteEvent.advance();
    break;
  case Play::Cranking:
    // The pause is asked for only after the handle has stopped, because the second test is skipped
    // until the first one passes.
    if (!handlePlace.atEnd() || !totteEvent.waited(24)) break;
    // The turntable stands on 3 before its first play and on its last frame after one. Anything
    // else means there is no record to play, so the handle is simply given back.
    if (recordRedOkiba.at(recordOn) || recordRedOkiba.atEnd()) {
      if (chikuonkiSw.at(1)) chikuonkiSw.playFrom(2);
      totteEvent.advance();
    } else {
      handleTakesTaps();
    }
    break;
  case Play::SwitchOn:
    if (!chikuonkiSw.atEnd() || !totteEvent.waited(24)) break;
    recordRedOkiba.playFrom("開始");
    totteEvent.advance();
    break;
  case Play::Spinning:
    if (!totteEvent.waited(24)) break;
    if (hari.at(1)) {
      playSE("se_exitOpen");
      hari.playFrom(2);
    }
    totteEvent.advance();
    break;
  case Play::NeedleDown:
    if (!hari.atEnd() || !totteEvent.waited(24)) break;
    // The sound is settled here for the whole play. A gramophone wiped while jagged notes are
    // sounding still counts as jagged until it is cranked again.
    if (chikuonki.atEnd()) {
      playSE("se_con");
      chikuonkiOnpuKirei.playFrom(firstMove);
      chikuonkiOnpu = Sound::Clean;
    } else {
      playSE("se_chikuonkiLow");
      chikuonkiOnpuGiza.playFrom(firstMove);
      chikuonkiOnpu = Sound::Jagged;
    }
    totteEvent.advance();
    break;
  case Play::Sounding:
    return stepSounding();
  case Play::RunDown:
    if (!recordRedOkiba.atEnd()) break;
    if (chikuonkiEvent.is(Gramophone::Cleaned) && clean()) chikuonkiEvent.advance();
    handleTakesTaps();
    break;
  default:
    break;
  }
}

// Ready comes earlier in the enum, so this jumps back and lets the player crank as often as
// needed, which the staff member's repeated visits rely on.
void Stage22::handleTakesTaps() {
  handlePlace.setInput(true);
  showCrankRunning(false);
  totteEvent.goTo(Play::Ready);
}

// While a play gets going the handle takes no taps, so its arrow gives way to a winding ring.
void Stage22::showCrankRunning(bool running) {
  handlePlace.child("running").setVisible(running);
  handlePlace.child("arrow").setVisible(!running && !staffEvent.reached(Staff::KeyGiven));
}

void Stage22::stepSounding() {
  const int count = totteEvent.tick();
  // The flute pops up only from its rest frame, so later clean plays leave it alone.
  if (count == 48 && clean() && flutePopUp.at(rest)) {
    playSE("se_kona");
    flutePopUp.playFrom(firstMove);
  }
  if (count < 72) return;
  if (clean()) callStaff();
  // The record runs down only once it has come round to the end of a turn.
  if (!recordRedOkiba.at(spinTurn)) return;
  recordRedOkiba.playFrom("停止");
  totteEvent.advance();
}

// Only a man waiting inside hears the call. stepSounding repeats it every frame from 72 on, and
// the repeats do nothing because he has already left these states.
void Stage22::callStaff() {
  if (staffEvent.is(Staff::Inside) || staffEvent.is(Staff::InsideAgain)) staffEvent.advance();
}

void Stage22::stepNest() {
  switch (hatoEvent.state()) {
  case Nest::Flutter:
    playSE("se_birdBata");
    nest.playFrom("stay2");
    hatoEvent.goTo(Nest::Sitting);
    break;
  case Nest::Hypnotise:
    saimin.playFrom(firstMove);
    hatoEvent.advance();
    break;
  case Nest::FallingAsleep:
    if (saimin.at(asleep)) {
      nest.playFrom("sleep");
      neru.playFrom(2);
    }
    if (!saimin.atEnd()) break;
    saimin.hide();
    hatoEvent.advance();
    break;
  default:
    break;
  }
}

// The pigeon holds one dance for 48 frames and the other for the next 48. Going to Dancing again
// restarts the count, so the pair repeats until the customer pays.
void Stage22::dance() {
  const int count = rojouEvent.tick();
  if (count == 48) hatoOkiba.pose("dance2");
  if (count < 96) return;
  hatoOkiba.pose("dance");
  rojouEvent.goTo(Busker::Dancing);
}

void Stage22::stepBusker() {
  switch (rojouEvent.state()) {
  case Busker::Warming:
    if (rojouEvent.waited(120)) rojouEvent.advance();
    break;
  case Busker::StartPlaying:
    rojou.pose("stay2");
    rojouOnpuGiza.playFrom(firstMove);
    rojouEvent.advance();
    break;
  case Busker::GetPigeon:
    hatoOkiba.route.stopAt(pigeonThere);
    hatoOkiba.pose("dance");
    rojouOnpuKirei.playFrom(firstMove);
    rojouOnpuGiza.hide();
    rojouEvent.advance();
    break;
  case Busker::Dancing:
    return dance();
  case Busker::Paid:
    rojou.pose("stay");
    hatoOkiba.pose("stay");
    rojouOnpuKirei.hide();
    rojouEvent.advance();
    break;
  case Busker::Thanking:
    return stepThanks();
  case Busker::CaseShutting:
    if (!violinCase.atEnd()) break;
    rojou.setOff(buskerPacks, "walk2");
    hatoOkiba.route.playFrom(pigeonDance);
    rojouEvent.advance();
    break;
  case Busker::Packing:
    if (!rojou.poseAt(buskerPacked, "stay4") || !rojouEvent.waited(24)) break;
    rojou.setOff(buskerLeaves, "walk3");
    hatoOkiba.route.playFrom(pigeonWalks);
    violinCase.hide();
    rojouEvent.advance();
    break;
  case Busker::WalkingOff:
    if (hatoOkiba.at(pigeonTurns)) {
      rojou.pose("walk");
      hatoOkiba.pose("walk");
    }
    if (!hatoOkiba.route.atEnd()) break;
    good(rojou.route);
    rojou.route.hide();
    hatoOkiba.route.hide();
    rojouEvent.advance();
    break;
  default:
    break;
  }
}

/// He thanks the customer, lays his violin down for the shop and shuts his case.
void Stage22::stepThanks() {
  const int count = rojouEvent.tick();
  // The customer has been held in Listening since he paid; this thanks is what lets him leave.
  if (count == 24) {
    rojou.pose("stay3");
    hatoOkiba.pose("stay2");
    kyakuEvent.advanceFrom(Customer::Listening);
  }
  if (count == 36) {
    rojou.pose("stay5");
    lyingViolin.stopAtEnd();
    gearSwitch.child("glow").show(); // the lever beckons only once its throw counts
  }
  if (count == 48) {
    rojou.pose("stay4");
    hatoOkiba.pose("stay");
  }
  if (count < 60) return;
  violinCase.playFrom(firstMove);
  rojouEvent.advance();
}

void Stage22::stepCustomer() {
  switch (kyakuEvent.state()) {
  case Customer::Coming:
    if (!kyakuEvent.waited(72)) break;
    kyaku.setOff(2, "walk");
    kyakuEvent.advance();
    break;
  case Customer::Strolling:
    // He stops only on the two frames where he stands before the busker. If the dance starts when
    // he is on 80, he walks on and notices it on 192.
    if ((kyaku.at(passes) || kyaku.at(passesBack)) && rojouEvent.is(Busker::Dancing)) {
      kyaku.route.stop();
      kyaku.pose("stay");
      bikkuri.playFrom(firstMove);
      kyakuEvent.advance();
    } else if (kyaku.at(outThere) && kyakuEvent.waited(120)) {
      kyaku.setOff(outThere + 1, "walk2");
    } else if (kyaku.route.atEnd() && kyakuEvent.waited(120)) {
      kyaku.setOff(2, "walk");
    }
    break;
  case Customer::Surprised:
    if (!kyakuEvent.waited(72)) break;
    bikkuri.hide();
    kyaku.pose("money");
    money.playFrom(firstMove);
    kyakuEvent.advance();
    break;
  case Customer::Paying:
    return stepPaying();
  case Customer::Leaving:
    return stepLeavingCustomer();
  default:
    break;
  }
}

// The busker is told 72 frames after the coins have played out. He is still in Dancing then, as
// the customer could not have stopped otherwise and nothing else ends the dance.
void Stage22::stepPaying() {
  if (money.at(moneyLands)) playSE("se_saifu");
  if (!money.atEnd()) return;
  const int count = kyakuEvent.tick();
  if (count == 1) {
    violinCase.stopAt(gatePaid);
    money.hide();
    kyaku.pose("stay");
  }
  if (count < 72) return;
  rojouEvent.advanceFrom(Busker::Dancing);
  kyakuEvent.advance();
}

// He resumes from the frame after the one he stopped on: from 73 he leaves at 132, from 193 at the
// end of the route.
void Stage22::stepLeavingCustomer() {
  if (kyaku.at(passes)) kyaku.setOff(passes + 1, "walk");
  if (kyaku.at(passesBack)) kyaku.setOff(passesBack + 1, "walk2");
  if (!kyaku.at(outThere) && !kyaku.route.atEnd()) return;
  kyaku.route.hide();
  kyakuEvent.advance();
}

/// Shuts the door behind him once he has walked in, and answers whether he has.
bool Stage22::shutDoorAfter(Walker& member) {
  if (!member.route.atEnd()) return false;
  member.route.hide();
  playSE("se_doorClose");
  door.playFrom(doorShuts);
  return true;
}

// The first visit brings the saxophone and then the key; the states ending in Again repeat the
// key's part alone. OfferingSax has no case here, so he stands outside until the saxophone is
// taken.
void Stage22::stepStaff() {
  switch (staffEvent.state()) {
  case Staff::Called:
  case Staff::CalledAgain:
    playSE("se_doorOpen");
    door.playFrom(2);
    staffEvent.advance();
    break;
  case Staff::DoorOpening:
    if (!door.at(doorOpen)) break;
    withSax.route.setMask(&staffMask);
    withSax.setOff(firstMove, "walk");
    staffEvent.advance();
    break;
  case Staff::ComingOut:
    if (withSax.poseAt(outside, "stay")) staffEvent.advance();
    break;
  case Staff::Turning:
  case Staff::Pausing: {
    const int count = staffEvent.tick();
    if (count == 24) withKey.pose("stay5");
    if (count < 48) break;
    withKey.pose("stay3");
    staffEvent.advance();
    break;
  }
  case Staff::OfferingKey:
  case Staff::OfferingKeyAgain:
    if (!staffEvent.waited(24)) break;
    withKey.setOff(walksIn, "walk2");
    staffEvent.advance();
    break;
  case Staff::WalkingBack:
  case Staff::WalkingBackAgain:
    if (withKey.at(inDoorway)) staffEvent.advance();
    break;
  case Staff::Entering:
  case Staff::EnteringAgain:
  case Staff::LastWalk:
    if (shutDoorAfter(withKey)) staffEvent.advance();
    break;
  case Staff::DoorShutting:
  case Staff::LastDoor:
    if (door.atEnd()) staffEvent.advance();
    break;
  // This closes the loop: stepping back to DoorShutting leads to InsideAgain, where the next clean
  // play can call him. KeyGiven lies after this state and is entered only by taking the key.
  case Staff::DoorShuttingAgain:
    if (door.atEnd()) staffEvent.goTo(Staff::DoorShutting);
    break;
  case Staff::DoorOpeningAgain:
    if (!door.at(doorOpen)) break;
    withKey.route.show();
    withKey.setOff(firstMove, "walk3");
    staffEvent.advance();
    break;
  case Staff::ComingOutAgain:
    if (withKey.poseAt(outside, "stay5")) staffEvent.advance();
    break;
  case Staff::KeyGiven:
    // He may be walking or standing when the key is taken, so his current pose picks the matching
    // one without it.
    withKey.pose(withKey.poses.currentFrame() <= walkingPoses ? "walk4" : "stay4");
    staffEvent.advance();
    break;
  case Staff::Thanking:
    if (!staffEvent.waited(48)) break;
    // Only a man still standing outside walks on; one who has reached the shop is left there, or he would wrap round.
    if (withKey.at(outside)) withKey.setOff(walksIn, "walk4");
    staffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage22::stepConductor() {
  switch (shikiEvent.state()) {
  case Conductor::Wind:
    zenmai.playFrom(firstMove);
    shikiEvent.advance();
    break;
  case Conductor::Winding:
    if (!zenmai.atEnd()) break;
    zenmai.hide();
    playSE("se_haguruma");
    haguruma.playFrom(2);
    shikiEvent.advance();
    break;
  case Conductor::GearTurning:
    if (!shikiEvent.waited(24)) break;
    playSE("se_machine");
    shikiIn.playFrom(2);
    shikiEvent.advance();
    break;
  case Conductor::Lifting:
    if (!shikiIn.atEnd()) break;
    playSE("se_catcher");
    shiki.playFrom("up");
    shikiEvent.advance();
    break;
  case Conductor::Rising:
    if (shiki.currentFrame() >= conductorUp) shikiEvent.advance();
    break;
  case Conductor::AwaitBand:
    // The musicians can be served in any order, before or after the lift rises; the conductor
    // waits here for the last of them.
    if (!flute.event.reached(Player::Holding) || !violin.event.reached(Player::Holding) ||
        !sax.event.reached(Player::Holding))
      break;
    screen().finale().stopFadeBGM(2000);
    shikiEvent.advance();
    break;
  case Conductor::Fading: {
    const int count = shikiEvent.tick();
    // The cue falls at 60 and the concert music at 68, so the players are already moving when it
    // starts.
    if (count == 60) {
      shiki.playFrom("stay2");
      for (Musician* musician : {&flute, &violin, &sax}) musician->event.advanceFrom(Player::Holding);
    }
    if (count < 68) break;
    screen().finale().playBGM("bgm_clear");
    shikiEvent.advance();
    break;
  }
  case Conductor::Concert:
    if (!shikiEvent.waited(144)) break;
    screen().finale().playBGM("bgm_main");
    good(shiki);
    shikiEvent.advance();
    break;
  default:
    break;
  }
}

// A musician moves twice, on getting the instrument and on the conductor's cue, and otherwise
// waits. The labels come from the instrument's name: "flute" to take it up, "flute2" to play.
void Stage22::stepMusician(Musician& musician) {
  switch (musician.event.state()) {
  case Player::Given:
    musician.clip.playFrom(musician.instrument);
    musician.event.advance();
    break;
  case Player::Cue:
    musician.clip.playFrom(std::string(musician.instrument) + "2");
    musician.event.advance();
    break;
  default:
    break;
  }
}

} // namespace game
