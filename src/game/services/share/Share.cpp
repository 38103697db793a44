/*
 * Sets the text of a share sheet and hands a pressed button's flag to the matching sharing helper.
 * `_start` fills the text field and plays the intro, `answer` acts on one flag at a time, and
 * Close leads to the outro, at whose end `_loop` closes the sheet.
 */
#include "game/services/share/Share.h"

#include "game/Main.h"
#include "game/common/ShareLinks.h"

namespace game {
namespace {

/// In the order of their flags.
constexpr const char* buttons[] = {"menu1.twitterButton", "menu1.lineButton", "menu1.facebookButton",
                                   "menu1.copyButton", "menu1.menuCloseButton"};

} // namespace

Clip& placeShareOverlay(Clip& scene, const std::string& symbol, const std::string& name) {
  Clip& clip = scene.addChild(Main::getInstance().runtime.library.createClip("share." + symbol));
  clip.setName(name);
  return clip;
}

Share::Share(Clip& scene) : Dialog(placeShareOverlay(scene, "Share", "share")) {
  // Flags count up from Twitter = 1 along `buttons`, so the fifth, the close button, gets 5 and
  // matches `Close`. Reordering either list alone would make buttons answer for one another.
  for (int flag = Twitter; const char* button : buttons) addFlagButton(clip.child(button), flag++);
  clip.child("menu1.copyMC").setInput(false);
}

void Share::enableButtons(bool enabled) {
  for (const char* button : buttons) enable({clip.child(button)}, enabled);
}

void Share::_start(int kind, int number) {
  // Undoes what Close did the last time; otherwise a reopened sheet would have dead buttons.
  enableButtons(true);
  engine::TextField& field = clip.textField("menu1.urlText");
  if (kind == Plain) MyUtil::setShare(field, "");
  if (kind == StageCleared) MyUtil::setShare(field, "ステージ" + std::to_string(number) + "をクリアしたよ！");
  if (kind == FinalScore) MyUtil::setShare(field, "最終ステージ正解数" + std::to_string(number) + "/24達成！");
  playIntro();
}

void Share::answer(int flag) {
  if (flag == noButtonFlag) return;
  playSE(flag == Close ? "se_no" : "se_button");
  switch (flag) {
  case Twitter:
    return MyUtil::_tw_kidou();
  case Line:
    return MyUtil::_line_kidou();
  case Facebook:
    return MyUtil::_fb_kidou();
  case Copy:
    clip.child("menu1.copyMC").playFrom(introFrame);
    return MyUtil::copyShare(clip.textField("menu1.urlText"));
  case Close:
    // Off before the outro, so that no further press counts while it plays.
    enableButtons(false);
    return playOutro();
  }
}

} // namespace game
