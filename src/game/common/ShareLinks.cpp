/*
 * Composes the share texts and opens review, share and app addresses through webOpen. The panel's
 * field holds its lines with CR, while the clipboard gets LF, so setShare and copyShare convert in
 * opposite directions.
 */
#include "game/common/ShareLinks.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/services/Web.h"

namespace game::MyUtil {
namespace {

std::string linkLine(const Main& main) { return "アプリ→" + serverUrl(main.domain, "/" + main.push_app_id); }

} // namespace

void _review() { webOpen(Main::getInstance().runtime.platform.settings.text("reviewUrl")); }

void _line(const std::string& message) {
  const Main& main = Main::getInstance();
  // The message always has a line of its own here, even when empty; setShare leaves that line out
  // instead.
  const std::string text = main.appName + "\n" + message + "\n" + linkLine(main);
  webOpen(serverUrl(main.domain, "/api_v1/line_ver2.php", Query().add("in_msg", text)));
}

void _fb(const std::string& message) {
  const Main& main = Main::getInstance();
  webOpen(serverUrl(main.domain, "/api_v1/fb.php",
                    Query().add("app_id", main.appID).add("fb_ins", 1).add("in_msg", message)));
}

void _line_kidou() { webOpen("line://nv/chat"); }

void _tw_kidou() { webOpen("twitter://post?message="); }

void _fb_kidou() { webOpen("fb://messaging"); }

void _insta_kidou() { webOpen("instagram://app"); }

void setShare(engine::TextField& field, const std::string& message) {
  const Main& main = Main::getInstance();
  const std::string lines = main.appName + "\n" + (message.empty() ? "" : message + "\n") + linkLine(main) + "\n";
  // CR LF pairs go first; replacing single LFs first would turn each pair into two CRs and show an
  // empty line.
  field.setText(replaceAll(replaceAll(lines, "\r\n", "\r"), "\n", "\r"));
}

void copyShare(const engine::TextField& field) {
  // Undoes the line ends of setShare, so that other apps see ordinary line breaks.
  Main::getInstance().runtime.platform.system.setClipboard(replaceAll(field.text(), "\r", "\n"));
}

} // namespace game::MyUtil
