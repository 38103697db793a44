/*
 * Subscribes the device for remote notifications and passes the token it gets to a server. The
 * constructor picks the push service from the application descriptor and hooks up the handlers;
 * `_regist` then asks for a subscription, and `tokenHandler` sends the report when a token comes.
 * Without a service name `remoteNot` stays null, and a request just leaves a note.
 */
#include "game/services/share/KxPushIOS.h"

#include "game/common/MyUtil.h"
#include "game/services/Web.h"
#include "platform/Push.h"

namespace game {
namespace {

constexpr int secondsBetweenRegistrations = 60;

/// The service that the descriptor names outside a comment. Production wins.
std::string chooseService(std::string descriptor) {
  // With the blanks gone, a commented entry has one spelling to look for. If production is
  // commented out and development is not, the first pass erases the comment and finds nothing, and
  // the second returns "development".
  for (const char* blank : {"\n", "\r", "\t", " ", "　"}) descriptor = MyUtil::replaceAll(descriptor, blank, "");
  for (const std::string service : {"production", "development"}) {
    const std::string entry = "<string>" + service + "</string>", commentedOut = "<!--" + entry + "-->";
    if (const size_t at = descriptor.find(commentedOut); at != descriptor.npos)
      descriptor.erase(at, commentedOut.size());
    if (descriptor.find(entry, 1) != descriptor.npos) return service;
  }
  return {};
}

} // namespace

// `apn_div` is declared before `runtime_` and so is set first; it has to read the parameter, not
// the member.
KxPushIOS::KxPushIOS(engine::Runtime& runtime, std::string app_id, std::string client_id, std::string domain)
    : apn_div(chooseService(runtime.platform.services.applicationDescriptor)), runtime_(runtime),
      app_id(std::move(app_id)), client_id(std::move(client_id)), domain(std::move(domain)) {
  if (apn_div.empty())
    note("ERROR:app.xml");
  else
    remoteNot = runtime.platform.services.push;
  if (!remoteNot) return;
  remoteNot->onToken = [this](const std::string& token) { tokenHandler(token); };
  remoteNot->onNotification = [this] { note("notification"); };
  remoteNot->onStatus = [this](const std::string& code, const std::string& level) {
    note("statusHandler " + level + " " + code);
  };
}

KxPushIOS::~KxPushIOS() {
  if (!remoteNot) return;
  // The push object is shared and may outlive this one, whose address the handlers hold.
  remoteNot->onToken = nullptr;
  remoteNot->onNotification = nullptr;
  remoteNot->onStatus = nullptr;
}

void KxPushIOS::_regist() {
  const std::int64_t now = runtime_.platform.clock.unixMilliseconds() / 1000;
  // A call 45 seconds after the last accepted one is dropped with a note; one after 60 seconds
  // passes. An accepted call counts even if notifications turn out to be unsupported.
  if (now - regDate < secondsBetweenRegistrations) return note("_reggistZUMI " + std::to_string(now - regDate));
  note("_regist");
  regDate = now;
  activateHandler();
}

void KxPushIOS::activateHandler() {
  if (!remoteNot || !remoteNot->supported()) return note("Remote Notifications not supported on this Platform !");
  note("Remote Notifications OK !");
  remoteNot->subscribe();
}

void KxPushIOS::tokenHandler(const std::string& token) {
  // The token addresses this very device, so it stays out of the log.
  note("tokenHandler");
  Query query;
  query.add("registration_id", token).add("app_id", app_id).add("client_id", client_id).add("apn_div", apn_div);
  // Finished requests are cleared here, before a new one is added, so the list does not grow with
  // each token.
  reports_.remove_if([](const ServerRequest& report) { return !report.pending(); });
  reports_.emplace_back(runtime_).send(serverUrl(domain, "/APN/regist.php", query), std::nullopt,
                                       [this](const auto& answer) { note("push registration: " + describe(answer)); });
}

void KxPushIOS::note(const std::string& line) const {
  runtime_.platform.system.trace(line);
  if (log) log->setText(log->text() + "\n" + line + "\n");
}

} // namespace game
