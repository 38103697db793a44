#pragma once

#include "drive/Driver.h"

namespace support {

/// A real HTTP server on this machine. A path without a reply gets an empty answer of status 200.
class LoopbackServer {
public:
  struct Reply {
    std::string body = {};
    int status = 200;
    bool hangs = false;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Host and port.
  std::string domain() const;
  void reply(const std::string& path, Reply reply);
  /// The query of every request so far for the path, as it was sent.
  std::vector<std::string> queries(const std::string& path) const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Lets real time pass, while the game's clock stands still, until `done` answers true.
void awaitNetwork(drive::Driver& game, const std::function<bool()>& done);
/// Until every request has had its answer.
void awaitAnswers(drive::Driver& game);

} // namespace support
