/*
 * Runs the arcade through state machines for the claw, its prize, the bear and the fight, and two
 * counters for placed panes and toys. The claw starts once the case has its four panes and the
 * side button is in, whichever comes last; the last pane also brings in the bear. Two button
 * presses steer the claw, which then fetches the costume head by itself and hands over to the
 * prize machine. The head, once it has rolled out, is what the searching bear waits for. The fight
 * runs independently of these.
 */
#include "game/stages/Stage5.h"

namespace game {
namespace {

constexpr int allPanes = 4, allToys = 3;

// Relies on the joined looks lying after "alone" in the clip, so that a pane still counts once it
// has been joined.
bool holdsPane(const Clip& place) { return place.currentFrame() >= place.frameOf("alone"); }

/// A button stops by itself when lit and when dark; this keeps it going.
void blink(Clip& button) {
  if (button.at("dark") || button.at("lit")) button.play();
  if (button.atEnd()) button.playFrom("brighten");
}

} // namespace

Stage5::Stage5(StageScreen& screen) : Stage(screen) {
  // The four panes share one drop place, whichever corner they belong to; the lambdas copy the
  // pane, since they outlive the loop.
  for (const Item pane : {TopLeftPane, BottomRightPane, BottomLeftPane, TopRightPane})
    placeFor(pane, garasu1Okiba, [this, pane] { placePane(pane); }).openWhile([this, pane] {
      return caseTakesPane(pane);
    });
  placeFor(Mat, matOkiba).openWhile([this] { return taken(Duck); });
  placeFor(Button, sideButton, [this] { pressInButton(); });
  // Toys are counted as they are placed, and the last pane is held back until the count is full.
  for (const auto& [toy, place] : {std::pair(Dog, &dogOkiba), {Duck, &duckOkiba}, {Slime, &suraimuOkiba}})
    placeFor(toy, *place, [this, place] {
      place->stopAtEnd();
      ++nuigurumiEvent;
    });
  placeFor(CostumeHead, bear.route, [this] { bearEvent.advanceFrom(Bear::Searching); });
  placeFor(Fighter, charOkiba, [this] { battleEvent.advanceFrom(Fight::Waiting); }).openWhile([this] {
    return taken(Button);
  });
}

void Stage5::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case CostumeHead:
    // Having rolled out completely is the condition; before that a click on the head does nothing.
    if (bearHeadEvent.is(Prize::Out)) pick(item, point);
    break;
  case Fighter:
    if (pick(item, point)) arm.hide();
    break;
  case TopSwitch:
    // Each switch is passed the one claw state in which its press is meant to count.
    return pressSwitch(topButton, catcherEvent, Claw::AwaitTopButton);
  case SideSwitch:
    return pressSwitch(sideButton, catcherEvent, Claw::AwaitSideButton);
  default:
    pick(item, point);
  }
}

// With three panes and two toys in, the fourth pane is refused; with three toys it is accepted.
// The right-hand panes also have to wait until the top left one has been taken.
bool Stage5::caseTakesPane(int itemNo) const {
  const bool wouldShutToysOut = garasuEvent == allPanes - 1 && nuigurumiEvent < allToys;
  // The first pane starts out wedged across the right half.
  const bool blocked = (itemNo == TopRightPane || itemNo == BottomRightPane) && !taken(TopLeftPane);
  return !wouldShutToysOut && !blocked;
}

void Stage5::pressInButton() {
  sideButton.playFrom("dark");
  good(sideButton);
  // The button and the last pane can come in either order. This covers the button coming last,
  // placePane() the other case.
  if (garasuEvent == allPanes) catcherEvent.advanceFrom(Claw::Broken);
}

bool Stage5::buttonIn() const { return sideButton.currentFrame() >= sideButton.frameOf("dark"); }

// Builds the name from the item's distance to TopLeftPane, which itself gives garasu1Okiba. The
// pane items must therefore stay consecutive and in the order of the clip names.
Clip& Stage5::garasuOkiba(int itemNo) const {
  return child("garasu" + std::to_string(itemNo - TopLeftPane + 1) + "Okiba");
}

