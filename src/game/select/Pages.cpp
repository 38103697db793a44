/*
 * Spreads the tiles over half-page holders and moves all holders together when the page turns. The
 * holders are placed relative to the opening page at construction; after that, turn changes the
 * page number and the holders in one go, so the two stay in step.
 */
#include "game/select/Pages.h"

namespace game {
namespace {

constexpr int tilesPerPage = 4, tilesPerHolder = 2;

// Stages 1 to 4 are on page 1 and 5 to 8 on page 2; max puts stage 0 on page 1.
int pageOf(int stageNo) { return std::max(stageNo - 1, 0) / tilesPerPage + 1; }

} // namespace

Pages::Pages(Clip& scene, const Progress& progress, int stageNo)
    : stageButtonFinal(scene.child("stageSelectFinal.stageSelectButtonFinal"), progress), page(pageOf(stageNo)) {
  for (int half = 1; half <= tileCount / tilesPerHolder; ++half) {
    Clip& holder = scene.child("stageSelect" + std::to_string(half));
    const int before = (half - 1) * tilesPerHolder;
    for (int k = 1; k <= tilesPerHolder; ++k)
      stageSelectButtonVec.emplace_back(holder.child("stageSelectButton" + std::to_string(k)), progress, before + k);
    addHolder(holder, pageOf(before + 1));
  }
  // This one must come last, since lastPageHasArrived looks at the back of the vector.
  addHolder(scene.child("stageSelectFinal"), lastPage);
}

void Pages::addHolder(Clip& clip, int itsPage) {
  stageSelectVec.emplace_back(clip).placeAt((itsPage - page) * StageSelect::pageWidth);
}

std::vector<int> Pages::stagesShown() const {
  std::vector<int> stages;
  for (int no = 1; no <= tileCount; ++no)
    if (pageOf(no) == page) stages.push_back(no);
  return stages;
}

bool Pages::turn(Direction direction) {
  const int wanted = page + int(direction);
  if (wanted < 1 || wanted > lastPage) return false;
  page = wanted;
  for (StageButton& tile : stageSelectButtonVec) tile.swing();
  for (StageSelect& holder : stageSelectVec) direction == Direction::Next ? holder.next() : holder.prev();
  return true;
}

bool Pages::serveLeavingHolders() {
  bool leaving = false;
  for (StageSelect& holder : stageSelectVec) {
    // The flag is read before play_loop runs, so the answer describes the state at the start of
    // the call.
    if (!holder.invisibleFlg) continue;
    holder.play_loop();
    leaving = true;
  }
  return leaving;
}

} // namespace game
