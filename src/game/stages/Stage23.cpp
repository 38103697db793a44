#include "game/stages/Stage23.h"

namespace game {
namespace {

// The diver on the ledge: 3 to 48 he walks to the tank's opening; 49 he stands there dripping; 50 on he walks back.
constexpr int diverSetsOff = 3, diverAtTheOpening = 48, diverBackOnTheLedge = 49, diverWalksBack = 50;
// His poses are pinned: the first, with the life ring and no goggles, lies on 1 to 4; "stay", ready to dive, from 81.
constexpr int diverFirstPoseEnds = 4, diverReadyPose = 81;
// The diver in the water: 3 he plunges, 4 he floats, 5 to 48 he swims down, 49 to 144 he swims back to the ledge.
constexpr int plunges = 3, floats = 4, swimsDown = 5, swimsBack = 49, climbsTheLadder = 96;
// Cues in the poses of the diver in the water: his plunge hits the water, and is over; his dive takes him down.
constexpr int plungeSplash = 109, plungeOver = 120, diveHeadsDown = 81;
// The goggles penguin waddles off its handle from 2 and hops down at 72. Its walk: 5 to 8 it stands, 28 to 75 it
// waddles, in the goggles.
constexpr int waddlesOff = 2, hopsDown = 72;
constexpr int standsInGoggles = 5, standsInGogglesEnds = 8, walksInGoggles = 28, walksInGogglesEnds = 75;
// The hungry penguin: 2 out of its pond, 3 to 72 into the igloo, 73 to 120 back with its pebble, 121 on to the water.
constexpr int outOfThePond = 2, setsOffForHome = 3, atTheDoor = 24, inTheIgloo = 72, comesOut = 73, backOut = 120,
              toTheWater = 121;
// Cues in its poses: out of the pond at the end of its hop, a splash, under the water.
constexpr int hopLands = 89, divesSplash = 98, underTheWater = 116;
// The goddess rises to 22 and works her magic to 72, the frame before she stands empty-handed.
constexpr int goddessUnderWater = 2, goddessUp = 22, glowFades = 2;
// The faucet: 3 with its handle, 4 on it runs; on 17 the water reaches the dolphin pool.
constexpr int handleOn = 3, waterRuns = 4, waterReachesPool = 17;
// The dolphin pool fills from 2 to 31, stands there while the penguin pool fills, and tops up from 32.
constexpr int poolFills = 2, poolHalfFull = 31, poolTopsUp = 32, penguinPoolFills = 2;
constexpr int keeperComes = 2, keeperAtTheStage = 12, keeperLeaves = 13;
constexpr int swimsOut = 2, leaps = 3, penguinLeapSplash = 18, penguinLands = 3, penguinOnTheDeck = 33, ballPlays = 3,
              ballGood = 29;
constexpr int surfaces = 2, shellOpens = 3;
// The boy: 3 he sets off, 48 he is clear of the igloo, 144 to 180 he skirts the pool, 204 he slips, 252 he is in.
constexpr int boySetsOff = 3, clearOfTheIgloo = 48, skirtsThePool = 144, backOnTheDeck = 180, slips = 204,
              inThePool = 252, pulledOut = 253, atTheSide = 276, climbsOut = 277, outOfThePool = 288, walksOff = 289;
constexpr int gunFloats = 3, outOfTheSeaweed = 3;
// The seaweed: 3 the gun squirts, 4 on it is put down; the seaweed parts from 2 and shows the penguin on 4.
constexpr int gunSquirts = 3, gunPutDown = 4, seaweedParts = 2, penguinShows = 4;
constexpr int penguinPlaced = 3, penguinPlaceEmpty = 2;

} // namespace

Stage23::Stage23(StageScreen& screen) : Stage(screen) {
  placeFor(LifeRing, boyUe.route, [this] { boyEvent.advanceFrom(Boy::InTheWater); }).openWhile([this] {
    return boyEvent.is(Boy::InTheWater);
  });
  // A penguin goes on any free rock, once the penguin pool is filling.
  for (const int penguin : {PoolPenguin, SeaweedPenguin, Penguin})
    for (Clip* place : {&pen1Okiba, &pen2Okiba, &pen3Okiba})
      placeFor(penguin, *place, [this, place] { placePenguin(*place); }).openWhile([this, place] {
        return penguinPlaceFree(*place);
      });
  placeFor(Goggles, diver, [this] { giveGoggles(); });
  placeFor(Pebble, goddess, [this] { megamiEvent.goTo(Goddess::Magic); }).openWhile([this] {
    return megamiEvent.is(Goddess::Up);
  });
  placeFor(GoldenPearl, bigShell, [this] { shellEvent.advanceFrom(Shell::AwaitPearl); }).openWhile([this] {
    return shellEvent.is(Shell::AwaitPearl);
  });
  placeFor(BeachBall, irukaOyaTobi, [this] { poolEvent.advanceFrom(Show::AwaitBall); }).openWhile([this] {
    return poolEvent.is(Show::AwaitBall);
  });
  placeFor(FaucetHandle, jaguchi, [this] {
    jaguchi.stopAt(handleOn);
    good(jaguchi);
    poolEvent.advanceFrom(Show::Dry);
  });
  // The young dolphin guards the shell until it has leapt into the show pool.
  placeFor(Starfish, bigShell, [this] { shellEvent.advanceFrom(Shell::Shut); }).openWhile([this] {
    return !irukaKo.visible();
  });
  placeFor(Fish, hungryPenguin.route, [this] { sakanaPenEvent.advanceFrom(HungryPenguin::Hungry); });
  placeFor(WaterGun, wakame, [this] { wakameEvent.advanceFrom(Seaweed::Dense); });
}

void Stage23::setUp() {
  // Their stories switch them on: the penguin once it is back with its pebble, the shell once it stands open.
  hungryPenguin.route.setInput(false);
  bigShell.setInput(false);
}

void Stage23::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case LifeRing:
    return pickLifeRing(point);
  case PoolPenguin:
    if (poolEvent.reached(Show::KeeperLeaves)) pick(item, point);
    break;
  case SeaweedPenguin:
    if (wakameEvent.is(Seaweed::Done)) pick(item, point);
    break;
  case Goggles:
    if (penEvent.is(GogglesPenguin::WearsGoggles)) pickGoggles(point);
    break;
  case Pebble:
    if (sakanaPenEvent.is(HungryPenguin::Offering) && pickAndLeaveClip(item, point)) sakanaPenEvent.advance();
    break;
  case GoldenPearl:
    return pressGoddess(point);
  case BeachBall:
    if (shellEvent.is(Shell::BallInside) && pickAndLeaveClip(item, point)) shellEvent.advance();
    break;
  case FaucetHandle:
    if (pick(item, point)) penEvent.advanceFrom(GogglesPenguin::OnTheHandle);
    break;
  case Starfish:
    if (diverEvent.is(Diver::Offering) && pickAndLeaveClip(item, point)) diverEvent.advance();
    break;
  case WaterGun:
    if (boyEvent.reached(Boy::Pulled)) pick(item, point);
    break;
  default:
    pick(item, point);
  }
}