void Stage5::placePane(int itemNo) {
  // The new pane must be in before the joins are worked out, or it and its neighbours would be
  // missed.
  garasuOkiba(itemNo).stopAt("alone");
  garasuChange();
  if (++garasuEvent < allPanes) return;
  good(garasu1Okiba.child("dummy"));
  if (buttonIn()) catcherEvent.advanceFrom(Claw::Broken);
  bearEvent.advanceFrom(Bear::Away);
}

/// The crack between two panes heals once both are in.
void Stage5::garasuChange() {
  struct Neighbours {
    Item pane, inRow, inColumn;
  };
  static constexpr Neighbours panes[] = {{TopLeftPane, TopRightPane, BottomLeftPane},
                                         {BottomRightPane, BottomLeftPane, TopRightPane},
                                         {BottomLeftPane, BottomRightPane, TopLeftPane},
                                         {TopRightPane, TopLeftPane, BottomRightPane}};
  // Goes over the whole case, because a new pane also changes the look of those beside, above or
  // below it. With top left, top right and bottom left in, top left has both neighbours and goes
  // to its end frame, top right becomes "rowJoined" and bottom left "columnJoined".
  for (const auto& [pane, inRow, inColumn] : panes) {
    Clip& place = garasuOkiba(pane);
    if (!holdsPane(place)) continue;
    const bool row = holdsPane(garasuOkiba(inRow)), column = holdsPane(garasuOkiba(inColumn));
    if (row && column)
      place.stopAtEnd();
    else if (row || column)
      place.stopAt(row ? "rowJoined" : "columnJoined");
  }
}

void Stage5::step() {
  stepClaw();
  stepPrize();
  stepBear();
  stepFight();
}

void Stage5::stepClaw() {
  switch (catcherEvent.state()) {
  case Claw::WarmUp:
    if (!catcherEvent.waited(48)) break;
    topButton.playFrom("brighten");
    catcherEvent.advance();
    break;
  case Claw::AwaitTopButton:
    // Keeps flashing for as long as it takes; only a press moves the claw on from here.
    return blink(topButton);
  case Claw::GoBack:
    playSE("se_catcher");
    hand.playFrom("goBack");
    // The button stays lit while the claw travels and dims when it arrives, just as the side
    // button does later.
    topButton.stopAt("lit");
    catcherEvent.advance();
    break;
  case Claw::GoingBack:
    if (!hand.at("atBack")) break;
    sideButton.playFrom("brighten");
    topButton.playFrom("dim");
    catcherEvent.advance();
    break;
  case Claw::AwaitSideButton:
    return blink(sideButton);
  case Claw::GoAcross:
    playSE("se_catcher");
    hand.playFrom("goAcross");
    sideButton.stopAt("lit");
    catcherEvent.advance();
    break;
  case Claw::GoingAcross:
    if (!hand.at("overPrize")) break;
    sideButton.playFrom("dim");
    catcherEvent.advance();
    break;
  default:
    stepClawRun();
  }
}

/// With both buttons pressed, the claw does the rest by itself.
void Stage5::stepClawRun() {
  // In each resting phase the label names where the previous movement ended, so the labels must
  // follow the order of the states.
  switch (catcherEvent.state()) {
  case Claw::Lower:
    if (playOnAfterRest(hand, "overPrize", catcherEvent)) catcherEvent.advance();
    break;
  case Claw::Grip:
    if (playOnAfterRest(hand, "lowered", catcherEvent)) catcherEvent.advance();
    break;
  case Claw::Lift:
    if (!playOnAfterRest(hand, "gripping", catcherEvent)) break;
    playSE("se_catcher");
    catcherEvent.advance();
    break;
  case Claw::Drop:
    if (!playOnAfterRest(hand, "lifted", catcherEvent)) break;
    playSE("se_fall2");
    // The mask stays on from the drop until the hand is home, and is then taken off again.
    hand.setMask(&handMask);
    catcherEvent.advance();
    break;
  case Claw::GoHome:
    if (playOnAfterRest(hand, "dropped", catcherEvent)) catcherEvent.advance();
    break;
  case Claw::GoingHome:
    if (!hand.atEnd()) break;
    hand.setMask(nullptr);
    // Only now, with the claw back, does the prize door get to open.
    bearHeadEvent.advanceFrom(Prize::Inside);
    catcherEvent.advance();
    break;
  default:
    break;
  }
}

