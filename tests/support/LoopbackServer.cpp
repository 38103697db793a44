/*
 * Runs an HTTP server on its own thread and lets a test script its replies and read back the
 * queries it received. Handlers and the test's thread share the replies, queries and end flag
 * under one mutex. The await functions poll the game's host in real time until its requests are
 * done.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace support {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable ending;
  bool ended = false;
  std::map<std::string, Reply> replies;
  std::map<std::string, std::vector<std::string>> queries;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  State& state = *state_;
  state.server.set_keep_alive_max_count(1);
  state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(state.mutex);
    // "/a?x=1" is noted as "x=1". Without a question mark, npos + 1 wraps to 0 and the whole
    // target is noted.
    state.queries[request.path].push_back(request.target.substr(request.target.find('?') + 1));
    const Reply reply = state.replies[request.path];
    // Waiting releases the mutex, so other requests and the test can go on meanwhile.
    if (reply.hangs) state.ending.wait(lock, [&] { return state.ended; });
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
  });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("no port to listen on");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

// Hanging handlers must be released before the join, since the server's thread cannot finish while
// one still waits.
LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->ended = true;
  }
  state_->ending.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::domain() const { return "127.0.0.1:" + std::to_string(state_->port); }

void LoopbackServer::reply(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

std::vector<std::string> LoopbackServer::queries(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  return state_->queries[path];
}

void awaitNetwork(drive::Driver& game, const std::function<bool()>& done) {
  constexpr int patienceInPolls = 30'000;
  // The comma polls the host before each check of `done`. With a 1 ms sleep per round, it gives up
  // after at least 30 seconds.
  for (int polls = 0; game.host().poll(), !done(); ++polls) {
    if (polls == patienceInPolls) throw std::runtime_error("gave up waiting for the network");
    std::this_thread::sleep_for(1ms);
  }
}

void awaitAnswers(drive::Driver& game) {
  awaitNetwork(game, [&] { return !game.host().http().busy(); });
}

} // namespace support
