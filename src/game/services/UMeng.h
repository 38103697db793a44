/*
 * Wraps an analytics extension: requests go out through `extContext` by function name, and a
 * status comes in through `nativeCallBack`, which passes its level on to the stored listeners.
 */
#pragma once

#include "game/services/ExtensionContext.h"

namespace game {

/// The analytics module's functions.
namespace UMFunctions {
// These strings are handed to the context as function names, so their spelling must stay, odd ones
// included, even if a method here is renamed.
inline constexpr char UM_START_WITH_APPKEY[] = "startWithConfigure";
inline constexpr char UM_EVENT_WITH_LABEL[] = "eventWithLabel";
inline constexpr char UM_EVENT_WITH_ATTRIBUTES[] = "eventWithAttributes";
inline constexpr char UM_SHARE_WITH_IMAGE_TEXT[] = "shareImangeText";
inline constexpr char UM_SHARE_WITH_WEB_URL[] = "shareWebUrl";
inline constexpr char UM_ONLINE_STRING[] = "stringParams";
inline constexpr char UM_ONLINE_BOOL[] = "boolParams";
inline constexpr char UM_IS_IPAD[] = "isIpad";
} // namespace UMFunctions

/// Analytics events and remote settings.
class UMeng : public FunctionTable {
public:
  static constexpr char EXTENSION_ID[] = "com.umeng.ane";
  // The values are the keys under which the listeners are stored, so a change of order changes the
  // number each listener answers to.
  enum ShareResult {
    UMengShareResultFail,
    UMengShareResultSuccess,
    UMengShareResultCancel,
    UMengShareResultShowMenuView,
  };
  using Text = const std::string&;

  explicit UMeng(platform::Platform& platform);

  void eventWithLabel(Text eventName, Text label);
  /// A remote setting; "null" when there is none.
  std::string stringParams(Text key);
  void shareImangeText(Text imageName, Text shareText);

  // The rest of the module, which the game has no use for.
  void startWithConfigure(Text appKey, Text weixinAppKey, Text weixinAppSecret, Text qqAppId, Text facebookAppKey,
                          Text twitterAppKey, Text twitterAppSecret);
  void eventWithAttributes(Text eventName, Text jsonAttributes);
  void shareWebUrl(Text title, Text desc, Text url, Text thumImage);
  bool boolParams(Text key);
  bool isIpad();
  void setShareResultFailListener(Listener f) { listeners_.set(UMengShareResultFail, std::move(f)); }
  void setShareResultSuccessListener(Listener f) { listeners_.set(UMengShareResultSuccess, std::move(f)); }
  void setShareResultCancelListener(Listener f) { listeners_.set(UMengShareResultCancel, std::move(f)); }
  void setShareResultShowMenuView(Listener f) { listeners_.set(UMengShareResultShowMenuView, std::move(f)); }

private:
  // The first text is ignored; the level alone selects the listener.
  void nativeCallBack(Text, Text level) { listeners_.dispatch(level); }

  // Declared before the context, so it is built first and destroyed last: a status that arrives
  // while the context is set up or torn down still finds its listeners.
  StatusListeners listeners_;
  ExtensionContext extContext;
};

} // namespace game
