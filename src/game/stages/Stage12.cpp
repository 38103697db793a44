/*
 * Runs the stage as eight small state machines side by side. Drops and presses push a machine out
 * of a waiting state, through the placeFor handlers and mcDown; step() then starts the clips and
 * sounds of the new state and moves on when a label, a clip's end or a count is reached. A waiting
 * state such as Leaves::Lying has no case of its own, so it holds until input comes. The chains
 * meet in a few places: the tea sets the grandmother going, her sweets call the children, and the
 * truck waits for the candies to be taken.
 */
#include "game/stages/Stage12.h"

namespace game {
namespace {

/// What lies in the rubbish bag, one bit a scrap; the bag shows each mix on its own frame, from 1.
enum Scraps { NoScrap = 0, FishBoneIn = 1, AppleIn = 2, CarrotIn = 4 };
// Index i holds the mix shown on frame i + 1. The order is that of the clip's frames, not of the
// bit values: the carrot alone, value 4, is on frame 4, while fish bone and apple, value 3, are on
// frame 5. Each mix must stand here exactly once, since putInBag searches by value.
constexpr std::array<int, 8> bagFrames = {NoScrap,
                                          FishBoneIn,
                                          AppleIn,
                                          CarrotIn,
                                          FishBoneIn | AppleIn,
                                          FishBoneIn | CarrotIn,
                                          CarrotIn | AppleIn,
                                          FishBoneIn | AppleIn | CarrotIn};

/// Clips that rest unseen on frame 2 play from here.
constexpr int firstDrawn = 3;

} // namespace

Stage12::Stage12(StageScreen& screen) : Stage(screen) {
  placeFor(Broom, kareha, [this] { karehaEvent.advanceFrom(Leaves::Lying); });
  // Shared by the three candies. Each gift moves pgyEvent one state on, so the state itself counts
  // them and the colours may come in whatever order the player likes.
  const auto waitingForCandy = [this] {
    return pgyEvent.isAnyOf(Children::NoCandy, Children::OneCandy, Children::TwoCandies);
  };
  placeFor(PinkCandy, pink.route, [this] { giveCandy(pink); }).openWhile(waitingForCandy);
  placeFor(GreenCandy, green.route, [this] { giveCandy(green); }).openWhile(waitingForCandy);
  placeFor(YellowCandy, yellow.route, [this] { giveCandy(yellow); }).openWhile(waitingForCandy);
  // The "waitCoin" label is set in the Closing state, in the same step that moves the machine to
  // AwaitCoin, so the slot opens just when the handler has a state to advance from.
  placeFor(Money, machine, [this] { jihankiEvent.advanceFrom(Vending::AwaitCoin); }).openWhile([this] {
    return machine.at("waitCoin");
  });
  placeFor(Tea, oba.route, [this] { obaEvent.advanceFrom(Granny::Waiting); });
  // The scrap is captured by value because each handler outlives this loop.
  for (const Item scrap : {FishBone, Carrot, Apple}) placeFor(scrap, gomi, [this, scrap] { putInBag(scrap); });
  placeFor(Rag, ashiato, [this] { ashiatoEvent.advanceFrom(Prints::Muddy); });
}

// The tea starts dead to the mouse and behind its mask. Dropping gives it input again, and TeaOut
// lifts the mask once it has finished falling.
void Stage12::setUp() {
  tea.setInput(false);
  tea.setMask(&mc5Mask);
}

void Stage12::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Money:
    if (!jihankiEvent.is(Vending::AtRest) && pick(item, point)) hikari.hide();
    break;
  // In TeaOut a press is spent on the flap. From OpenFlap to FlapClosing, the last states of the
  // enum, the tea itself can be picked up; after that the machine is back in TeaOut and the flap
  // has to be pressed open again.
  case Tea:
    if (jihankiEvent.is(Vending::TeaOut))
      jihankiEvent.advance(); // the first press opens the flap
    else if (jihankiEvent.reached(Vending::OpenFlap))
      pick(item, point);
    break;
  case LeftLid:
    return pressSwitch(leftLid, iceLeftEvent, Lid::Shut);
  case RightLid:
    return pressSwitch(rightLid, iceRightEvent, Lid::Shut);
  case VendingMachine:
    return pressSwitch(machine, jihankiEvent, Vending::AtRest);
  case Rag:
    if (pick(item, point)) zoukinUshiro.hide();
    break;
  default:
    pick(item, point);
  }
}

