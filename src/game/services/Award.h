#pragma once

#include "game/services/ExtensionContext.h"

namespace game {

/// The channel module's functions.
namespace AwardFunctions {
inline constexpr char USE_AWARD[] = "useAward";
inline constexpr char GET_AWARD[] = "getAward";
inline constexpr char GET_CHANNEL[] = "getChannel";
} // namespace AwardFunctions

/// The publisher's module, which knows the distribution channel that the game was installed from.
class Award {
public:
  static constexpr char EXTENSION_ID[] = "com.quorin.award";
  enum Result { GetAwardFail, GetAwardSuccess };
  using ResultListener = std::function<void(const std::string&)>;

  explicit Award(platform::Platform& platform);

  /// Empty when the call fails; none when the module answers something other than text.
  std::optional<std::string> getChannel();

  // The rest of the module, which the game has no use for.
  void getAward(const std::string& cCode, const std::string& appId);
  bool useAward();
  void setGetAwardFailListener(ResultListener listener) { onFail_ = std::move(listener); }
  void setgetAwardSuccessListener(ResultListener listener) { onSuccess_ = std::move(listener); }

private:
  void nativeCallBack(const std::string& code, const std::string& level);

  ResultListener onFail_, onSuccess_;
  ExtensionContext extContext;
};

} // namespace game
