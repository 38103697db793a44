/*
 * Sends the install report and records its success in the save data.
 */
#include "game/services/MyDB.h"

#include "game/common/MyUtil.h"
#include "game/common/Trace.h"
#include "game/save/MySqlLite.h"
#include "game/services/Web.h"

namespace game {

void MyDB::_install(const std::string& host, const std::string& prefix, MySqlLite& so, int os) {
  constexpr int timeoutMs = 3000;
  // Guards against a second report while one is pending, but does not look at the saved mark; that
  // is left to the caller.
  if (install_chu()) return trace("install report: one is already on its way");
  const Query query = Query().add("ram", MyUtil::xGetRandom(1, 99999)).add("os", os);
  myLoader.send(serverUrl(host, "/install/" + prefix + "_install.php", query), timeoutMs,
                [&so](const platform::HttpAnswer& answer) {
                  trace("install report: " + describe(answer));
                  if (answer.succeeded()) so.save(SaveKey::install, 1);
                });
}

} // namespace game
