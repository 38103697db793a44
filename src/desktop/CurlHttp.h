#pragma once

#include "platform/Http.h"

#include <vector>

namespace desktop {

/// HTTP that never waits: `poll` moves the transfers on as far as they will go, and calls the handlers.
class CurlHttp : public platform::Http {
public:
  CurlHttp();
  ~CurlHttp() override;

  /// The request must not outlive this.
  std::unique_ptr<Request> get(const std::string& url, Handler handler) override;
  void poll();
  /// Whether any request is still waiting for its answer.
  bool busy() const { return !waiting_.empty(); }

private:
  class Session;
  class Transfer;

  std::unique_ptr<Session> session_; ///< made at the first request; most runs have none
  std::vector<Transfer*> waiting_;
};

} // namespace desktop
