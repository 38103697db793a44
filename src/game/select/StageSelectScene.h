#pragma once

#include "game/select/FinalStageCaution.h"
#include "game/select/Gaiyou.h"
#include "game/select/SelectExtras.h"
#include "game/select/StageKakunin.h"
#include "game/select/StateAnimations.h"
#include "game/shell/Scene.h"

namespace game {

/// Between the title and the stages: pages of tiles, each showing how far its stage has come.
class StageSelectScene : public Scene {
public:
  StageSelectScene();

  void _start() override;
  void play_loop() override;

  /// By the names of their clips.
  std::vector<std::string> openOverlays() const;

private:
  void initQuorin();
  void bannerLoaded();
  void startAdverts();
  /// The cross-promotion: once in a run, and never in the first.
  void initQuorinCross();
  void fitToDisplay();
  void registerTaps();
  void showPageNumber();
  void showSoundButton();
  void startIntro();

  void onStageButton(int stageNo);
  void onFinalStageButton();
  void onNextButton() { turnPage(Pages::Direction::Next); }
  void onPrevButton() { turnPage(Pages::Direction::Previous); }
  void onSoundButton();

  void turnPage(Pages::Direction direction);
  void driftBackground();
  void pollIntro();
  void pollCaution();
  void pollConfirmation();
  void allowChoosing(bool allowed);
  void enterStage(int stageNo);
  bool muted() const;

  Clip& soundButton = child("soundButton");
  Clip& prevButton = child("prevButton");
  Clip& nextButton = child("nextButton");
  std::vector<Clip*> haikeiMiniVec; ///< what drifts across the sky

  Progress progress{main};
  Pages pages;
  StateAnimations animations{pages, progress};
  StageKakunin stageKakunin{child("stageKakunin")};
  FinalStageCaution finalStageCaution{child("finalStageCaution")};
  std::optional<Gaiyou> gaiyou; ///< only until the tutorial is done
  SelectExtras extras{*this};
  /// The stage of the tile tapped last.
  int selectStageNo = 0;
  engine::Lifetime lifetime;
};

} // namespace game
