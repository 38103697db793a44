#pragma once

#include "engine/Runtime.h"
#include "game/services/AdmobPrivateConst.h"
#include "platform/NativeModule.h"

namespace desktop {

/// Stands in for the advert network with cards of our own. They have a display of their own above the game's, so they
/// run on while the game is suspended for them.
class AdvertCards : public platform::NativeModule {
public:
  explicit AdvertCards(engine::Runtime& runtime);

  Value call(const std::string& function, const Arguments& arguments) override;

  /// Delivers the statuses that have piled up.
  void poll();
  void runFrame();
  /// True if the touch was an advert's, and is not for the game.
  bool take(const engine::Touch& touch);
  const engine::Display& display() const { return display_; }
  /// The video or interstitial on show, if any.
  engine::Clip* card() const { return card_.get(); }
  /// From a card's opening until its close has been delivered.
  bool holdsTheGame() const;

private:
  using Status = game::AdmobPrivateConst::Status;
  struct Format {
    bool offered;
    Status didLoad, loadFail;
    bool loaded = false;
  };

  void load(const Format& format) { report(format.offered ? format.didLoad : format.loadFail); }
  void showVideo();
  void showInterstitial();
  void openCard(const std::string& symbol, Status shown, Status closed);
  void closeCard();
  void showBanner();
  void hideBanner();
  void report(Status status) { statuses_.push_back(status); }

  engine::Library& library_;
  engine::Display display_;
  Format video_, interstitial_, banner_;
  std::shared_ptr<engine::Clip> card_, strip_;
  Status closeStatus_{};
  engine::Subscription closeButton_;
  std::vector<Status> statuses_;
};

} // namespace desktop
