/*
 * Plays the post office through nine state machines that set one another going. Picking the fourth
 * piece brings the girl, her leaving brings the clerk, and his door closing brings the boy; once
 * the boy is gone and the wooden seal is inked, the cat brings the golden seal. When that seal is
 * taken and the parcel has flown, the girl returns and the cat opens the post box. Placed items
 * and clicks move a machine on, and step then plays what its new state calls for.
 */
#include "game/stages/Stage9.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

// A stamp that comes first rests on its Alone frame, and one that comes second plays the place on
// from its Joins frame. Flower first and bird second is thus frame 27, then play from 4.
enum StampFrame { NoStamp = 2, BirdAlone = 3, BirdJoins = 4, FlowerAlone = 27, FlowerJoins = 28 };
constexpr int inked = 3;        ///< where the wooden seal starts hopping in its ink
constexpr int parcelStands = 3; ///< where the box of oranges waits on the conveyor
constexpr int parcelLeaves = 4;
constexpr int spilt = 3; ///< where a letter from the post box has landed
constexpr int doorOpens = 2, doorOpen = 16, doorShuts = 17;
/// The marks of surprise and of sweat wait unseen on their frame 2, and show from frame 3.
constexpr int markWaits = 2, markShows = 3;

/// Where the cat dragging the seal stops for breath, and where it sets off again.
constexpr int tugRests[] = {8, 30, 51, 74, 101};
// Each pull belongs to the rest at the same index, so the cat stands from frame 8 to 19 and again
// from 30 to 38.
constexpr int tugPulls[] = {19, 38, 62, 82, 109};

/// What the cat does by the post box, counted from the moment it sits there.
struct PostBoxCue {
  int count;
  std::string_view pose;
};
constexpr PostBoxCue postBoxCues[] = {{12, "stand"}, {24, "stand4"}, {36, "stand"}, {48, "stand4"}, {60, "stand"}};
constexpr int girlGoesHome = 108;

bool contains(std::span<const int> frames, int frame) { return std::ranges::find(frames, frame) != frames.end(); }

} // namespace

Stage9::Stage9(StageScreen& screen) : Stage(screen) {
  for (int piece = 1; piece <= pieces; ++piece) {
    Place& place = placeFor(Piece1 + piece - 1, letterOkiba(piece), [this, piece] { placePiece(piece); });
    if (piece == 6) place.openWhile([this] { return taken(Pen); }); // the pen lies across it
  }
  // Both stamps go to one place, which asks after the sixth piece alone. They may therefore be set
  // before the other five, and the Letter count comes out the same.
  for (const Item stamp : {FlowerStamp, BirdStamp})
    placeFor(stamp, kitteOkiba, [this, stamp] { placeStamp(stamp); }).openWhile([this] {
      return letterOkiba(6).atEnd();
    });
  placeFor(InkPad, stampRedOkiba, [this] { stampEvent.advanceFrom(Seal::Dry); });
  // AwaitSeal is reached after seven advances, six from the pieces and one from the stamps, so the
  // seal cannot be set on an unfinished card.
  placeFor(WoodenSeal, stampOkiba, [this] { letterEvent.advanceFrom(Letter::AwaitSeal); }).openWhile([this] {
    return letterEvent.is(Letter::AwaitSeal);
  });
  // The golden seal's slot is the wooden one's, which has to be taken first.
  placeFor(GoldenSeal, stampRedOkiba).openWhile([this] { return taken(WoodenSeal); });
  placeFor(Pen, penOkiba);
  placeFor(FishTreat, girl.route, [this] { girlEvent.advanceFrom(Girl::Waiting); }).openWhile([this] {
    return girlEvent.is(Girl::Waiting);
  });
  for (int envelope = 1; envelope <= envelopes; ++envelope)
    placeFor(Envelope1 + envelope - 1, fuutouOkiba(envelope), [this, envelope] { placeEnvelope(envelope); });
}

// The place has to be on its last frame before letterKansei looks, or the last piece to arrive
// would be missed. Whichever piece comes, Letter moves one state on.
void Stage9::placePiece(int piece) {
  letterOkiba(piece).stopAtEnd();
  letterKansei();
  letterEvent.advance();
}

void Stage9::placeEnvelope(int envelope) {
  fuutouOkiba(envelope).stopAtEnd();
  fuutouGood();
}

