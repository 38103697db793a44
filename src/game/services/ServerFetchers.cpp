/*
 * Fetches server settings and tries again until an answer is accepted. A failure arms a retry for
 * the timer's next beat, or is remembered while the game is suspended until `_fukki` arms it.
 */
#include "game/services/ServerFetchers.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/common/Trace.h"
#include "game/save/SaveKeys.h"

namespace game {
namespace {

// The timeout is shorter than the beat, so a request sent on one beat has ended before the next.
constexpr int timeoutMs = 10'000, retryBeatMs = 15'000;

} // namespace

ServerFetcher::ServerFetcher(Main& main, std::string host, std::string path, Query query)
    : main_(main), host_(std::move(host)), path_(std::move(path)), query_(std::move(query)), request_(main.runtime) {}

void ServerFetcher::check_start() {
  retryArmed_ = false;
  // The random number goes onto a copy, so retries do not pile up `xram` entries in `query_`.
  request_.send(serverUrl(host_, path_, Query(query_).add("xram", MyUtil::xGetRandom(1, 1000))), timeoutMs,
                [this](const platform::HttpAnswer& answer) { onAnswer(answer); });
}

void ServerFetcher::onAnswer(const platform::HttpAnswer& answer) {
  const std::string text = MyUtil::trim(answer.body);
  // An empty answer is a success that skips `accept`, so a stored list stays as it was.
  const bool done = answer.succeeded() && (text.empty() || accept(text));
  trace(path_ + (done ? " fetched: " : " failed: ") + describe(answer));
  if (done) return;
  if (main_.chudanFlg)
    chudanFlg = true;
  else
    armRetry();
}

void ServerFetcher::_fukki() {
  if (std::exchange(chudanFlg, false)) armRetry();
}

void ServerFetcher::armRetry() {
  retryArmed_ = true;
  // The running timer keeps its beat: a first failure at 10 s ticks at 25 s, and if that request
  // fails at 35 s the next goes out at 40 s.
  if (send_timer.active()) return;
  send_timer = main_.runtime.timers.every(retryBeatMs, [this] {
    if (retryArmed_) check_start();
  });
}

AD_NG::AD_NG(const std::string& host, Main& main)
    : ServerFetcher(main, host, "/api_v1/ad_ng_list.php"),
      store_(main.runtime.platform.storage, blockedAdvertLinks.store) {
  // Started here and not in the base constructor, because `accept` is virtual and needs `store_`.
  check_start();
}

std::vector<std::string> AD_NG::get_ng_list() const {
  return store_.texts(blockedAdvertLinks.key).value_or(platform::LocalStore::Texts());
}

bool AD_NG::accept(const std::string& answer) {
  store_.set(blockedAdvertLinks.key, MyUtil::split(answer, "\r\n"));
  return true;
}

VideoRewardID::VideoRewardID(Main& main)
    : ServerFetcher(main, main.domain, "/api_v1/get_reword_ver2.php", Query().add("app_id", main.appID)) {
  check_start();
}

} // namespace game
