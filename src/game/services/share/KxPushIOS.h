#pragma once

#include "engine/TextField.h"
#include "game/services/ServerRequest.h"

#include <list>

namespace game {

/// Registers an iOS device for remote notifications, and tells the maker's push server. Nothing builds one.
class KxPushIOS {
public:
  KxPushIOS(engine::Runtime& runtime, std::string app_id, std::string client_id, std::string domain);
  KxPushIOS(const KxPushIOS&) = delete;
  ~KxPushIOS();

  /// Asks for a subscription, at most once a minute.
  void _regist();
  /// Asks whatever the time.
  void activateHandler();

  /// "production" or "development"; empty when the application descriptor names neither, and nothing then works.
  const std::string apn_div;
  /// Diagnostic lines go to the trace, and here too if set.
  std::shared_ptr<engine::TextField> log;

private:
  void tokenHandler(const std::string& token);
  void note(const std::string& line) const;

  engine::Runtime& runtime_;
  std::string app_id, client_id, domain;
  std::shared_ptr<platform::Push> remoteNot;
  std::int64_t regDate = 0;
  std::list<ServerRequest> reports_;
};

} // namespace game