void Stage9::setUp() {
  for (Clip* idle : {&seal, &catWithSeal.route}) idle->setInput(false);
  for (int item = Envelope2; item <= Envelope6; ++item) clipOf(item).setInput(false);
  catWithSeal.route.hide();
  cat.route.setMask(&catMask);
}

void Stage9::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Piece4:
    if (pick(item, point)) girlEvent.advanceFrom(Girl::Away);
    break;
  case InkPad:
    // The clerk himself is this item's clip, so he must stay after the pick to give thanks, wave
    // and walk back in. Outside Waiting a click on him does nothing.
    if (staffEvent.is(Staff::Waiting) && pickAndLeaveClip(item, point)) staffEvent.advanceFrom(Staff::Waiting);
    break;
  case WoodenSeal:
    if (stampEvent.is(Seal::Ready)) pick(item, point);
    break;
  case Envelope2:
  case Envelope3:
  case Envelope4:
  case Envelope5:
  case Envelope6:
    if (postEvent.is(Post::Done)) pick(item, point);
    break;
  case Lever:
    return pressLever();
  case PostBox:
    // A tug at the locked door switches its input off until stepPost sees the tug done, so clicks
    // cannot pile up.
    postEvent.advanceIfAt(Post::Locked);
    postDoor.setInput(false);
    break;
  default:
    pick(item, point);
  }
}

/// The lever may be thrown any number of times; once the boy has left his parcel, it sends the parcel up.
void Stage9::pressLever() {
  playSE("se_sw");
  switchEvent.advanceIfAt(Switch::Rest);
  // Before the boy has taped the box, the lever moves and nothing else follows. The drone leaves
  // Waiting once, so later throws do not send a second parcel.
  if (droneEvent.is(Drone::Waiting) && boyEvent.reached(Boy::Leaving)) droneEvent.advance();
  lever.setInput(false);
}

/// The first stamp waits alone in the corner; the second one joins it there.
void Stage9::placeStamp(Item stamp) {
  const bool flower = stamp == FlowerStamp;
  // The frame tells whether a stamp is already here. The second stamp just sets the state;
  // stepStamps starts the clip on its next run.
  if (kitteOkiba.at(NoStamp)) {
    kitteOkiba.stopAt(flower ? FlowerAlone : BirdAlone);
    kitteEvent.advanceFrom(Stamps::None);
  } else {
    kitteEvent.goTo(flower ? Stamps::FlowerJoins : Stamps::BirdJoins);
  }
}

/// With its sixth piece the card is whole. The pieces' places keep their frames: the stamps are let in by the sixth.
void Stage9::letterKansei() {
  for (int piece = 1; piece <= pieces; ++piece)
    if (!letterOkiba(piece).atEnd()) return;
  letterKanseiOkiba.stopAtEnd();
  for (int piece = 1; piece <= pieces; ++piece) letterOkiba(piece).hide();
}

void Stage9::fuutouGood() {
  for (int envelope = 1; envelope <= envelopes; ++envelope)
    if (!fuutouOkiba(envelope).atEnd()) return;
  good(fuutouOkiba(4));
}

// The order decides when one machine's news reaches another. The girl's part runs before the
// clerk's and his before the boy's, so each start takes effect within the same step, whereas
// stepLetter, running ahead of stepStamps, sees the stamps' advance one step later.
void Stage9::step() {
  stepLetter();
  stepStamps();
  stepGirl();
  stepStaff();
  stepBoy();
  stepSwitch();
  stepDrone();
  stepPost();
  stepSeal();
}

void Stage9::stepLetter() {
  switch (letterEvent.state()) {
  case Letter::Press:
    stampOkiba.playFrom("press");
    letterEvent.advance();
    break;
  case Letter::Pressing:
    if (stampOkiba.at("touch")) playSE("se_kona");
    if (!stampOkiba.atEnd() || !letterEvent.waited(24)) break;
    good(stampOkiba);
    letterEvent.advance();
    break;
  default:
    break;
  }
}

