/*
 * Plays Santa's night mainly through one long state machine, which the mended door sets going and
 * three pulls of the lever carry on. Much of the other progress is kept in the clips themselves:
 * the frames of the sleigh and the hole tell what has been taken out or put in, and both picking
 * and placing check them. After Santa's own step, two release methods move along whoever is
 * waiting on the slide. The ending needs Santa aboard, the rope tied and the sleigh packed.
 */
#include "game/stages/Stage4.h"

namespace game {
namespace {

// Frames that the story counts with or compares.
enum SleighFrame { WithStar = 1, Empty, WithBlue, WithRed, WithBoth, Packed };
enum HoleFrame { Buried = 1, DugOut, Gaping };
enum SlideFrame { SantaStarts = 2, PresentStarts, BehindBlue = 21, BehindRed = 23 };

} // namespace

Stage4::Stage4(StageScreen& screen) : Stage(screen) {
  placeFor(Lever, socket, [this] {
    socket.stopAt("ready");
    good(socket);
  });
  placeFor(Rope, tonakai, [this] { himo.stopAt("tied"); });
  placeFor(Star, topStar, [this] {
    topStar.stopAt("crowned");
    hikari.playFrom("lit");
    good(topStar);
  });
  // Works only on the buried hole, so digging happens once; it uncovers the handle for mcDown.
  placeFor(Shovel, hole, [this] {
    playSE("se_anahori");
    hole.stopAt(DugOut);
  }).openWhile([this] { return hole.at(Buried); });
  placeFor(Handle, door, [this] {
    door.playFrom("mended");
    good(door.child("dummy"));
    santaEvent.advanceFrom(Santa::LockedOut);
  });
  placeFor(BluePresent, sleigh, [this] { loadPresent(WithBlue); }).openWhile([this] { return sleighHasRoom(); });
  placeFor(RedPresent, sleigh, [this] { loadPresent(WithRed); }).openWhile([this] { return sleighHasRoom(); });
  // Snow fits only from frame 3 on, that is, after the handle has been taken out.
  for (const Item snow : {Snow1, Snow2, Snow3, Snow4})
    placeFor(snow, hole, [this] {
      playSE("se_anaume");
      addOneTo(hole);
    }).openWhile([this] { return hole.currentFrame() >= Gaping; });
}

void Stage4::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Star:
    // Taking the star is what empties the sleigh, and until then it has no room for presents.
    if (sleigh.at(WithStar) && pickAndLeaveClip(item, point)) sleigh.stopAt(Empty);
    break;
  case Shovel:
    if (bucket.lifted()) pick(item, point);
    break;
  case Handle:
    if (hole.at(DugOut) && pickAndLeaveClip(item, point)) hole.stopAt(Gaping);
    break;
  case BluePresent:
    // The blue present can be taken from the second wait for the lever onwards, the red one from
    // the third.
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

// Playing the pull leaves the "ready" frame, so further clicks do nothing until the socket is
// there again. Outside the three waits a pull moves the lever but not the story.
void Stage4::pullLever() {
  if (!socket.at("ready")) return;
  playSE("se_sw");
  socket.playFrom("pull");
  santaEvent.advanceIfAt(Santa::AwaitFirstPull, Santa::AwaitSecondPull, Santa::AwaitThirdPull);
}

// True on frames 2 to 4: empty, or with one present. The star on frame 1 and the full sleigh from
// frame 5 on both shut it.
bool Stage4::sleighHasRoom() const { return sleigh.currentFrame() >= Empty && sleigh.currentFrame() < WithBoth; }

// Either order works: blue first gives frame 3, and red then finds the sleigh no longer empty and
// gives 5.
void Stage4::loadPresent(int alone) { sleigh.stopAt(sleigh.at(Empty) ? alone : WithBoth); }

// stepSanta() must come before the releases: it puts a rider on the starting frame of the slide
// before they can play it on.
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
    if (!door.at("shut") || !santaEvent.waited(24)) break;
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
  // The rope and the presents may be finished in either order, even long before he boards.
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

// Serves three riders; the advance leads to whichever state follows the caller's, such as Boarding
// after SendSanta.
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
  // Called on every step, so a red present that has halted behind the blue one moves on as soon as
  // that is taken.
  if (!santaEvent.reached(Santa::SendRed) || santaEvent.is(Santa::Done)) return;
  if (taken(BluePresent) && !redPresent.atEnd()) redPresent.play();
}

/// Santa queues behind whatever is still on the slide.
void Stage4::releaseSanta() {
  if (!santaEvent.reached(Santa::SendSanta) || santaEvent.is(Santa::Done)) return;
  const bool blueGone = taken(BluePresent), redGone = taken(RedPresent);
  const int frame = santa2.route.currentFrame();
  // With only blue gone he plays on up to frame 23, behind red; with only red gone, up to 21,
  // behind blue. Once both are gone he is played on from wherever he stands.
  if (blueGone && redGone) {
    // Beyond frame 23 he must be left alone, or "stay" would overwrite the poses that
    // boardSleigh() sets on the way.
    if (frame > BehindRed) return;
    santa2.route.play();
    santa2.pose("stay");
  } else if ((redGone && frame < BehindBlue) || (blueGone && frame < BehindRed)) {
    santa2.route.play();
  }
}

void Stage4::stepLoading() {
  // The 24 ticks begin only when both presents are in, as the earlier tests keep waited() from
  // being called.
  if (!sleighEvent.is(Sleigh::Loading) || !sleigh.at(WithBoth) || !sleighEvent.waited(24)) return;
  sleigh.stopAt(Packed);
  sleighEvent.advance();
}

} // namespace game
