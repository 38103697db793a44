#pragma once

#include "game/services/ServerRequest.h"

namespace game {

/// Asks the maker's server for the address of a promotional movie.
class MyMovie {
public:
  explicit MyMovie(engine::Runtime& runtime) : request_(runtime) {}
  void _get_movie_url(const std::string& host, int appID);

  std::string movie_url;

private:
  ServerRequest request_;
};

/// Conversion tracking, of which nothing is left.
struct Nex8Tracking {
  int _isNotified() const { return 0; }
};

} // namespace game
