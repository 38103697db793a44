#include "game/stages/Stage11.h"

#include <algorithm>

namespace game {
namespace {

/// Frames of the owner's and the shrine team's routes.
constexpr int setOut = 2, atStall = 48, comeBack = 49, arrived = 72, leave = 73;
/// The festival man's stop, where he waits for a clear street.
constexpr int blocked = 17;
/// The shaved ice: the cup in place, the ice shaved, the syrup.
constexpr int cupIn = 3, shaved = 16, syrup = 17;
/// The net's catch squeezes the octopus here.
constexpr int squeeze = 12;
/// Marks that rest unseen on frame 2 play from here.
constexpr int markShown = 3;

/// Where the stroller stands looking about, holding still: on his first pass, and on each round after it.
constexpr std::pair<int, int> lookingAbout[] = {{91, 101}, {173, 184}, {203, 214}, {281, 292}, {336, 347}, {407, 417}};

/// What the stroller does while he wonders where his cup went.
struct PonderCue {
  int count;
  std::string_view pose;
};
constexpr PonderCue pondering[] = {{24, "stay3"}, {36, "stay4"}, {48, "stay3"}, {60, "stay2"}, {72, "stay4"}};
constexpr int ponderFor = 96;

/// He walks off towards the lower left, by code, and has just left the picture when he is hidden.
constexpr double walkOffX = -3, walkOffY = 1.5, walkedOff = 400;

} // namespace

Stage11::Stage11(StageScreen& screen) : Stage(screen) {
  placeFor(FirstApple, ringoame1Okiba, [this] { placeApple(ringoame1Okiba, ringoame1Okiba.child("dummy2")); });
  placeFor(SecondApple, ringoame2Okiba, [this] { placeApple(ringoame2Okiba, ringoame2Okiba.child("dummy2")); });
  placeFor(ThirdApple, ringoame3Okiba, [this] {
    placeApple(ringoame3Okiba, ringoame3Okiba.child("dummy2"));
  }).openWhile([this] { return taken(Net); }); // the net lies across its place
  placeFor(BigApple, ringoameBigOkiba, [this] { placeApple(ringoameBigOkiba, ringoameBigOkiba.child("dummy")); });
  placeFor(Goldfish, kingyoOkiba, [this] { placeGoldfish(); }).openWhile([this] {
    return !caught.visible() && !octopus.visible();
  });
  // The net goes where the octopus sits, on the caught octopus that is still hidden there.
  placeFor(Net, caught, [this] { takoHokakuEvent.advanceFrom(Catch::Free); });
  placeFor(CaughtOctopus, owner.route, [this] { takoStaffEvent.advanceFrom(Owner::WantsOctopus); });
  placeFor(Takoyaki, festivalMan.route, [this] { mikoshiEvent.advanceFrom(FestivalMan::Hungry); });
  placeFor(PaperCup, kakigooriOkiba, [this] { kakigooriEvent.advanceFrom(ShavedIce::AwaitCup); });
}

void Stage11::setUp() {
  caught.setInput(false);
  // Their routes' `dummy` is their hit area, so the figures themselves take nothing.
  team.poses.setInput(false);
  stroller.poses.setInput(false);
}

void Stage11::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Goldfish:
    if (pick(item, point)) kakigooriManEvent.advanceFrom(Stroller::AtHome);
    break;
  case CaughtOctopus:
    if (!takoHokakuEvent.is(Catch::Caught) || !pick(item, point)) break;
    takoShita.hide();
    ase1.hide();
    break;
  case Takoyaki:
    if (takoStaffEvent.is(Owner::Offers) && pickAndLeaveClip(item, point)) takoStaffEvent.advanceFrom(Owner::Offers);
    break;
  case BigApple:
    if (mikoshiTeamEvent.is(ShrineTeam::Rest) && pickAndLeaveClip(item, point))
      mikoshiTeamEvent.advanceFrom(ShrineTeam::Rest);
    break;
  case PaperCup:
    if (kakigooriManEvent.is(Stroller::Strolling) && pickAndLeaveClip(item, point))
      kakigooriManEvent.advanceFrom(Stroller::Strolling);
    break;
  case OctopusSwitch:
    return pressSwitch(octopus, takoEvent, Octopus::AtRest);
  default:
    pick(item, point);
  }
}

void Stage11::placeGoldfish() {
  kingyoShita.stopAtEnd();
  placeItem(kingyoOkiba);
}

void Stage11::placeApple(Clip& place, const Clip& anchor) {
  place.stopAtEnd();
  ringoameEvent.advance();
  if (ringoameEvent.is(Apples::All)) ringoameLastSet = &anchor;
}