/// He hands over his life ring whether or not he has his goggles yet; ready or not, his pose says which.
void Stage23::pickLifeRing(Point point) {
  if (!pickAndLeaveClip(LifeRing, point)) return;
  diverWalk.playFrom(diverWalk.currentFrame() >= diverReadyPose ? "stay" : "stay7");
  diverEvent.advanceIfAt(Diver::Waiting, Diver::HalfReady);
}

void Stage23::giveGoggles() {
  diverWalk.playFrom(diverWalk.currentFrame() <= diverFirstPoseEnds ? "stay9" : "stay");
  diverEvent.advanceIfAt(Diver::Waiting, Diver::HalfReady);
}

/// The penguin lets go of the goggles in whatever it is doing: standing, waddling or hopping down.
void Stage23::pickGoggles(Point point) {
  if (!pickAndLeaveClip(Goggles, point)) return;
  const int walking = gogglesPenguin.poses.currentFrame();
  if (walking >= standsInGoggles && walking <= standsInGogglesEnds)
    gogglesPenguin.pose("stay");
  else if (walking >= walksInGoggles && walking <= walksInGogglesEnds)
    gogglesPenguin.pose("walk");
  else
    gogglesPenguin.pose("jump3");
  penEvent.goTo(GogglesPenguin::GaveGoggles);
}

