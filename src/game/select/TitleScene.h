#pragma once

#include "game/select/TitleLogo.h"
#include "game/shell/Scene.h"

namespace game {

/// The town and the logo. Leads to the stage select on a tap, or by itself after five seconds.
class TitleScene : public Scene {
public:
  TitleScene();

  void _start() override;
  void play_loop() override;

private:
  enum class Request { None, Start, PrivacyPolicy };

  void onStartButton() { request(Request::Start); }
  void onPrivacyPolicyButton() { request(Request::PrivacyPolicy); }
  void request(Request wanted);

  void registerButtons();
  void prepareAdverts();
  bool advertShowing() const;
  void playCue(int frame);
  void stepStart();
  void openPrivacyPolicy();

  Clip& titleMC = child("titleMC");
  Clip& haikei = titleMC.child("haikei");
  Clip& startButton = child("startButton");
  Clip& privacyPolicyButton = child("privacyPolicyButton");
  Clip& blackScreen = child("blackScreen");
  TitleLogo logo{titleMC.child("title")};

  Request onButtonFlg = Request::None;
  int titleFrame = 0; ///< frames since the start was accepted
  std::int64_t autoStartCheckTime = 0;
};

} // namespace game
