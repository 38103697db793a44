#pragma once

#include "platform/WebView.h"

#include <memory>

namespace game {

class Main;

/// A page of the maker's server in a web view, whose links open in the system's browser.
class AdvertPage {
public:
  using Area = platform::WebView::Area;
  enum class Page { Loaded = 0, Failed = 1, Blank = 99 };

  AdvertPage(const AdvertPage&) = delete;
  virtual ~AdvertPage() { _deleteWebView(); }

  bool is_conmplete() const { return ngFlg == Page::Loaded && compFlg; }
  bool is_start() const { return is_conmplete() && StartFlg; }
  void _deleteWebView();

  const std::string adUrl;
  std::string adUrl_ram; ///< as last loaded, with its random tail
  Page ngFlg = Page::Blank;
  bool compFlg = false;
  bool StartFlg = false;
  std::shared_ptr<platform::WebView> webView; ///< none once disposed, or on a device that has none

protected:
  AdvertPage(Main& main, std::string url) : adUrl(std::move(url)), main(main) {}

  void makeView(const Area& area, bool onDisplay);
  void placeView(const Area& area);
  /// False when the load cannot start.
  bool loadPage();
  /// Whether the title is that of an error page, looking from this byte on.
  bool showsErrorPage(size_t from) const;

  virtual void onLoaded() = 0;
  virtual void onError() = 0;
  /// Whether the link is the page's own business rather than a tap on the advert.
  virtual bool staysInView(const std::string& url) const = 0;
  virtual void onLinkOpened() {}

  Main& main;

private:
  bool mayGoTo(const std::string& url);
};

} // namespace game