void Stage12::giveCandy(const Walker& child) {
  child.pose("stay3");
  pgyEvent.advance();
}

// Works out the new mix from the frame the bag shows now, so the clip is the only record of what
// is inside. From frame 3, the apple, a carrot gives 2 | 4 = 6, which is found at index 6 and
// shown on frame 7.
void Stage12::putInBag(int scrap) {
  const int adding = scrap == FishBone ? FishBoneIn : scrap == Apple ? AppleIn : CarrotIn;
  // Valid only while the bag is on frames 1 to 8; beyond them at() throws.
  const int contents = bagFrames.at(size_t(gomi.currentFrame() - 1)) | adding;
  for (size_t frame = 0; frame < bagFrames.size(); ++frame)
    if (bagFrames[frame] == contents) gomi.stopAt(int(frame) + 1);
  if (gomi.at("full")) carEvent.advanceFrom(Rubbish::Filling);
}

// Asks whether the candies have been taken, and does not look at how far the children are.
bool Stage12::roadClear() const { return taken(PinkCandy) && taken(GreenCandy) && taken(YellowCandy); }

// The grandmother comes before the children, so when she sends pgyEvent out of Away, stepChildren
// sees it in the same step.
void Stage12::step() {
  stepLeaves();
  stepVending();
  stepLid(leftLid, iceLeftEvent);
  stepLid(rightLid, iceRightEvent);
  stepRubbish();
  stepGranny();
  stepPrints();
  stepChildren();
}

void Stage12::stepLeaves() {
  switch (karehaEvent.state()) {
  case Leaves::Sweep:
    playSE("se_houki");
    houki.playFrom(firstDrawn);
    kareha.playFrom(2);
    karehaEvent.advance();
    break;
  case Leaves::Sweeping:
    if (!kareha.atEnd()) break;
    good(kareha);
    karehaEvent.advance();
    break;
  default:
    break;
  }
}

// Takes the machine from the button to the fallen tea, and hands every later state to
// stepVendingTea. The stretch from Press to Closing repeats until the coin has been taken out of
// the return.
void Stage12::stepVending() {
  switch (jihankiEvent.state()) {
  // Repeated on every step at rest, so a return that shut on an untaken coin gets its glow back
  // and its coin locked away without further code.
  case Vending::AtRest:
    hikari.show();
    money.setInput(false);
    tea.setInput(false);
    break;
  case Vending::Press:
    playSE("se_jihanki");
    money.setInput(true);
    machine.playFrom("press");
    machine.child("coinCue").show();
    hikari.hide();
    jihankiEvent.advance();
    break;
  case Vending::ReturnOpen:
    if (!money.visible()) machine.child("coinCue").hide(); // taken: no ring over an empty return
    if (!machine.at("open") || !jihankiEvent.waited(48)) break;
    jihankiEvent.advance();
    break;
  case Vending::Close:
    machine.playFrom("close");
    jihankiEvent.advance();
    break;
  case Vending::Closing:
    if (!money.visible()) machine.child("coinCue").hide();
    if (!machine.at("shut")) break;
    if (money.visible()) { // not taken: the machine can be pressed again
      jihankiEvent.goTo(Vending::AtRest);
      machine.setInput(true);
      break;
    }
    // Stopping on this label is what opens the machine as a target for the coin.
    machine.stopAt("waitCoin");
    jihankiEvent.advance();
    break;
  case Vending::CoinIn:
    coin.playFrom(firstDrawn);
    machine.playFrom("paid"); // in step with the coin: busy until the tea is down
    jihankiEvent.advance();
    break;
  // The coin's clip is the clock here: the tea is set falling on its "clink" label, and only now
  // does the tea accept input.
  case Vending::Dropping:
    if (!coin.at("clink")) break; // it lands in the coin box, and drops on out of sight
    playSE("se_drink");
    machine.child("futa").hide();
    futa.stopAt("closed");
    tea.playFrom("down");
    tea.setInput(true);
    jihankiEvent.advance();
    break;
  default:
    stepVendingTea();
  }
}

