#include "game/stages/Stage4.h"

namespace game {
namespace {

// Frames that the story counts with or compares.
enum SleighFrame { WithStar = 1, Empty, WithBlue, WithRed, WithBoth, Packed };
enum HoleFrame { Buried = 1, DugOut, Gaping };
enum SlideFrame { SantaStarts = 2, PresentStarts, BehindBlue = 21, BehindRed = 23 };

} // namespace

void Stage4::mcDown(int no, Point point) {
  if (no == BucketSwitch) return liftBucket();
  if (no == LeverSwitch) return pullLever();
  switch (const int item = itemOf(no)) {
  case Star:
    if (mc3.at(WithStar) && pickAndLeaveClip(item, point)) mc3.stopAt(Empty);
    break;
  case Shovel:
    if (!baketsuEvent.is(Bucket::Resting)) pick(item, point);
    break;
  case Handle:
    if (mc5.at(DugOut) && pickAndLeaveClip(item, point)) mc5.stopAt(Gaping);
    break;
  case BluePresent:
    if (santaEvent.reached(Santa::AwaitSecondPull)) pick(item, point);
    break;
  case RedPresent:
    if (santaEvent.reached(Santa::AwaitThirdPull)) pick(item, point);
    break;
  default:
    pick(item, point);
  }
}

void Stage4::liftBucket() {
  if (!baketsuEvent.is(Bucket::Resting)) return;
  baketsuEvent.advance();
  mc12.setInput(false);
}

void Stage4::pullLever() {
  if (!mc13.at("ready")) return;
  playSE("se_sw");
  mc13.playFrom("pull");
  if (santaEvent.is(Santa::AwaitFirstPull) || santaEvent.is(Santa::AwaitSecondPull) ||
      santaEvent.is(Santa::AwaitThirdPull))
    santaEvent.advance();
}

Clip* Stage4::getTarget(int itemNo) {
  switch (itemNo) {
  case Lever:
    return &mc13;
  case Rope:
    return &tonakai;
  case Star:
    return &topStar;
  case Shovel:
    return mc5.at(Buried) ? &mc5 : nullptr;
  case Handle:
    return &door;
  case BluePresent:
  case RedPresent:
    return mc3.currentFrame() >= Empty && mc3.currentFrame() < WithBoth ? &mc3 : nullptr;
  case Snow1:
  case Snow2:
  case Snow3:
  case Snow4:
    return mc5.currentFrame() >= Gaping ? &mc5 : nullptr;
  default:
    return nullptr;
  }
}

void Stage4::next(int itemNo, int slot) {
  switch (itemNo) {
  case Lever:
    mc13.stopAt("ready");
    good(mc13);
    break;
  case Rope:
    himo.stopAt("tied");
    break;
  case Star:
    topStar.stopAt("crowned");
    hikari.playFrom("lit");
    good(topStar);
    break;
  case Shovel:
    playSE("se_anahori");
    mc5.stopAt(DugOut);
    break;
  case Handle:
    door.playFrom("mended");
    good(door.child("dummy"));
    santaEvent.advance();
    break;
  case BluePresent:
    mc3.stopAt(mc3.at(Empty) ? WithBlue : WithBoth);
    break;
  case RedPresent:
    mc3.stopAt(mc3.at(Empty) ? WithRed : WithBoth);
    break;
  case Snow1:
  case Snow2:
  case Snow3:
  case Snow4:
    fillHole();
    break;
  default:
    return;
  }
  consume(slot);
}

void Stage4::fillHole() {
  playSE("se_anaume");
  mc5.stopAt(mc5.currentFrame() + 1);
  if (mc5.atEnd()) good(mc5);
}

void Stage4::step() {
  stepBucket();
  stepSanta();
  releaseRedPresent();
  releaseSanta();
  stepLoading();
}

void Stage4::stepBucket() {
  // With the shovel beneath it, the bucket does not go all the way down.
  const bool onShovel = !taken(Shovel);
  switch (baketsuEvent.state()) {
  case Bucket::Resting:
    if (onShovel) mc12.stopAt("ajar");
    break;
  case Bucket::Lift:
    playSE("se_baketsu");
    mc12.playFrom(onShovel ? "liftOffShovel" : "lift");
    baketsuEvent.advance();
    break;
  case Bucket::Up:
    if (mc12.at("up") && baketsuKeikaFrame.reaches(48)) baketsuEvent.advance();
    break;
  case Bucket::Lower:
    mc12.playFrom("lower");
    baketsuEvent.advance();
    break;
  case Bucket::Lowering:
    if (!(onShovel ? mc12.at("backOnShovel") : mc12.atEnd())) break;
    baketsuEvent.goTo(Bucket::Resting);
    mc12.setInput(true);
    break;
  }
}

void Stage4::stepSanta() {
  switch (santaEvent.state()) {
  case Santa::SetOff:
    santa1.playFrom("notice");
    santaEvent.advance();
    break;
  case Santa::WalkingToDoor:
    return walkToDoor();
  case Santa::OpenDoor:
    playSE("se_doorOpen");
    door.playFrom("opening");
    santaEvent.advance();
    break;
  case Santa::DoorOpening:
    if (!door.at("open")) break;
    santa1.playFrom("goIn");
    santa1Pose.playFrom("walk2");
    santaEvent.advance();
    break;
  case Santa::WalkingIn:
    if (!santa1.atEnd()) break;
    santa1.hide();
    playSE("se_doorClose");
    door.playFrom("closing");
    santaEvent.advance();
    break;
  case Santa::DoorClosing:
    if (door.at("shut") && doorKeikaFrame.reaches(24)) startWork();
    break;
  case Santa::SendBlue:
    return sendDownSlide(mc6, PresentStarts);
  case Santa::SendRed:
    return sendDownSlide(mc7, PresentStarts);
  case Santa::BlueSent:
  case Santa::RedSent:
    return santaEvent.advance();
  case Santa::SendSanta:
    door.stopAt("shut");
    setWindows("empty");
    return sendDownSlide(santa2, SantaStarts);
  case Santa::Boarding:
    return boardSleigh();
  case Santa::AwaitSleigh:
    if (!himo.at("tied") || !mc3.at(Packed)) break;
    good(santa3);
    santaEvent.advance();
    break;
  default:
    break;
  }
}

void Stage4::walkToDoor() {
  if (santa1.at("cheer")) santa1Pose.playFrom("stay");
  if (santa1.at("setOff")) santa1Pose.playFrom("walk");
  if (!santa1.at("atDoor")) return;
  santa1Pose.playFrom("stay2");
  santaEvent.advance();
}

void Stage4::startWork() {
  door.stopAtEnd();
  setWindows("busy");
  santaEvent.advance();
}

void Stage4::setWindows(std::string_view look) {
  window1.stopAt(look);
  window2.stopAt(look);
}

void Stage4::sendDownSlide(Clip& rider, int fromFrame) {
  playSE("se_present");
  rider.playFrom(fromFrame);
  santaEvent.advance();
}

void Stage4::boardSleigh() {
  if (santa2.at("whoosh")) santa2Pose.playFrom("stay");
  if (santa2.at("landed") || santa2.at("hopIn")) santa2Pose.playFrom("stay2");
  if (santa2.at("setOff")) santa2Pose.playFrom("walk");
  if (santa2.at("turn")) santa2Pose.playFrom("walk2");
  if (!santa2.atEnd()) return;
  santa2.hide();
  santa2.setMask(nullptr);
  santa3.stopAt("aboard");
  santaEvent.advance();
}

/// The red present queues behind the blue one.
void Stage4::releaseRedPresent() {
  if (!santaEvent.reached(Santa::SendRed) || santaEvent.is(Santa::Done)) return;
  if (taken(BluePresent) && !mc7.atEnd()) mc7.play();
}

/// Santa queues behind whatever is still on the slide.
void Stage4::releaseSanta() {
  if (!santaEvent.reached(Santa::SendSanta) || santaEvent.is(Santa::Done)) return;
  const bool blueGone = taken(BluePresent), redGone = taken(RedPresent);
  const int frame = santa2.currentFrame();
  if (blueGone && redGone) {
    if (frame > BehindRed) return;
    santa2.play();
    santa2Pose.playFrom("stay");
  } else if ((redGone && frame < BehindBlue) || (blueGone && frame < BehindRed)) {
    santa2.play();
  }
}

void Stage4::stepLoading() {
  if (mc3.at(WithBoth) && presentKeikaFrame.reaches(24)) mc3.stopAt(Packed);
}

} // namespace game