void Stage5::stepPrize() {
  switch (bearHeadEvent.state()) {
  case Prize::OpenDoor:
    playSE("se_door");
    door.playFrom("opening");
    bearHeadEvent.advance();
    break;
  case Prize::DoorOpening:
    if (!door.at("open")) break;
    // The head is masked only while it rolls out; afterwards the mask must go and input come on,
    // so that it can be seen whole and picked up.
    prize.setMask(&mc10Mask);
    prize.playFrom("fall");
    bearHeadEvent.advance();
    break;
  case Prize::RollingOut:
    if (prize.at("land")) playSE("se_kona");
    if (!prize.atEnd()) break;
    prize.setMask(nullptr);
    prize.setInput(true);
    playSE("se_door");
    door.playFrom("closing");
    bearHeadEvent.advance();
    break;
  default:
    break;
  }
}

void Stage5::stepBear() {
  switch (bearEvent.state()) {
  case Bear::Enter:
    bear.setOff("enter", "walk");
    ase.playFrom("run");
    bearEvent.advance();
    break;
  case Bear::Walking:
    if (!bear.route.atEnd()) break;
    bear.pose("stay");
    head.playFrom("appear");
    bearEvent.advance();
    break;
  case Bear::Searching:
    return lookAround();
  case Bear::PutOnHead:
    putOnHead();
    bearEvent.advance();
    break;
  // Two pauses share this code. The pose is chosen before the advance, as the state read
  // afterwards would be the next one.
  case Bear::FaceFront:
  case Bear::Cheer:
    if (!bearEvent.waited(24)) break;
    bear.pose(bearEvent.is(Bear::FaceFront) ? "stay5" : "stay7");
    bearEvent.advance();
    break;
  case Bear::Cheering:
    if (!bear.poses.atEnd()) break;
    good(bear.route.child("dummy"));
    bearEvent.advance();
    break;
  default:
    break;
  }
}

/// Left, right and left again, and round once more, until his head comes.
void Stage5::lookAround() {
  // In a round of 36 ticks he turns to "stay2" at 12, "stay3" at 18, "stay2" again at 30 and back
  // to "stay" at 36, where the count wraps to 0.
  constexpr int round = 36;
  const int count = bearEvent.tick() % round;
  if (count == 12 || count == 30) bear.pose("stay2");
  if (count == 18) bear.pose("stay3");
  if (count == 0) bear.pose("stay");
}

/// The head goes on facing whichever way he was looking.
void Stage5::putOnHead() {
  ase.hide();
  head.hide();
  // Read before the pose changes. Frames before "stay2" give "stay4", those from there up to
  // "stay3" give "stay5", and later ones "stay6", so the three looks must keep this order in the
  // clip.
  const int frame = bear.poses.currentFrame();
  bear.pose(frame < bear.poses.frameOf("stay2") ? "stay4" : frame < bear.poses.frameOf("stay3") ? "stay5" : "stay6");
}

void Stage5::stepFight() {
  switch (battleEvent.state()) {
  case Fight::Enter:
    playSE("se_battle");
    charOkiba.playFrom("enter");
    battleEvent.advance();
    break;
  case Fight::SquareUp:
    if (!charOkiba.atEnd()) break;
    // This repeats on each step of the wait, so the battle is put back to "ready" until the 24
    // ticks are over and runs on only afterwards.
    battle.playFrom("ready");
    charOkiba.hide();
    if (battleEvent.waited(24)) battleEvent.advance();
    break;
  case Fight::Fighting:
    // The stage's success is reported 24 ticks into the fight, without waiting for the battle clip
    // to end.
    if (!battleEvent.waited(24)) break;
    good(charOkiba);
    battleEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
