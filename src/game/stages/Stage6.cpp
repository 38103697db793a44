#include "game/stages/Stage6.h"

namespace game {
namespace {

void showAndStart(Clip& clip) {
  clip.show();
  clip.playFrom("start");
}

} // namespace

Stage6::Stage6(StageScreen& screen) : Stage(screen) {
  placeFor(Axe, mame, [this] { mameEvent.advanceFrom(Job::Waiting); });
  placeFor(Scissors, ki, [this] { kiEvent.advanceFrom(Job::Waiting); });
  placeFor(Medicine, flower, [this] { flowerEvent.advanceFrom(Job::Waiting); });
  placeFor(Light, lp, [this] {
    lp.stopAt("lit");
    good(lp.child("dummy"));
  });
  placeFor(Powder, flowers1, [this] { konaEvent.advanceFrom(Sprinkle::Waiting); });
}

void Stage6::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Scissors:
    if (mame.currentFrame() >= mame.frameOf("firstStroke")) pick(item, point);
    break;
  case Powder:
    if (fallingPowder.atEnd()) pick(item, point);
    break;
  case Leaf: // gives nothing
    break;
  default:
    pick(item, point);
  }
}

void Stage6::step() {
  stepBeanstalk();
  stepTree();
  stepRafflesia();
  stepOldMan();
  stepSprinkle();
  stepBeds();
}

void Stage6::stepBeanstalk() {
  switch (mameEvent.state()) {
  case Job::Start:
    mame.playFrom("start");
    showAndStart(mame.child("axe"));
    mameEvent.advance();
    break;
  case Job::Working:
    if (mame.at("firstStroke") || mame.at("secondStroke")) playSE("se_axe");
    if (mame.at("leavesDroop")) ojiEvent.advanceFrom(OldMan::Stranded);
    if (mame.at("shootsOff")) playSE("se_mame");
    if (!mame.atEnd()) break;
    mame.hide();
    good(mame.child("dummy2"));
    mameEvent.advance();
    break;
  default:
    break;
  }
}

void Stage6::stepTree() {
  switch (kiEvent.state()) {
  case Job::Start:
    ki.playFrom("start");
    ki.child("hasami").playFrom("start");
    kiEvent.advance();
    break;
  case Job::Working:
    if (ki.at("firstCut") || ki.at("secondCut")) playSE("se_hasami");
    if (!ki.atEnd()) break;
    good(ki.child("dummy2"));
    kiEvent.advance();
    break;
  default:
    break;
  }
}

void Stage6::stepRafflesia() {
  switch (flowerEvent.state()) {
  case Job::Start:
    flower.playFrom("start");
    showAndStart(flower.child("yakuhin"));
    flowerEvent.advance();
    break;
  case Job::Working:
    if (flower.at("sprayed")) playSE("se_flower");
    if (!flower.atEnd()) break;
    flower.hide();
    good(flower.child("dummy"));
    flowerEvent.advance();
    break;
  default:
    break;
  }
}

void Stage6::stepOldMan() {
  switch (ojiEvent.state()) {
  case OldMan::Fall:
    playSE("se_fall");
    oji.route.playFrom("fall");
    fallingPowder.playFrom("fall");
    ojiEvent.advance();
    break;
  case OldMan::Cheer:
    if (fallingPowder.atEnd()) cheer();
    break;
  case OldMan::Leave:
    oji.poseAt("corner", "walk");
    if (oji.vanishAtEnd()) ojiEvent.advance();
    break;
  default:
    break;
  }
}

/// Two hops for joy, and he sets off.
void Stage6::cheer() {
  const int count = ojiEvent.tick();
  if (count == 24 || count == 48) oji.pose("stand");
  if (count == 36 || count == 60) oji.pose("stay");
  if (count < 72) return;
  oji.setOff("leave", "walk2");
  ojiEvent.advance();
}

void Stage6::stepSprinkle() {
  switch (konaEvent.state()) {
  case Sprinkle::Start:
    showAndStart(kona);
    konaEvent.advance();
    break;
  case Sprinkle::Pouring:
    if (kona.at("firstBed")) flowers1Event.advanceFrom(Job::Waiting);
    if (kona.at("secondBed")) flowers2Event.advanceFrom(Job::Waiting);
    if (kona.atEnd()) konaEvent.advance();
    break;
  case Sprinkle::Admire:
    if (!konaEvent.waited(24)) break;
    kona.hide();
    good(flowers1.child("dummy"));
    konaEvent.advance();
    break;
  default:
    break;
  }
}

void Stage6::stepBeds() {
  // One sound under four names, so that no pop cuts off the one before.
  static constexpr BedCue firstBed[] = {
      {5, "kona2"}, {7, nullptr, "se_kona"}, {9, "kona3"}, {11, nullptr, "se_kona2"}, {15, nullptr, "se_kona3"}};
  static constexpr BedCue secondBed[] = {{5, "kona2"},
                                         {6, "kona3"},
                                         {7, "kona4", "se_kona"},
                                         {9, "kona5"},
                                         {11, "kona6", "se_kona2"},
                                         {15, nullptr, "se_kona3"},
                                         {19, nullptr, "se_kona4"}};
  stepBed(flowers1, flowers1Event, firstBed);
  stepBed(flowers2, flowers2Event, secondBed);
}

void Stage6::stepBed(Clip& bed, Machine<Job>& event, std::span<const BedCue> cues) {
  switch (event.state()) {
  case Job::Start:
    bed.playFrom("start");
    showAndStart(bed.child("kona1"));
    event.advance();
    break;
  case Job::Working:
    for (const BedCue& cue : cues) {
      if (!bed.at(cue.frame)) continue;
      if (cue.sound) playSE(cue.sound);
      if (cue.puff) showAndStart(bed.child(cue.puff));
    }
    if (bed.at(cues.back().frame)) event.advance();
    break;
  default:
    break;
  }
}

} // namespace game