void Stage11::step() {
  stepOctopus();
  stepCatch();
  stepOwner();
  stepShavedIce();
  stepStroller();
  stepFestivalMan();
  stepShrineTeam();
  stepApples();
}

void Stage11::stepOctopus() {
  switch (takoEvent.state()) {
  case Octopus::Anger:
    octopus.playFrom(2);
    ikari.playFrom(markShown);
    takoEvent.advance();
    break;
  case Octopus::Angry:
    if (!octopus.atEnd()) break;
    takoEvent.goTo(Octopus::AtRest);
    octopus.setInput(true);
    break;
  default:
    break;
  }
}

void Stage11::stepCatch() {
  switch (takoHokakuEvent.state()) {
  case Catch::Startle:
    caught.show();
    octopus.hide();
    bikkuri.playFrom(markShown);
    takoHokakuEvent.advance();
    break;
  case Catch::Startled:
    if (!bikkuri.atEnd()) break;
    bikkuri.hide();
    caught.playFrom(2);
    takoHokakuEvent.advance();
    break;
  case Catch::Netting:
    if (caught.at(squeeze)) playSE("se_tako");
    if (!caught.atEnd()) break;
    ase1.playFrom(markShown);
    caught.setInput(true);
    takoHokakuEvent.advance();
    break;
  default:
    break;
  }
}

void Stage11::stepOwner() {
  switch (takoStaffEvent.state()) {
  case Owner::GetsOctopus:
    tako.hide();
    owner.pose("stay2");
    takoStaffEvent.advance();
    break;
  case Owner::Glad:
    if (!takoStaffEvent.waited(24)) break;
    owner.setOff(setOut, "walk");
    takoStaffEvent.advance();
    break;
  case Owner::WalkRound:
    if (!owner.at(atStall)) break;
    ownerBehind.setOff(setOut, "walk2");
    owner.route.hide();
    takoStaffEvent.advance();
    break;
  case Owner::GoBehind:
  case Owner::Cooking:
  case Owner::Resting:
  case Owner::ComeOut:
    return stepOwnerAway();
  default:
    return stepOwnerBack();
  }
}

/// Behind his counter, while the stall cooks.
void Stage11::stepOwnerAway() {
  switch (takoStaffEvent.state()) {
  case Owner::GoBehind:
    if (!ownerBehind.at(atStall)) break;
    ownerBehind.route.hide();
    if (!takoStaffEvent.waited(48)) break;
    playSE("se_takoyaki");
    takoYatai.playFrom(2);
    takoStaffEvent.advance();
    break;
  case Owner::Cooking:
    if (!takoYatai.atEnd() || !takoStaffEvent.waited(24)) break;
    good(takoYatai.child("dummy2"));
    takoStaffEvent.advance();
    break;
  case Owner::Resting:
    if (!takoStaffEvent.waited(24)) break;
    ownerBehind.route.show();
    ownerBehind.setOff(comeBack, "walk3");
    takoStaffEvent.advance();
    break;
  case Owner::ComeOut:
    if (!ownerBehind.route.atEnd()) break;
    owner.route.show();
    owner.setOff(comeBack, "walk4");
    ownerBehind.route.hide();
    takoStaffEvent.advance();
    break;
  default:
    break;
  }
}

