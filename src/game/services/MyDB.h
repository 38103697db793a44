#pragma once

#include "game/services/ServerRequest.h"

namespace game {

class MySqlLite;

/// Tells the maker's server, once for each installation, that the game was installed.
class MyDB {
public:
  explicit MyDB(engine::Runtime& runtime) : myLoader(runtime) {}

  /// `os` is 1 on iOS and 2 elsewhere. Success is saved as "install"; after a failure the next start tries again.
  void _install(const std::string& host, const std::string& prefix, MySqlLite& so, int os);
  bool install_chu() const { return myLoader.pending(); }

private:
  ServerRequest myLoader;
};

} // namespace game