void Stage23::pressGoddess(Point point) {
  if (megamiEvent.is(Goddess::Asleep)) {
    megamiEvent.advance();
    goddess.setInput(false);
  } else if (megamiEvent.is(Goddess::Offering) && pickAndLeaveClip(GoldenPearl, point)) {
    megamiEvent.advance();
  }
}

bool Stage23::penguinPlaceFree(const Clip& place) const {
  return poolEvent.reached(Show::PenguinPoolFilling) && place.at(penguinPlaceEmpty);
}

void Stage23::placePenguin(Clip& place) {
  place.playFrom(penguinPlaced);
  const auto filled = [](const Clip& one) { return one.currentFrame() >= penguinPlaced; };
  if (filled(pen1Okiba) && filled(pen2Okiba) && filled(pen3Okiba)) good(place.child("dummy"));
}

void Stage23::step() {
  stepDiver();
  stepGogglesPenguin();
  stepHungryPenguin();
  // Out of sight in the igloo it is busy fetching, not gone: pebbles fly from the door.
  iglooRummage.setVisible(sakanaPenEvent.is(HungryPenguin::Fetching) && !hungryPenguin.route.visible());
  stepGoddess();
  stepShow();
  stepShell();
  stepBoy();
  stepSeaweed();
}

void Stage23::stepDiver() {
  if (diverEvent.reached(Diver::Plunge) && !diverEvent.reached(Diver::FindTaken)) return stepDiverUnderWater();
  switch (diverEvent.state()) {
  case Diver::Ready:
    diverEvent.advance();
    break;
  case Diver::SetOff:
    if (!diverEvent.waited(24)) break;
    diver.playFrom(diverSetsOff);
    diverWalk.playFrom("walk3");
    diverEvent.advance();
    break;
  case Diver::AtTheEdge:
    if (!diver.at(diverAtTheOpening)) break;
    diverWalk.playFrom("stay3");
    if (!diverEvent.waited(24)) break;
    diverUnderWater.route.stopAt(plunges);
    diverUnderWater.pose("dive3");
    diver.hide();
    diverEvent.advance();
    break;
  case Diver::FindTaken:
    diver.show();
    diver.stopAt(diverBackOnTheLedge);
    diverWalk.playFrom("stay6");
    diverUnderWater.route.hide();
    diverEvent.advance();
    break;
  case Diver::Dripping: {
    const int count = diverEvent.tick();
    if (count == 24) diverWalk.playFrom("stay2");
    if (count < 48) break;
    diver.playFrom(diverWalksBack);
    diverWalk.playFrom("walk2");
    diverEvent.advance();
    break;
  }
  case Diver::WalkBack:
    if (!diver.atEnd()) break;
    diverWalk.playFrom("stay");
    diverEvent.advance();
    break;
  default:
    break;
  }
}

void Stage23::stepDiverUnderWater() {
  Clip& route = diverUnderWater.route;
  Clip& poses = diverUnderWater.poses;
  switch (diverEvent.state()) {
  case Diver::Plunge:
    if (poses.at(plungeSplash)) {
      playSE("se_mizuTobiL");
    } else if (poses.at(plungeOver)) {
      route.stopAt(floats);
      diverUnderWater.pose("stay3");
      diverEvent.advance();
    }
    break;
  case Diver::Afloat:
    if (!diverEvent.waited(24)) break;
    diverUnderWater.pose("dive1");
    diverEvent.advance();
    break;
  case Diver::DiveDown:
    if (poses.currentFrame() < diveHeadsDown) break;
    route.playFrom(swimsDown);
    diverEvent.advance();
    break;
  case Diver::OnTheBottom:
    if (!diverEvent.waited(48)) break;
    playSE("se_mizuTobiL");
    shell.playFrom(surfaces);
    route.hide();
    diverEvent.advance();
    break;
  case Diver::Surfacing:
    if (!shell.atEnd() || !diverEvent.waited(48)) break;
    route.show();
    diverUnderWater.setOff(swimsBack, "walk5");
    shell.hide();
    diverEvent.advance();
    break;
  case Diver::SwimBack:
    if (route.at(climbsTheLadder)) {
      diverUnderWater.pose("walk6");
    } else if (route.atEnd()) {
      playSE("se_mizuTobiL");
      diverUnderWater.pose("jump");
      diverEvent.advance();
    }
    break;
  default:
    break;
  }
}