/// The tea is down behind the outlet's flap, which a press opens for a while.
void Stage12::stepVendingTea() {
  switch (jihankiEvent.state()) {
  // The mask has to stay until the fall is over, or the tea would show on its way down.
  case Vending::TeaOut:
    if (tea.atEnd()) tea.setMask(nullptr);
    break;
  case Vending::OpenFlap:
    futa.playFrom("closed");
    jihankiEvent.advance();
    break;
  case Vending::FlapOpen:
    if (!futa.at("open") || !jihankiEvent.waited(48)) break;
    jihankiEvent.advance();
    break;
  case Vending::CloseFlap:
    futa.playFrom("close");
    jihankiEvent.advance();
    break;
  // Back to TeaOut rather than onward, so the flap can be opened as often as needed.
  case Vending::FlapClosing:
    if (futa.atEnd()) jihankiEvent.goTo(Vending::TeaOut);
    break;
  default:
    break;
  }
}

// Serves both freezer lids, each with its own event, so they can be open together or apart. A
// press leaves Shut; after the wait at "opened" the lid closes by itself.
void Stage12::stepLid(Clip& lid, Machine<Lid>& event) {
  switch (event.state()) {
  case Lid::Open:
    lid.playFrom("open");
    event.advance();
    break;
  case Lid::Opened:
    if (!lid.at("opened") || !event.waited(48)) break;
    event.advance();
    break;
  case Lid::Close:
    lid.playFrom("close");
    event.advance();
    break;
  case Lid::Closing:
    // Input returns only with the lid fully shut and the event at Shut, the state a press starts
    // from.
    if (!lid.at("closed")) break;
    event.goTo(Lid::Shut);
    lid.setInput(true);
    break;
  default:
    break;
  }
}

void Stage12::stepRubbish() {
  switch (carEvent.state()) {
  // One count drives two cues: the bag is tied at 72 and the truck sets off at 120. The equality
  // test makes the tying happen once.
  case Rubbish::Full: {
    const int count = carEvent.tick();
    if (count == 72) gomi.stopAtEnd(); // tied up, ready to go
    if (count < 120) break;
    playSE("se_car");
    car.playFrom("arrive");
    carEvent.advance();
    break;
  }
  // The truck is held at "waiting" for as long as candies lie in the road. The bag is already on
  // its last frame by then, since count 72 put it there.
  case Rubbish::Arriving:
    if (car.at("waiting") && roadClear() && gomi.atEnd()) carEvent.advance();
    break;
  case Rubbish::RoadClear:
    if (!carEvent.waited(24)) break;
    car.playFrom("drive");
    carEvent.advance();
    break;
  // Counting starts when the truck stands at the bag, because the early break keeps tick() from
  // being reached before. The bag goes at 24 and the truck leaves at 72.
  case Rubbish::Loading: {
    if (!car.at("atBag")) break;
    const int count = carEvent.tick();
    if (count == 24) {
      playSE("se_gomi");
      gomi.hide();
    }
    if (count < 72) break;
    playSE("se_car");
    car.playFrom("leave");
    carEvent.advance();
    break;
  }
  case Rubbish::Leaving:
    if (!car.atEnd()) break;
    car.hide();
    good(gomi);
    carEvent.advance();
    break;
  default:
    break;
  }
}

