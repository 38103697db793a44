/*
 * Passes the final stage's requests on to the click manager, the sound, the stage pictures and
 * names, the save record and the advert, so that the stage needs no access to Main itself.
 */
#include "game/play/Finale.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/common/StageFace.h"
#include "game/play/StageRecord.h"
#include "game/services/inhouse/Ad.h"
#include "game/sound/SoundMaster.h"

namespace game {

int Finale::heightCorrection() const { return main_.heightCorrection(); }

void Finale::addButton(engine::Clip& button, std::function<void()> onTap) {
  main_.myClickManager->addPlainButton(button, std::move(onTap));
}

void Finale::enableButton(const engine::Clip& button, bool enabled) {
  main_.myClickManager->setClickFlg(button, enabled);
}

void Finale::playBGM(std::string_view name) { main_.soundMaster->playBGM(name); }

void Finale::stopFadeBGM(int milliseconds) { main_.soundMaster->stopFadeBGM(milliseconds); }

engine::ImagePtr Finale::stagePicture(int stageNo, bool restored, double scale) const {
  // The `game::` is needed here and in stageName(): without it the name would find this member,
  // which would then call itself without end.
  return game::stagePicture(stageNo, restored, scale);
}

std::string Finale::stageName(int stageNo) const { return game::stageName(stageNo); }

void Finale::recordClear(const std::shared_ptr<std::vector<int>>& states) { recordFinalClear(main_, states); }

void Finale::reloadRectangleAdvert() { main_.ad_rectan_510->_reload_sec_over(); }

} // namespace game