void Stage23::stepGogglesPenguin() {
  switch (penEvent.state()) {
  case GogglesPenguin::SetOff:
    gogglesPenguin.setOff(waddlesOff, "walk2");
    penEvent.advance();
    break;
  case GogglesPenguin::WearsGoggles:
    if (gogglesPenguin.at(hopsDown))
      gogglesPenguin.pose("jump2");
    else if (gogglesPenguin.route.atEnd())
      gogglesPenguin.pose("stay2");
    break;
  case GogglesPenguin::GaveGoggles:
    if (gogglesPenguin.at(hopsDown)) {
      gogglesPenguin.pose("jump3");
    } else if (gogglesPenguin.route.atEnd()) {
      gogglesPenguin.pose("stay");
      penEvent.advance();
    }
    break;
  default:
    break;
  }
}

void Stage23::stepHungryPenguin() {
  Clip& poses = hungryPenguin.poses;
  switch (sakanaPenEvent.state()) {
  case HungryPenguin::Eat:
    hungryPenguin.pose("eat");
    sakanaPenEvent.advance();
    break;
  case HungryPenguin::Eating:
    if (!poses.atEnd()) break;
    playSE("se_mizuTobiS");
    hungryPenguin.pose("Jump1");
    sakanaPenEvent.advance();
    break;
  case HungryPenguin::HopOut:
    if (!poses.at(hopLands)) break;
    hungryPenguin.route.stopAt(outOfThePond);
    hungryPenguin.pose("stay2");
    sakanaPenEvent.advance();
    break;
  case HungryPenguin::Full:
    if (!sakanaPenEvent.waited(24)) break;
    hungryPenguin.setOff(setsOffForHome, "walk");
    sakanaPenEvent.advance();
    break;
  case HungryPenguin::Fetching:
    return stepHungryPenguinAway();
  case HungryPenguin::Handed:
    hungryPenguin.pose("stay3");
    if (!sakanaPenEvent.waited(24)) break;
    hungryPenguin.setOff(toTheWater, "walk5");
    sakanaPenEvent.advance();
    break;
  case HungryPenguin::ToTheWater:
    if (!hungryPenguin.route.atEnd()) break;
    hungryPenguin.pose("Jump2");
    sakanaPenEvent.advance();
    break;
  case HungryPenguin::DivesIn:
    if (poses.at(divesSplash)) {
      playSE("se_mizuTobiS");
    } else if (poses.at(underTheWater)) {
      hungryPenguin.route.hide();
      sakanaPenEvent.advance();
    }
    break;
  default:
    break;
  }
}

/// Into the igloo for its pebble and out again, hidden behind the igloo's wall on the way.
void Stage23::stepHungryPenguinAway() {
  Clip& route = hungryPenguin.route;
  if (route.at(atTheDoor)) {
    route.setMask(&sakanaPenMask);
    hungryPenguin.pose("walk2");
  } else if (route.at(inTheIgloo)) {
    route.hide();
    if (!sakanaPenEvent.waited(72)) return;
    route.show();
    hungryPenguin.setOff(comesOut, "walk4");
  } else if (route.at(backOut)) {
    route.setMask(nullptr);
    hungryPenguin.pose("stay5");
    route.setInput(true);
    sakanaPenEvent.advance();
  }
}