void Stage12::stepGranny() {
  switch (obaEvent.state()) {
  case Granny::Given:
    greenTea.playFrom("given");
    obaEvent.advance();
    break;
  // The cup's labels set the sounds and her poses. They are checked before the end test, so a cue
  // on the last frame would still be played.
  case Granny::Drinking:
    if (greenTea.at("glug")) playSE("se_greenTea");
    if (greenTea.at("ahh")) oba.pose("sit2");
    if (greenTea.at("content")) oba.pose("sit3");
    if (!greenTea.atEnd()) break;
    yuge.playFrom(firstDrawn);
    obaEvent.advance();
    break;
  case Granny::Resting:
    if (!yuge.atEnd() || !obaEvent.waited(24)) break;
    oba.pose("sit4");
    obaEvent.advance();
    break;
  case Granny::Ready:
    // "sit4" is her last pose, and holds on its last drawn frame.
    if (!oba.poses.at(oba.poses.totalFrames() - 1) || !obaEvent.waited(48)) break;
    oba.route.setMask(&obaMask);
    oba.route.playFrom("rise");
    obaEvent.advance();
    break;
  // Her poses hang on labels of the route, so they follow her position rather than a count of
  // their own.
  case Granny::Leaving:
    oba.poseAt("stood", "stand");
    oba.poseAt("setOff", "walk");
    oba.poseAt("inside", "walk2");
    oba.poseAt("onward", "walk3");
    if (oba.vanishAtEnd()) obaEvent.advance();
    break;
  case Granny::Inside:
    if (!obaEvent.waited(24)) break;
    okashi.playFrom(firstDrawn);
    syouhin.playFrom(firstDrawn);
    obaEvent.advance();
    break;
  // The sweets being out is the one thing that brings the children: it moves them from Away to
  // Coming.
  case Granny::Serving:
    if (!okashi.atEnd()) break;
    good(okashi);
    obaEvent.advance();
    pgyEvent.advanceFrom(Children::Away);
    break;
  default:
    break;
  }
}

void Stage12::stepPrints() {
  switch (ashiatoEvent.state()) {
  case Prints::Wipe:
    ashiato.playFrom("wipe");
    playSE("se_zoukin");
    ashiatoEvent.advance();
    break;
  case Prints::Wiping:
    // The first stroke has its sound from Wipe; these labels give the later ones theirs.
    if (ashiato.at("second") || ashiato.at("third") || ashiato.at("fourth")) playSE("se_zoukin");
    if (!ashiato.atEnd()) break;
    playSE("se_kirakira");
    ashiato.hide();
    kirakira.playFrom(firstDrawn);
    ashiatoEvent.advance();
    break;
  case Prints::Shining:
    if (!kirakira.atEnd()) break;
    kirakira.hide();
    good(ashiato);
    ashiatoEvent.advance();
    break;
  default:
    break;
  }
}

void Stage12::stepChildren() {
  const std::array<const Walker*, 3> all = {&pink, &green, &yellow};
  switch (pgyEvent.state()) {
  case Children::Coming:
    if (!pgyEvent.waited(48)) break;
    for (const Walker* child : all) child->setOff("come", "walk");
    pgyEvent.advance();
    break;
  // Pink's arrival stands for all three, and the count starts there. They halt together at 1, then
  // turn at 24, 36 and 48, after which NoCandy opens them to the candies.
  case Children::Walking: {
    if (!pink.at("standing")) break;
    const int count = pgyEvent.tick();
    if (count == 1)
      for (const Walker* child : all) child->pose("stay");
    // One after the other they turn round and wish.
    if (count == 24) green.pose("stay2");
    if (count == 36) pink.pose("stay2");
    if (count < 48) break;
    yellow.pose("stay2");
    pgyEvent.advance();
    break;
  }
  default:
    stepChildrenLeave();
  }
}

// Takes over once the third candy has moved the state to AllCandies. The three candy states before
// it match no case here, so the children simply stand and wait.
void Stage12::stepChildrenLeave() {
  switch (pgyEvent.state()) {
  case Children::AllCandies: {
    const int count = pgyEvent.tick();
    if (count == 24) yellow.pose("stay4");
    if (count == 36) pink.pose("stay4");
    if (count < 48) break;
    green.pose("stay4");
    pgyEvent.advance();
    break;
  }
  case Children::ReadyToGo:
    if (!pgyEvent.waited(24)) break;
    for (const Walker* child : {&pink, &green, &yellow}) child->setOff("leave", "walk2");
    pgyEvent.advance();
    break;
  // Pink's route is the clock again: when it ends, all three are hidden at once.
  case Children::Leaving:
    if (!pink.route.atEnd()) break;
    for (const Walker* child : {&pink, &green, &yellow}) child->route.hide();
    good(pink.route);
    pgyEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