void Stage9::stepStamps() {
  switch (kitteEvent.state()) {
  case Stamps::FlowerJoins:
  case Stamps::BirdJoins:
    kitteOkiba.playFrom(kitteEvent.is(Stamps::FlowerJoins) ? FlowerJoins : BirdJoins);
    // goTo is needed here, as advance from FlowerJoins would land on BirdJoins and play the other
    // stamp's part.
    kitteEvent.goTo(Stamps::Settling);
    break;
  case Stamps::Settling:
    if (!kitteOkiba.atEnd()) break;
    letterEvent.advance();
    kitteEvent.advance();
    break;
  default:
    break;
  }
}

void Stage9::stepGirl() {
  // reached also holds for later states, so the last stretch has to be tested first.
  if (girlEvent.reached(Girl::CatSits))
    stepGirlReturn();
  else if (girlEvent.reached(Girl::SendCat))
    stepCatDrag();
  else
    stepGirlFirstVisit();
}

/// She lures the cat out with its treat, and it follows her home.
void Stage9::stepGirlFirstVisit() {
  switch (girlEvent.state()) {
  case Girl::Enter:
    girl.setOff("enter", "walk");
    girlEvent.advance();
    break;
  case Girl::WalkingIn:
    if (!girl.poseAt("wait", "stay")) break;
    girlBikkuri.playFrom(markShows);
    girlEvent.advance();
    break;
  case Girl::Noticing:
    if (!girlBikkuri.atEnd()) break;
    girlBikkuri.hide();
    nekojarashi.playFrom("appear");
    girlEvent.advance();
    break;
  case Girl::GotTreat:
    nekojarashi.hide();
    girl.pose("stay2");
    girlEvent.advance();
    break;
  case Girl::Luring:
    if (!girlEvent.waited(24)) break;
    cat.pose("stand2");
    catBikkuri.playFrom(markShows);
    girlEvent.advance();
    break;
  case Girl::CatNotices:
    if (!catBikkuri.atEnd()) break;
    catBikkuri.hide();
    playSE("se_cat");
    cat.route.playFrom("comeOut");
    girlEvent.advance();
    break;
  case Girl::CatComesOut:
    if (cat.at("unmasked")) cat.route.setMask(nullptr);
    if (!cat.poseAt("out", "stand")) break;
    girl.setOff("leave", "walk2");
    girlEvent.advance();
    break;
  case Girl::WalkOff:
    // Both walks overlap in this state. The cat has to be under way before the girl is gone,
    // because CatFollows does nothing but wait for the cat's route to end.
    if (girl.at("catFollows")) cat.setOff("follow", "walk");
    if (!girl.at("gone")) break;
    girl.route.hide();
    girlEvent.advance();
    break;
  case Girl::CatFollows:
    if (!cat.route.atEnd()) break;
    cat.route.hide();
    staffEvent.advanceFrom(Staff::Inside);
    girlEvent.advance();
    break;
  case Girl::Gone:
    // The clerk's and the boy's scenes play while she waits here. The cat is held back too until
    // the ink pad has been placed and the wooden seal made ready.
    if (boyEvent.reached(Boy::Done) && stampEvent.reached(Seal::Ready)) girlEvent.advance();
    break;
  default:
    break;
  }
}

/// The cat brings back the golden seal, and sits down for a rest.
void Stage9::stepCatDrag() {
  switch (girlEvent.state()) {
  case Girl::SendCat:
    if (!girlEvent.waited(48)) break;
    catWithSeal.route.show();
    catWithSeal.setOff("drag", "walk");
    girlEvent.advance();
    break;
  case Girl::CatDrags: {
    const int frame = catWithSeal.route.currentFrame();
    if (contains(tugRests, frame)) catWithSeal.pose("stand");
    if (contains(tugPulls, frame)) catWithSeal.pose("walk");
    if (!catWithSeal.route.atEnd()) break;
    cat2.setOff("walkIn", "walk2");
    // The clip now stands for the golden seal alone: the cat in it is hidden, cat2 walks on in its
    // place, and clicks are let in at last.
    catWithSeal.poses.hide();
    catWithSeal.route.setInput(true);
    girlEvent.advance();
    break;
  }
  case Girl::CatSettles:
    return stepCatSettles();
  default:
    break;
  }
}

// The walk rests on settled while the 12 are counted, so the standing pose is set again on each
// step until the cat sits.
void Stage9::stepCatSettles() {
  if (cat2.at("trot")) cat2.pose("walk3");
  if (!cat2.at("settled")) return;
  cat2.pose("stand");
  if (!girlEvent.waited(12)) return;
  playSE("se_cat");
  cat2.pose("sit");
  girlEvent.advance();
}