void Stage23::stepGoddess() {
  switch (megamiEvent.state()) {
  case Goddess::Rise:
    playSE("se_mizuTobiS");
    goddess.playFrom("up");
    megamiEvent.advance();
    break;
  case Goddess::Up:
    // Left alone she sinks back, and can be raised again.
    if (!goddess.at(goddessUp) || !megamiEvent.waited(120)) break;
    playSE("se_mizuTobiS");
    goddess.playFrom("down");
    megamiEvent.advance();
    break;
  case Goddess::Sinking:
    if (!goddess.at(goddessUnderWater)) break;
    megamiEvent.goTo(Goddess::Asleep);
    goddess.setInput(true);
    break;
  case Goddess::Magic:
    playSE("se_kirakira");
    goddess.playFrom("magic");
    megamiEvent.advance();
    break;
  case Goddess::Working:
    if (!goddess.at(goddess.totalFrames() - 1)) break;
    megamiEvent.advance();
    goddess.setInput(true);
    break;
  case Goddess::Handed:
    goddess.stopAtEnd();
    if (!megamiEvent.waited(24)) break;
    playSE("se_mizuTobiS");
    goddess.playFrom("down");
    megamiEvent.advance();
    break;
  case Goddess::SinkForGood:
    if (!goddess.at(goddessUnderWater)) break;
    megamiKage.playFrom(glowFades);
    megamiEvent.advance();
    break;
  case Goddess::Shadow:
    if (!megamiKage.atEnd()) break;
    goddess.hide();
    megamiKage.hide();
    megamiEvent.advance();
    break;
  default:
    break;
  }
  // The fountain beckons harder once the pebble she wishes for is in the box.
  goddess.child("beckon").setVisible(megamiEvent.is(Goddess::Asleep) && sakanaPenEvent.reached(HungryPenguin::Handed));
}

void Stage23::stepShow() {
  if (poolEvent.reached(Show::KeeperComes)) return stepDolphins();
  switch (poolEvent.state()) {
  case Show::HandleOn:
    if (!poolEvent.waited(48)) break;
    playSE("se_jaguchi");
    jaguchi.playFrom(waterRuns);
    poolEvent.advance();
    break;
  case Show::Running:
    if (!jaguchi.at(waterReachesPool)) break;
    irukaPool.playFrom(poolFills);
    poolEvent.advance();
    break;
  case Show::DolphinPoolFilling:
    if (!irukaPool.at(poolHalfFull) || !poolEvent.waited(24)) break;
    penPool.playFrom(penguinPoolFills);
    poolEvent.advance();
    break;
  case Show::PenguinPoolFilling:
    if (!penPool.atEnd() || !poolEvent.waited(24)) break;
    irukaPool.playFrom(poolTopsUp);
    poolEvent.advance();
    break;
  case Show::Settling:
    if (!irukaPool.atEnd() || !poolEvent.waited(24)) break;
    shiikuiin.setOff(keeperComes, "walk2");
    poolEvent.advance();
    break;
  default:
    break;
  }
}

/// The keeper's whistle and the dolphins' show.
void Stage23::stepDolphins() {
  switch (poolEvent.state()) {
  case Show::KeeperComes: {
    if (!shiikuiin.at(keeperAtTheStage)) break;
    const int count = poolEvent.tick();
    if (count == 1) shiikuiin.pose("stay4");
    if (count == 24) shiikuiin.pose("pipi");
    if (count == 24 || count == 36 || count == 48 || count == 60) playSE("se_whistle");
    if (count == 48)
      for (Clip* swimmer : {&irukaOya, &irukaKo, &kakurePen}) swimmer->playFrom(swimsOut);
    if (count == 60) poolEvent.advance();
    break;
  }
  case Show::DolphinsSwim:
    if (!irukaKo.atEnd()) break;
    for (Clip* leap : {&irukaOyaTobi, &irukaKoTobi, &kakurePenTobi}) leap->playFrom(leaps);
    for (Clip* swimmer : {&irukaOya, &irukaKo, &kakurePen}) swimmer->hide();
    poolEvent.advance();
    break;
  case Show::DolphinsJump:
    if (kakurePenTobi.at(penguinLeapSplash)) {
      playSE("se_mizuTobiL");
    } else if (kakurePenTobi.atEnd()) {
      poolPenguin.playFrom(penguinLands);
      kakurePenTobi.hide();
      poolEvent.advance();
    }
    break;
  case Show::PenguinLands:
    if (poolPenguin.currentFrame() < penguinOnTheDeck) break;
    shiikuiin.setOff(keeperLeaves, "walk");
    poolEvent.advance();
    break;
  case Show::KeeperLeaves:
    if (!shiikuiin.route.atEnd()) break;
    shiikuiin.pose("stay2");
    poolEvent.advance();
    break;
  case Show::Ball:
    irukaOyaBall.playFrom(ballPlays);
    irukaOyaTobi.hide();
    poolEvent.advance();
    break;
  case Show::Playing:
    if (!irukaOyaBall.at(ballGood)) break;
    good(irukaOyaBall);
    poolEvent.advance();
    break;
  default:
    break;
  }
}

