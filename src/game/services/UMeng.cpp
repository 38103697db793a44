/*
 * Turns each method into a named call on the extension context, with the arguments in the order
 * given. Methods that need an answer use `text` or `ask` instead of `call`. Status reports are
 * routed to the callback bound in the constructor.
 */
#include "game/services/UMeng.h"

namespace game {

using namespace UMFunctions;

// The bound callback holds this object's address, so the object must not move or die while the
// context may still report.
UMeng::UMeng(platform::Platform& platform)
    : extContext(platform, EXTENSION_ID, "UMeng", std::bind_front(&UMeng::nativeCallBack, this)) {}

void UMeng::eventWithLabel(Text eventName, Text label) { extContext.call(UM_EVENT_WITH_LABEL, {eventName, label}); }

std::string UMeng::stringParams(Text key) { return extContext.text(UM_ONLINE_STRING, {key}); }

void UMeng::shareImangeText(Text imageName, Text shareText) {
  extContext.call(UM_SHARE_WITH_IMAGE_TEXT, {imageName, shareText});
}

void UMeng::startWithConfigure(Text appKey, Text weixinAppKey, Text weixinAppSecret, Text qqAppId, Text facebookAppKey,
                               Text twitterAppKey, Text twitterAppSecret) {
  // The values are told apart by position alone, so their order must not change.
  extContext.call(UM_START_WITH_APPKEY,
                  {appKey, weixinAppKey, weixinAppSecret, qqAppId, facebookAppKey, twitterAppKey, twitterAppSecret});
}

void UMeng::eventWithAttributes(Text eventName, Text jsonAttributes) {
  extContext.call(UM_EVENT_WITH_ATTRIBUTES, {eventName, jsonAttributes});
}

void UMeng::shareWebUrl(Text title, Text desc, Text url, Text thumImage) {
  extContext.call(UM_SHARE_WITH_WEB_URL, {title, desc, url, thumImage});
}

bool UMeng::boolParams(Text key) { return extContext.ask(UM_ONLINE_BOOL, {key}); }

bool UMeng::isIpad() { return extContext.ask(UM_IS_IPAD); }

} // namespace game