/// She comes back for the cat, which bumps the post box open on its way to her.
void Stage9::stepGirlReturn() {
  switch (girlEvent.state()) {
  case Girl::CatSits:
    if (droneEvent.reached(Drone::Done) && taken(GoldenSeal)) girlEvent.advance();
    break;
  case Girl::ComeBack:
    if (!girlEvent.waited(48)) break;
    girl.route.show();
    girl.setOff("back", "walk");
    girlEvent.advance();
    break;
  case Girl::Returning:
    if (!girl.poseAt("waitAgain", "stay")) break;
    girlBikkuri2.playFrom(markWaits); // it plays on from where it waits
    cat2.pose("stand");
    catBikkuri2.playFrom(markWaits);
    girlEvent.advance();
    break;
  case Girl::Surprised:
    if (!girlBikkuri2.atEnd()) break;
    cat2.setOff("toPostBox", "walk2");
    girlEvent.advance();
    break;
  case Girl::CatAtPostBox:
    return stepCatAtPostBox();
  case Girl::GoingHome:
    if (!girl.route.atEnd()) break;
    girl.route.hide();
    girlEvent.advance();
    break;
  default:
    break;
  }
}

// cat2's route is the clock for all of this, the girl's running pose included. On byPostBox the
// route stands still and the tick count takes over: poses change from 12 to 60, nothing happens
// from 61 to 107, and at 108 both walks begin.
void Stage9::stepCatAtPostBox() {
  if (cat2.at("reachUp")) {
    cat2.pose("stand3");
  } else if (cat2.at("bump")) {
    playSE("se_kyuuyu");
    // goTo opens the box from whatever state a click has left it in, even in the middle of a tug.
    postEvent.goTo(Post::Open);
  } else if (cat2.at("byPostBox")) {
    // The count rises only while the cat sits here, and once it has gone it does not come back to count again.
    const int count = girlEvent.tick();
    for (const PostBoxCue& cue : postBoxCues)
      if (cue.count == count) cat2.pose(cue.pose);
    if (count != girlGoesHome) return;
    playSE("se_cat");
    cat2.setOff("leave", "walk3");
    girl.setOff("goHome", "walk");
  } else if (cat2.at("girlRuns")) {
    girl.pose("walk4");
  } else if (cat2.route.atEnd()) {
    cat2.route.hide();
    girlEvent.advance();
  }
}

