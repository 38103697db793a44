/*
 * Checks lookup by dotted path, the fallback values and the wording of errors in Settings, with
 * JSON given as text. Errors must name the file or key, yet never repeat a configured value.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>

using platform::Settings;
using testing::AllOf, testing::HasSubstr, testing::Not, testing::ThrowsMessage;

TEST(Settings, ReadsNestedKeysAndFallsBack) {
  const auto settings = Settings::parse(R"({"domain": "a.test", "appID": 5, "adverts": {"banner": true}, "x": null})");
  EXPECT_EQ(settings.text("domain"), "a.test");
  EXPECT_EQ(settings.integer("appID", 127), 5);
  EXPECT_TRUE(settings.flag("adverts.banner"));
  EXPECT_EQ(settings.integer("x", 127), 127);
}

TEST(Settings, MistakesNameTheKeyButNeverTheValue) {
  const auto safelyNames = [](const char* what) {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(what), Not(HasSubstr("hunter2"))));
  };
  // The text ends inside the string, so parsing itself throws; the next two parse and throw only
  // when read.
  EXPECT_THAT([] { Settings::parse(R"({"secret": "hunter2)", "my.json"); }, safelyNames("my.json"));
  EXPECT_THAT([] { Settings::parse(R"({"appID": "hunter2"})").integer("appID"); }, safelyNames("appID"));
  // Well-formed JSON, but beyond a 32-bit int.
  EXPECT_THAT([] { Settings::parse(R"({"appID": 99999999999})").integer("appID"); }, safelyNames("appID"));
}
