#pragma once

#include "game/services/ServerRequest.h"
#include "game/services/Web.h"
#include "platform/LocalStore.h"

namespace game {

class Main;

/// Asks the maker's server for one thing until it has it. Retries keep to a 15-second beat from the first failure.
class ServerFetcher {
public:
  virtual ~ServerFetcher() = default;

  void check_start();
  /// The game has resumed: a retry that fell due in the background may go ahead.
  void _fukki();

protected:
  ServerFetcher(Main& main, std::string host, std::string path, Query query = {});
  /// Given the trimmed answer, never empty. False counts as a failure.
  virtual bool accept(const std::string& answer) = 0;

private:
  void onAnswer(const platform::HttpAnswer& answer);
  void armRetry();

  Main& main_;
  std::string host_, path_;
  Query query_;
  ServerRequest request_;
  engine::Subscription send_timer;
  bool retryArmed_ = false;
  bool chudanFlg = false; ///< a request failed while the game was suspended
};

/// The link fragments that an in-house advert follows in its own view, instead of counting them as clicks.
class AD_NG final : public ServerFetcher {
public:
  AD_NG(const std::string& host, Main& main);
  std::vector<std::string> get_ng_list() const;

private:
  bool accept(const std::string& answer) override;

  platform::LocalStore store_;
};

/// The video networks' settings. The mediation module has its own, so the answer is only checked.
class VideoRewardID final : public ServerFetcher {
public:
  explicit VideoRewardID(Main& main);

private:
  bool accept(const std::string& answer) override { return decodeForm(answer).has_value(); }
};

} // namespace game
