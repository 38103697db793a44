#pragma once

#include "engine/Image.h"
#include "game/services/Web.h"

namespace game {

class Ad;
class Appjisha;
class InterAdMC;
class Main;
class Zengamen;

struct WallPictures {
  engine::ImagePtr backdrop, closeButton, title;
};

/// The ad manager's side of the maker's own adverts. They are switched off: all is built and answers, nothing shows.
class InHouseAdverts {
public:
  InHouseAdverts(const InHouseAdverts&) = delete;
  virtual ~InHouseAdverts();

  /// Whether in-house adverts may show.
  virtual bool sinsaCheck() const { return false; }

  void useJishaZengamen(double alpha = 0.6);
  void useJishaWall(engine::ImagePtr backdrop, engine::ImagePtr closeButton, engine::ImagePtr title);
  void useInterAdMC();
  void useInterMovie(std::function<void()> check, std::function<void(bool video)> start, std::function<void()> end);

  bool _is_disp_jishaZengamen() const;
  void _start_jishaZengamen() {}
  /// Drops it for good.
  void _stop_jishaZengamen();
  bool _is_disp_jishaWall() const;
  void _start_jishaWall() {}
  void _stop_jishaWall();
  bool _is_disp_interAdMC() const;
  bool _start_interAdMC() { return false; }
  void _stop_interAdMC();
  bool get_isCanShowAboutUsFlg() const { return false; }
  void save_isCanShowAboutUsFlg() {}

  // Web slots, which live as long as this does.
  Ad& addRectangle(int width = 600);
  Ad& addInFeed(int width = 420, int iconWidth = 100, const std::string& background = "FFFFFF",
                const std::string& text = "000000");
  Ad& addNativeWide(int width = 150, const std::string& background = "000000", const std::string& text = "FFFFFF");
  Ad& addIcon(int width = 100, const std::string& background = "000000");
  Ad& addFotter();
  Ad& addHeader();
  void _adChudanAll();
  void _adActiveAll();
  void _adStopAll();

  /// In Unix seconds.
  std::int64_t now() const;

  Main& main;
  const std::string domain;
  const int appID;
  const std::string appPrefix, vNo;
  const int airVer; ///< the runtime version that the application descriptor declares
  int reload_sec = 60;

  std::vector<std::unique_ptr<Ad>> adArr;
  std::shared_ptr<InterAdMC> interAdMC;
  std::shared_ptr<Zengamen> jishaZengamen;
  std::shared_ptr<Appjisha> jishaWall;
  WallPictures wallPictures;
  int checkOKFlg = 0; ///< 1 once any slot's page has loaded
  int zengamenCnt = 0;

  int useInterMovieFlg = 0;
  std::function<void()> callMovieInterFunctionCheck, callMovieInterFunctionEnd;
  std::function<void(bool video)> callMovieInterFunctionStart;

  // When the panel is due; it and the scene controller keep these.
  std::int64_t lastCMTime;
  int dispSec = 30;                         ///< least time between two showings
  int kirikaeCntNow = 0, kirikaeCntMax = 5; ///< scene switches
  int houchiFPSCntNow = 0;                  ///< frames without a touch
  int houchiFPSCntMax = 0;                  ///< 0 means never
  bool sceneChangeOn = true, chudanFukkiOn = true, houchiOn = true;

protected:
  InHouseAdverts(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo);
  void makeWayForNetworkAdvert();

private:
  std::string pageUrl(const std::string& ending, const Query& ownKeys = {}) const;
  std::string rectangleUrl(int width) const;
  Ad& addSlot(const std::string& url, int width, int height);
  Ad& addParkedSlot(const std::string& url, int width, int height);
};

} // namespace game
