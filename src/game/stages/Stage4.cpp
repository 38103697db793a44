#include "game/stages/Stage4.h"

namespace game {
namespace {

// Frames that the story counts with or compares.
enum SleighFrame { WithStar = 1, Empty, WithBlue, WithRed, WithBoth, Packed };
enum HoleFrame { Buried = 1, DugOut, Gaping };
enum SlideFrame { SantaStarts = 2, PresentStarts, BehindBlue = 21, BehindRed = 23 };

} // namespace

void Stage4::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Star:
    if (sleigh.at(WithStar) && pickAndLeaveClip(item, point)) sleigh.stopAt(Empty);
    break;
  case Shovel:
    if (bucket.lifted()) pick(item, point);
    break;
  case Handle:
    if (hole.at(DugOut) && pickAndLeaveClip(item, point)) hole.stopAt(Gaping);
    break;
  case BluePresent:
    if (santaEvent.reached(Santa::AwaitSecondPull)) pick(item, point);
    break;
  case RedPresent:
    if (santaEvent.reached(Santa::AwaitThirdPull)) pick(item, point);
    break;
  case BucketSwitch:
    return bucket.press();
  case LeverSwitch:
    return pullLever();
  default:
    pick(item, point);
  }
}

void Stage4::pullLever() {
  if (!socket.at("ready")) return;
  playSE("se_sw");
  socket.playFrom("pull");
  if (santaEvent.isAnyOf(Santa::AwaitFirstPull, Santa::AwaitSecondPull, Santa::AwaitThirdPull)) santaEvent.advance();
}

Clip* Stage4::getTarget(int itemNo) {
  switch (itemNo) {
  case Lever:
    return &socket;
  case Rope:
    return &tonakai;
  case Star:
    return &topStar;
  case Shovel:
    return hole.at(Buried) ? &hole : nullptr;
  case Handle:
    return &door;
  case BluePresent:
  case RedPresent:
    return sleigh.currentFrame() >= Empty && sleigh.currentFrame() < WithBoth ? &sleigh : nullptr;
  case Snow1:
  case Snow2:
  case Snow3:
  case Snow4:
    return hole.currentFrame() >= Gaping ? &hole : nullptr;
  default:
    return nullptr;
  }
}

void Stage4::next(int itemNo, int slot) {
  switch (itemNo) {
  case Lever:
    socket.stopAt("ready");
    good(socket);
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
    hole.stopAt(DugOut);
    break;
  case Handle:
    door.playFrom("mended");
    good(door.child("dummy"));
    santaEvent.advance();
    break;
  case BluePresent:
    sleigh.stopAt(sleigh.at(Empty) ? WithBlue : WithBoth);
    break;
  case RedPresent:
    sleigh.stopAt(sleigh.at(Empty) ? WithRed : WithBoth);
    break;
  case Snow1:
  case Snow2:
  case Snow3:
  case Snow4:
    playSE("se_anaume");
    addOneTo(hole, hole);
    break;
  default:
    return;
  }
  consume(slot);
}

void Stage4::step() {
  bucket.step();
  stepSanta();
  releaseRedPresent();
  releaseSanta();
  stepLoading();
}

void Stage4::stepSanta() {
  switch (santaEvent.state()) {
  case Santa::SetOff:
    santa1.route.playFrom("notice");
    santaEvent.advance();
    break;
  case Santa::WalkingToDoor:
    santa1.poseAt("cheer", "stay");
    santa1.poseAt("setOff", "walk");
    if (santa1.poseAt("atDoor", "stay2")) santaEvent.advance();
    break;
  case Santa::OpenDoor:
    playSE("se_doorOpen");
    door.playFrom("opening");
    santaEvent.advance();
    break;
  case Santa::DoorOpening:
    if (!door.at("open")) break;
    santa1.setOff("goIn", "walk2");
    santaEvent.advance();
    break;
  case Santa::WalkingIn:
    if (!santa1.vanishAtEnd()) break;
    playSE("se_doorClose");
    door.playFrom("closing");
    santaEvent.advance();
    break;
  case Santa::DoorClosing:
    if (!door.at("shut") || !doorKeikaFrame.reaches(24)) break;
    door.stopAtEnd();
    setWindows("busy");
    santaEvent.advance();
    break;
  case Santa::SendBlue:
    return sendDownSlide(bluePresent, PresentStarts);
  case Santa::SendRed:
    return sendDownSlide(redPresent, PresentStarts);
  case Santa::BlueSent:
  case Santa::RedSent:
    return santaEvent.advance();
  case Santa::SendSanta:
    door.stopAt("shut");
    setWindows("empty");
    return sendDownSlide(santa2.route, SantaStarts);
  case Santa::Boarding:
    return boardSleigh();
  case Santa::AwaitSleigh:
    if (!himo.at("tied") || !sleigh.at(Packed)) break;
    good(santa3);
    santaEvent.advance();
    break;
  default:
    break;
  }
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
  santa2.poseAt("whoosh", "stay");
  santa2.poseAt("landed", "stay2");
  santa2.poseAt("setOff", "walk");
  santa2.poseAt("turn", "walk2");
  santa2.poseAt("hopIn", "stay2");
  if (!santa2.vanishAtEnd()) return;
  santa3.stopAt("aboard");
  santaEvent.advance();
}

/// The red present queues behind the blue one.
void Stage4::releaseRedPresent() {
  if (!santaEvent.reached(Santa::SendRed) || santaEvent.is(Santa::Done)) return;
  if (taken(BluePresent) && !redPresent.atEnd()) redPresent.play();
}

/// Santa queues behind whatever is still on the slide.
void Stage4::releaseSanta() {
  if (!santaEvent.reached(Santa::SendSanta) || santaEvent.is(Santa::Done)) return;
  const bool blueGone = taken(BluePresent), redGone = taken(RedPresent);
  const int frame = santa2.route.currentFrame();
  if (blueGone && redGone) {
    if (frame > BehindRed) return;
    santa2.route.play();
    santa2.pose("stay");
  } else if ((redGone && frame < BehindBlue) || (blueGone && frame < BehindRed)) {
    santa2.route.play();
  }
}

void Stage4::stepLoading() {
  if (sleigh.at(WithBoth) && presentKeikaFrame.reaches(24)) sleigh.stopAt(Packed);
}

} // namespace game
