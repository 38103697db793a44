#pragma once

#include "engine/Runtime.h"
#include "platform/Http.h"

namespace game {

/// One GET at a time, with a time-out. Destroying it abandons the request.
class ServerRequest {
public:
  /// A time-out arrives as an answer of status 0, like any other failure to get one.
  using Handler = platform::Http::Handler;

  explicit ServerRequest(engine::Runtime& runtime) : runtime_(runtime) {}
  ServerRequest(const ServerRequest&) = delete;

  /// With an empty address, or on a device without a network, nothing is sent and the handler is never called.
  void send(const std::string& url, std::optional<int> timeoutMs, Handler handler);
  bool pending() const { return request_ != nullptr; }

private:
  void finish(const platform::HttpAnswer& answer);

  engine::Runtime& runtime_;
  Handler handler_;
  std::unique_ptr<platform::Http::Request> request_;
  engine::Subscription timeout_;
};

/// For the trace: "status 404", or why there was no answer.
std::string describe(const platform::HttpAnswer& answer);

} // namespace game
