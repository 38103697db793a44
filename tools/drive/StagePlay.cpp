// The driver's operations on a running stage.

#include "drive/Driver.h"
#include "game/play/MainScene.h"
#include "game/save/MySqlLite.h"
#include "game/select/StageSelectScene.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"

namespace drive {

using engine::Point;
using game::Inventory;

namespace {

// Null both when no scene has started and when the current one is not a stage's screen.
game::MainScene* runningScreen(game::Main& main) {
  return dynamic_cast<game::MainScene*>(main.sceneController->getStartScene());
}

/// Where the finger is while the slot's item lies at that point.
Point fingerFor(const Inventory& box, int slot, Point where) { return where + Point{0, box.hangOf(slot)}; }

} // namespace

game::StageBase* Driver::stage() {
  const game::MainScene* screen = runningScreen(main());
  return screen ? screen->stage() : nullptr;
}

game::MainScene& Driver::stageScreen() {
  if (game::MainScene* screen = runningScreen(main())) return *screen;
  throw std::runtime_error("no stage is running");
}

void Driver::enter(int stageNo, Tutorial tutorial) {
  game::Main& game = main();
  game::SceneController& scenes = *game.sceneController;
  // During the splash there is neither a curtain nor a scene, so either of them marks its end.
  runUntil([&] { return scenes.curtainShown() || scenes.getStartScene(); }, "the end of the splash");
  // The saved flag, the stage number and the two lists are all set before the switch, so that the
  // new scene starts from them.
  if (tutorial == Tutorial::Skip) game.so->save(game::SaveKey::tutorial, 1);
  game.pro->setStageNo(stageNo);
  game.pro->setStageSelectSaveDataVec(game.so->integers(game::SaveKey::stageSelectSaveDataVec));
  game.pro->setStageNewClearVec(game.so->integers(game::SaveKey::stageNewClearVec));
  scenes.toScene(game::SceneClass::MainScene);
  runUntil([&] { return !scenes.curtainShown(); }, "the curtain to open");
  // The curtain opens for an unknown number as well, so the missing stage is noticed only here.
  if (!stage()) throw std::runtime_error("there is no stage " + std::to_string(stageNo));
}

// The item has to enter the box during the tap itself, as the slots are compared without a frame
// between. With 3 0 0 0 0 before and 3 7 0 0 0 after, the first difference gives 7.
int Driver::pick(int no) {
  const std::string path = "stage.mc" + std::to_string(no);
  int picked = 0;
  const auto tapGivesItem = [&] {
    const auto at = pointOn(find(path));
    // A clip that is hidden or covered is waited for, while one that does not exist makes find()
    // throw.
    if (!at) return false;
    const auto before = state().slots;
    down(*at);
    up(*at);
    const auto after = state().slots;
    // A first difference that is a slot becoming empty leaves `picked` at 0, and the tapping goes
    // on.
    if (const auto filled = std::ranges::mismatch(after, before).in1; filled != after.end()) picked = *filled;
    return picked != 0;
  };
  runUntil(tapGivesItem, "an item from " + path);
  return picked;
}

std::optional<std::string> Driver::obstacleToDrag(int slot, Point where) {
  const Inventory& box = stageScreen().inventory();
  // The range is checked first, because the questions to the box below take the slot as given.
  if (slot < 1 || slot > Inventory::slotCount) return "there is no such slot";
  if (!box.arrived(slot)) return "no item has reached the slot";
  // The press must land on the slot's frame itself, not merely on something inside it.
  if (runtime().display.hitTest(box.slotFrame(slot).displayPosition()) != &box.slotFrame(slot))
    return "the slot is covered";
  // The finger is off the item by the slot's hang: for an item at (100, 200) with a hang of 20 it
  // is at (100, 220). So a place on the display can still be out of reach.
  if (!runtime().display.visibleArea().contains(fingerFor(box, slot, where)))
    return "the finger would leave the display";
  return std::nullopt;
}

bool Driver::dragTo(int slot, Point where) {
  if (const auto obstacle = obstacleToDrag(slot, where)) throw std::runtime_error(*obstacle);
  const Inventory& box = stageScreen().inventory();
  // Moving the finger by the hang puts the item, not the finger, at `where`.
  const Point finger = fingerFor(box, slot, where);
  down(box.slotFrame(slot).displayPosition());
  move(finger);
  up(finger);
  // An emptied slot means that the stage took the item. One that is still filled is a plain
  // refusal only if the box says it has landed; anything else is reported as an error.
  const int left = box.itemIn(slot);
  if (left != 0 && !box.landed(slot))
    throw std::runtime_error("the stage took item " + std::to_string(left) + " without consuming it");
  return left == 0;
}

bool Driver::drag(int slot, const std::string& path) { return dragTo(slot, find(path + ".dummy").displayPosition()); }

void Driver::place(int itemNo, const std::string& path) {
  const auto slots = state().slots;
  // With slots 0 4 0 0 0, item 4 is at index 1 and so in slot 2. A missing item gives a number
  // past the last slot, and of two equal items the first is used.
  const int slot = int(std::ranges::find(slots, itemNo) - slots.begin()) + 1;
  const std::string item = "item " + std::to_string(itemNo);
  if (slot > Inventory::slotCount) throw std::runtime_error(item + " is not in the box");
  const auto dropIsTaken = [&] {
    // Looked up anew for each attempt, as the clip may move while the item waits.
    const Point where = find(path + ".dummy").displayPosition();
    // An obstacle here means trying again after the next frame; dragTo() alone would throw and end
    // the wait.
    return !obstacleToDrag(slot, where) && dragTo(slot, where);
  };
  runUntil(dropIsTaken, path + " to take " + item);
}

void Driver::cleared() {
  // The screen is fetched anew each time, so leaving the stage throws at once instead of using up
  // the patience.
  runUntil([&] { return stageScreen().overlays().clearMC.isOpen(); }, "the clear screen");
}

State Driver::state() {
  State state;
  if (const auto scene = main().sceneController->getStartClass()) state.scene = nameOf(*scene);
  state.suspended = main().chudanFlg == 1;
  if (const auto* select = dynamic_cast<game::StageSelectScene*>(main().sceneController->getStartScene()))
    state.overlays = select->openOverlays();
  if (host_->adverts().card()) state.overlays.push_back("advert");
  game::MainScene* screen = runningScreen(main());
  // The fields below keep their defaults when no stage's screen is up.
  if (!screen) return state;
  state.stage = screen->getStageNo();
  state.stars = screen->getStar();
  for (int slot = 1; slot <= Inventory::slotCount; ++slot)
    state.slots[size_t(slot - 1)] = screen->inventory().itemIn(slot);
  state.paused = screen->stopFlg;
  const auto open = screen->overlays().openNames();
  // Put in front, so that an advert stays last in the list.
  state.overlays.insert(state.overlays.begin(), open.begin(), open.end());
  state.tutorialEvent = screen->tutorialProgress().tutorialEvent;
  return state;
}

} // namespace drive
