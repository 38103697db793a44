/*
 * Runs HTTP requests side by side on one curl multi handle, without threads of its own. Each
 * Transfer owns an easy handle and lists itself in waiting_; poll drives curl, lets finish store
 * the answers, and only then calls handlers. Destroying a request abandons it, so its handler is
 * not called afterwards.
 */
#include "desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace desktop {
namespace {

/// The server's answers are a few lines; one that never ends must not fill the memory.
constexpr size_t longestAnswer = 1 << 20;
// With a sixth redirect the transfer fails, and the handler gets an error.
constexpr long mostRedirects = 5;

} // namespace

class CurlHttp::Session {
public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

class CurlHttp::Transfer : public Request {
public:
  Transfer(CurlHttp& owner, const std::string& url, Handler handler)
      : handler(std::move(handler)), owner_(owner), easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request would wait for its name look-up to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // Lets poll find the Transfer again from curl's message. curl holds this address, so the
    // object must stay where it was made.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // A transfer that cannot start gets its answer here, but the handler still hears of it from
    // poll and not from inside get.
    if (curl_multi_add_handle(owner_.session_->multi, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    owner_.waiting_.push_back(this);
  }

  ~Transfer() override {
    // Does nothing if poll has already taken the request off the list.
    std::erase(owner_.waiting_, this);
    // An easy handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(owner_.session_->multi, easy_);
    curl_easy_cleanup(easy_);
  }

  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // A 404 is a success to curl, so it arrives with its status and body. Only a failed transfer
    // sets the error, and it loses whatever part of the body had come.
    answer = result == CURLE_OK ? platform::HttpAnswer{int(status), std::move(body_)}
                                : platform::HttpAnswer{.error = curl_easy_strerror(result)};
  }

  Handler handler;
  std::optional<platform::HttpAnswer> answer;

private:
  static size_t receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body_;
    // Returning less than count makes curl break off the transfer. With 1,048,000 bytes held, 576
    // more still fit, but 577 do not.
    if (body.size() + count > longestAnswer) return 0;
    body.append(bytes, count);
    return count;
  }

  CurlHttp& owner_;
  CURL* easy_;
  std::string body_;
};

CurlHttp::CurlHttp() = default;

// Defined here because Session is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
CurlHttp::~CurlHttp() = default;

std::unique_ptr<platform::Http::Request> CurlHttp::get(const std::string& url, Handler handler) {
  if (!session_) session_ = std::make_unique<Session>();
  return std::make_unique<Transfer>(*this, url, std::move(handler));
}

void CurlHttp::poll() {
  // Also keeps session_ from being used while null, since a listed request means that it has been
  // made.
  if (!busy()) return;
  int count = 0;
  curl_multi_perform(session_->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi, &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->finish(message->data.result);
  }

  // A handler may drop or start any request, so the list is searched afresh each time.
  const auto nextAnswered = [&] {
    return std::ranges::find_if(waiting_, [](auto* t) { return t->answer.has_value(); });
  };
  for (auto next = nextAnswered(); next != waiting_.end(); next = nextAnswered()) {
    const Handler handler = std::move((*next)->handler);
    const platform::HttpAnswer answer = std::move(*(*next)->answer);
    // Off the list before the call: the moved-from answer still has a value and would be found
    // again, and the handler may destroy the request. That is why handler and answer are locals.
    waiting_.erase(next);
    handler(answer);
  }
}

} // namespace desktop
