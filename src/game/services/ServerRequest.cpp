/*
 * Sends an HTTP GET whose answer and time-out both end in `finish`, so whichever comes first
 * settles the request.
 */
#include "game/services/ServerRequest.h"

namespace game {

void ServerRequest::send(const std::string& url, std::optional<int> timeoutMs, Handler handler) {
  const auto& http = runtime_.platform.services.http;
  if (url.empty() || !http) return;
  handler_ = std::move(handler);
  request_ = http->get(url, [this](const platform::HttpAnswer& answer) { finish(answer); });
  timeout_.cancel();
  if (timeoutMs) timeout_ = runtime_.timers.after(*timeoutMs, [this] { finish({.error = "timed out"}); });
}

void ServerRequest::finish(const platform::HttpAnswer& answer) {
  timeout_.cancel();
  request_.reset();
  // The handler is taken out of its field before it runs, so it may call `send` again without its
  // new handler being cleared.
  std::exchange(handler_, nullptr)(answer);
}

std::string describe(const platform::HttpAnswer& answer) {
  return answer.status == 0 ? answer.error : "status " + std::to_string(answer.status);
}

} // namespace game