void Stage23::stepShell() {
  switch (shellEvent.state()) {
  case Shell::Opening:
    bigShell.playFrom(shellOpens);
    shellEvent.advance();
    break;
  case Shell::AwaitOpen:
    if (!bigShell.at(bigShell.totalFrames() - 2)) break;
    shellEvent.advance();
    bigShell.setInput(true);
    break;
  case Shell::BallTaken:
    bigShell.stopAt(bigShell.totalFrames() - 1);
    shellEvent.advance();
    break;
  case Shell::PearlIn:
    bigShell.stopAtEnd();
    good(bigShell);
    shellEvent.advance();
    break;
  default:
    break;
  }
}

void Stage23::stepBoy() {
  switch (boyEvent.state()) {
  case Boy::Standing:
    if (sakanaPenEvent.is(HungryPenguin::Done) && penPool.atEnd()) boyEvent.advance();
    break;
  case Boy::SetOff:
    if (!boyEvent.waited(48)) break;
    boyUe.route.setMask(&sakanaPenMask);
    boyUe.setOff(boySetsOff, "walk");
    boyShita.hide();
    boyEvent.advance();
    break;
  case Boy::Walking:
    if (boyUe.at(clearOfTheIgloo)) {
      boyUe.route.setMask(nullptr);
      boyUe.pose("walk2");
    } else if (boyUe.at(skirtsThePool)) {
      boyUe.pose("walk4");
    } else if (boyUe.at(backOnTheDeck)) {
      boyUe.pose("walk2");
    } else if (boyUe.at(slips)) {
      playSE("se_fall2");
      boyUe.pose("Slips");
    } else if (boyUe.at(inThePool)) {
      playSE("se_mizuTobiL");
      boyUe.pose("potya1");
      boyEvent.advance();
    }
    break;
  case Boy::Pulled:
    boyUe.setOff(pulledOut, "potya2");
    waterGunOnThePool.playFrom(gunFloats);
    boyEvent.advance();
    break;
  case Boy::Climbing:
    if (boyUe.at(atTheSide)) {
      if (!boyEvent.waited(24)) break;
      playSE("se_mizuTobiS");
      boyUe.setOff(climbsOut, "jump");
    } else if (boyUe.at(outOfThePool)) {
      boyUe.pose("walk3");
      boyEvent.advance();
    }
    break;
  case Boy::Dripping:
    boyUe.pose("walk3");
    if (!boyEvent.waited(24)) break;
    boyUe.setOff(walksOff, "walk3");
    boyEvent.advance();
    break;
  case Boy::WalkOff:
    if (!boyUe.route.atEnd()) break;
    boyUe.route.hide();
    boyEvent.advance();
    break;
  default:
    break;
  }
}

void Stage23::stepSeaweed() {
  switch (wakameEvent.state()) {
  case Seaweed::Start:
    wakamePenShita.pose("down");
    wakameEvent.advance();
    break;
  case Seaweed::GunSet:
    playSE("se_baketsuMizu");
    waterGun.stopAt(gunSquirts);
    wakameEvent.advance();
    break;
  case Seaweed::Squirting:
    if (!wakameEvent.waited(24)) break;
    wakame.playFrom(seaweedParts);
    wakameEvent.advance();
    break;
  case Seaweed::Parting: {
    if (wakame.at(penguinShows)) {
      seaweedPenguin.stopAt(outOfTheSeaweed);
      seaweedPenguin.child("walk").playFrom("down");
      wakamePenShita.route.hide();
    }
    if (!wakame.atEnd()) break;
    const int count = wakameEvent.tick();
    if (count == 1) good(wakame);
    if (count == 24) waterGun.playFrom(gunPutDown);
    if (count == 48) seaweedPenguin.child("walk").playFrom("stay");
    if (count < 60) break;
    seaweedPenguin.child("walk").playFrom("jump");
    wakameEvent.advance();
    break;
  }
  default:
    break;
  }
}

} // namespace game
