#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpAnswer {
  int status = 0; ///< 0 when no whole answer came
  std::string body = {};
  std::string error = {}; ///< why none came; never holds the address

  bool succeeded() const { return status >= 200 && status < 300; }
};

class Http {
public:
  /// Dropping it abandons the request, and its handler is then never called.
  class Request {
  public:
    virtual ~Request() = default;
  };
  using Handler = std::function<void(const HttpAnswer&)>;

  virtual ~Http() = default;
  /// Returns at once; the handler is called later, once, between frames. Giving up is the caller's business.
  [[nodiscard]] virtual std::unique_ptr<Request> get(const std::string& url, Handler handler) = 0;
};

} // namespace platform
