/*
 * Wires the extra buttons and panels to their handlers, then serves the menu and the share sheet
 * by polling. Taps on the two buttons and the about-us panel arrive through callbacks, while the
 * menu reports a flag that poll has to fetch. The callbacks exist only once _start has run.
 */
#include "game/select/SelectExtras.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/common/MyUtil.h"
#include "game/save/SaveKeys.h"
#include "game/services/AdManager.h"
#include "game/services/UMeng.h"
#include "game/sound/SoundMaster.h"
#include "platform/LocalStore.h"

namespace game {
namespace {

/// How many games the publisher has announced; nothing ever tells us of any.
constexpr int getMoreGamesOnlineNum = 0;

} // namespace

SelectExtras::SelectExtras(Clip& scene) : main(Main::getInstance()), scene(scene) {
  for (Clip* piece : {&wallButton, &reddot, &menuButton, &aboutUsPanel}) piece->hide();
}

void SelectExtras::_start() {
  MyClickManager& taps = *main.myClickManager;
  // The callbacks capture this, so the object must stay in place for as long as they can fire.
  taps.addPlainButton(wallButton, [this] { onWallButton(); });
  taps.addPlainButton(menuButton, [this] { onMenuButton(); });
  taps.addEventListener(aboutUsPanel.child("clickobj"), [this](const auto&) { onJumpUsUrl(); });
  taps.addEventListener(aboutUsPanel.child("yesBtn"), [this](const auto&) { onCloseAboutUsPanel(); });
  // exchange clears the request as it reads it, so one request opens the panel once.
  if (std::exchange(main.adManager->needShowAboutUsNow, false)) showAboutUs();
}

void SelectExtras::poll() {
  pollMenu();
  share.answer(share.poll());
}

void SelectExtras::pollMenu() {
  const int flag = stageSelectMenu.poll();
  // Without this return, a button sound would play on every poll that found no tap.
  if (flag == Overlay::noButtonFlag) return;
  main.soundMaster->playSE(flag == StageSelectMenu::Close ? "se_no" : "se_button");
  if (flag == StageSelectMenu::Close) stageSelectMenu.dismiss();
  // Unlike Close, this doesn't dismiss the menu.
  if (flag == StageSelectMenu::AboutUs) showAboutUs();
}

void SelectExtras::onWallButton() {
  main.soundMaster->playSE("se_button");
  MyUtil::webOpen(main.runtime.platform.settings.text("moreGamesUrl"));
  // The label is "red" only while the dot is showing, and the constructor hides it.
  main.umeng->eventWithLabel("getmoregames_click", reddot.visible() ? "red" : "initiative");
  platform::LocalStore store(main.runtime.platform.storage, seenMoreGamesCount.store);
  store.set(seenMoreGamesCount.key, getMoreGamesOnlineNum);
  store.flush();
}

void SelectExtras::onMenuButton() {
  main.soundMaster->playSE("se_button");
  stageSelectMenu._start();
}

void SelectExtras::showAboutUs() {
  scene.addChild(aboutUsPanel);
  aboutUsPanel.show();
}

void SelectExtras::onJumpUsUrl() {
  main.soundMaster->playSE("se_button");
  MyUtil::webOpen(main.runtime.platform.settings.text("publisherUrl"));
}

void SelectExtras::onCloseAboutUsPanel() {
  main.soundMaster->playSE("se_button");
  aboutUsPanel.hide();
}

} // namespace game