void Stage9::stepStaff() {
  switch (staffEvent.state()) {
  case Staff::OpenDoor:
    if (!staffEvent.waited(48)) break;
    playSE("se_door");
    door.playFrom(doorOpens);
    staffEvent.advance();
    break;
  case Staff::DoorOpening:
    if (!door.at(doorOpen)) break;
    staff.route.setMask(&staffMask);
    staff.route.show();
    staff.setOff("comeOut", "walk");
    staffEvent.advance();
    break;
  case Staff::ComingOut:
    if (!staff.poseAt("waiting", "stay")) break;
    staff.route.setMask(nullptr);
    ase.playFrom(markShows);
    staffEvent.advance();
    break;
  case Staff::Thanks:
    ase.hide();
    staff.pose("stay2");
    if (!staffEvent.waited(24)) break;
    staff.pose("stay3");
    staffEvent.advance();
    break;
  case Staff::Waving:
    if (!staffEvent.waited(24)) break;
    staff.route.setMask(&staffMask);
    staff.setOff("goBack", "walk2");
    staffEvent.advance();
    break;
  case Staff::GoingIn:
    if (!staff.vanishAtEnd()) break;
    playSE("se_door");
    door.playFrom(doorShuts);
    staffEvent.advance();
    break;
  case Staff::DoorClosing:
    if (!door.atEnd()) break;
    boyEvent.advanceFrom(Boy::Away);
    staffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage9::stepBoy() {
  switch (boyEvent.state()) {
  case Boy::Enter:
    if (!boyEvent.waited(48)) break;
    boy.setOff("enter", "walk");
    boyEvent.advance();
    break;
  case Boy::WalkingIn:
    boy.poseAt("turn", "walk2");
    if (!boy.poseAt("atHatch", "stay") || !boyEvent.waited(24)) break;
    boy2.playFrom("setDown");
    boy.route.hide();
    boyEvent.advance();
    break;
  case Boy::SettingDown:
    if (boy2.at("landed")) playSE("se_present");
    if (!boy2.at("placed") || !boyEvent.waited(24)) break;
    // The box changes hands here: mikan appears as a clip of its own for the folding and the later
    // ride, while boy2 goes on to its last frame.
    mikan.stopAt(parcelStands);
    boxing.playFrom("fold");
    boy2.stopAtEnd();
    boyEvent.advance();
    break;
  case Boy::Taping:
    if (boxing.at("rip")) playSE("se_gamute");
    if (!boxing.atEnd() || !boyEvent.waited(24)) break;
    boy.route.show();
    boy.setOff("leave", "walk3");
    boy2.hide();
    boyEvent.advance();
    break;
  case Boy::Leaving:
    boy.poseAt("run", "walk4");
    if (boy.vanishAtEnd()) boyEvent.advance();
    break;
  default:
    break;
  }
}

void Stage9::stepSwitch() {
  switch (switchEvent.state()) {
  case Switch::Throw:
    lever.playFrom("pull");
    switchEvent.advance();
    break;
  case Switch::Thrown:
    if (!lever.atEnd()) break;
    lever.setInput(true);
    // Back to the first state, so the lever can be thrown again; its input, cut by pressLever, is
    // restored just before.
    switchEvent.goTo(Switch::Rest);
    break;
  default:
    break;
  }
}

// The girl's return hangs on Done at the end of this chain, so the lever has to be thrown after
// the taping for the stage to go on.
void Stage9::stepDrone() {
  switch (droneEvent.state()) {
  case Drone::SendParcel:
    mikan.setMask(&mikanMask);
    mikan.playFrom(parcelLeaves);
    droneEvent.advance();
    break;
  case Drone::ParcelGoing:
    if (!mikan.atEnd()) break;
    mikan.hide();
    mikan.setMask(nullptr);
    droneEvent.advance();
    break;
  case Drone::Pause:
    if (!droneEvent.waited(24)) break;
    playSE("se_catcher");
    droneDoor.playFrom("opening");
    droneEvent.advance();
    break;
  case Drone::DoorOpening:
    if (!droneDoor.at("open")) break;
    playSE("se_drone");
    drone.setMask(&droneMask);
    drone.playFrom("rise");
    droneEvent.advance();
    break;
  case Drone::Flying:
    if (drone.at("unmasked")) drone.setMask(nullptr);
    if (!drone.atEnd()) break;
    drone.hide();
    playSE("se_catcher");
    droneDoor.playFrom("closing");
    droneEvent.advance();
    break;
  case Drone::DoorClosing:
    if (!droneDoor.atEnd()) break;
    good(mikan);
    droneEvent.advance();
    break;
  default:
    break;
  }
}

void Stage9::stepPost() {
  switch (postEvent.state()) {
  case Post::Tug:
    playSE("se_jihanki");
    post.playFrom("引っ張る");
    postEvent.advance();
    break;
  case Post::Tugging:
    if (!post.at("tugged")) break;
    postDoor.setInput(true);
    postEvent.goTo(Post::Locked);
    break;
  case Post::Open:
    postDoor.playFrom("swing");
    post.playFrom("揺れる");
    postDoor.setInput(false);
    postEvent.advance();
    break;
  case Post::Opening:
    if (!postDoor.atEnd()) break;
    // The letters turn up on their landed frame as the door finishes. mcDown asks for Done
    // besides, which the advance below brings in the same step.
    for (int item = Envelope2; item <= Envelope6; ++item) {
      clipOf(item).stopAt(spilt);
      clipOf(item).setInput(true);
    }
    postDoor.hide();
    postEvent.advance();
    break;
  default:
    break;
  }
}

// Both the input and the Ready state are needed before the seal can be picked, and Ready also lets
// the cat be sent.
void Stage9::stepSeal() {
  switch (stampEvent.state()) {
  case Seal::Wake:
    seal.playFrom(inked);
    stampEvent.advance();
    break;
  case Seal::Awake:
    seal.setInput(true);
    stampEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