/// Out in front with the takoyaki, and in again for good.
void Stage11::stepOwnerBack() {
  switch (takoStaffEvent.state()) {
  case Owner::WalkBack:
    if (!owner.route.atEnd()) break;
    owner.pose("stay3");
    takoStaffEvent.advance();
    break;
  case Owner::HandsOver:
    owner.pose("stay4");
    takoStaffEvent.advance();
    break;
  case Owner::Thanks: {
    const int count = takoStaffEvent.tick();
    if (count == 24) owner.pose("stay5");
    if (count < 48) break;
    owner.setOff(setOut, "walk5");
    takoStaffEvent.advance();
    break;
  }
  case Owner::Leave:
    if (!owner.at(atStall)) break;
    ownerBehind.route.show();
    ownerBehind.setOff(setOut, "walk6");
    owner.route.hide();
    takoStaffEvent.advance();
    break;
  case Owner::GoIn:
    if (!ownerBehind.at(atStall)) break;
    ownerBehind.route.hide();
    takoStaffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage11::stepShavedIce() {
  switch (kakigooriEvent.state()) {
  case ShavedIce::CupIn:
    kakigooriOkiba.stopAt(cupIn);
    if (!kakigooriEvent.waited(24)) break;
    kakigooriOkiba.playFrom(cupIn);
    kakigooriEvent.advance();
    break;
  case ShavedIce::Shaved: {
    if (!kakigooriOkiba.at(shaved)) break;
    const int count = kakigooriEvent.tick();
    if (count == 1) playSE("se_sensya");
    if (count < 96) break;
    kakigooriOkiba.playFrom(syrup);
    kakigooriEvent.advance();
    break;
  }
  case ShavedIce::Syrup:
    if (!kakigooriOkiba.atEnd() || !kakigooriEvent.waited(24)) break;
    good(kakigooriOkiba);
    kakigooriEvent.advance();
    break;
  default:
    break;
  }
}

void Stage11::stepStroller() {
  switch (kakigooriManEvent.state()) {
  case Stroller::SetOff:
    if (!kakigooriManEvent.waited(24)) break;
    stroller.setOff(setOut, "walk");
    kakigooriManEvent.advance();
    break;
  case Stroller::Strolling:
    return stroll();
  case Stroller::Stop:
    return stopStroller();
  case Stroller::Ponder:
    return ponder();
  case Stroller::WalkOff:
    return walkOff();
  default:
    break;
  }
}

/// Where he stands looking about, his legs are still.
void Stage11::stroll() {
  const int frame = stroller.route.currentFrame();
  if (std::ranges::any_of(lookingAbout, [frame](auto stand) { return stand.first <= frame && frame <= stand.second; }))
    stroller.pose("walk");
}

void Stage11::stopStroller() {
  Clip& route = stroller.route;
  // His last frame sends him round again in its script, which runs after this step and would set him sliding along
  // his route while he poses. Stepping back to the frame before it drops that script.
  if (route.atEnd())
    route.stopAt(route.totalFrames() - 1);
  else
    route.stop();
  stroller.pose("stay2");
  kakigooriManEvent.advance();
}

void Stage11::ponder() {
  stroller.route.stop();
  const int count = kakigooriManEvent.tick();
  for (const PonderCue& cue : pondering)
    if (cue.count == count) stroller.pose(cue.pose);
  if (count < ponderFor) return;
  stroller.pose("walk2");
  kakigooriManEvent.advance();
}

void Stage11::walkOff() {
  Clip& route = stroller.route;
  route.setX(route.x() + walkOffX);
  route.setY(route.y() + walkOffY);
  if (route.y() < walkedOff) return;
  route.hide();
  kakigooriManEvent.advance();
}

void Stage11::stepFestivalMan() {
  switch (mikoshiEvent.state()) {
  case FestivalMan::GetsTakoyaki:
    takoyaki.hide();
    festivalMan.pose("stay2");
    mikoshiEvent.advance();
    break;
  case FestivalMan::Eating:
    if (!mikoshiEvent.waited(96)) break;
    festivalMan.setOff(setOut, "walk");
    mikoshiEvent.advance();
    break;
  case FestivalMan::OnHisWay:
    if (festivalMan.at(blocked)) waitOrWalkOn();
    if (!festivalMan.vanishAtEnd()) break;
    good(festivalMan.route.child("dummy"));
    mikoshiEvent.advance();
    mikoshiTeamEvent.advanceFrom(ShrineTeam::Away);
    break;
  default:
    break;
  }
}

/// The stroller and the flapping goldfish are in his way; he goes on once both are gone.
void Stage11::waitOrWalkOn() {
  if (kakigooriManEvent.reached(Stroller::Gone) && taken(Goldfish)) {
    festivalMan.route.play();
    festivalMan.pose("walk");
    ase2.hide();
    return;
  }
  festivalMan.pose("stay3");
  if (ase2.at(2)) ase2.playFrom(markShown);
}

void Stage11::stepShrineTeam() {
  switch (mikoshiTeamEvent.state()) {
  case ShrineTeam::Called:
    if (!mikoshiTeamEvent.waited(72)) break;
    team.setOff(setOut, "walk");
    mikoshiTeamEvent.advance();
    break;
  case ShrineTeam::Arrive:
    if (!team.at(arrived)) break;
    team.pose("stay");
    mikoshiTeamEvent.advance();
    break;
  case ShrineTeam::AwaitRoad:
    team.pose("stay2");
    if (!taken(ThirdApple) || !mikoshiTeamEvent.waited(24)) break;
    team.setOff(leave, "walk2");
    mikoshiTeamEvent.advance();
    break;
  case ShrineTeam::Leave:
    if (team.vanishAtEnd()) mikoshiTeamEvent.advance();
    break;
  default:
    break;
  }
}

void Stage11::stepApples() {
  if (!ringoameEvent.is(Apples::All) || !mikoshiTeamEvent.reached(ShrineTeam::Gone)) return;
  good(*ringoameLastSet);
  ringoameEvent.advance();
}

} // namespace game
