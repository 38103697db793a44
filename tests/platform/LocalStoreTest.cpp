/*
 * Exercises LocalStore on a temporary folder by opening the same name again and reading back what
 * an earlier instance left on disk. Every test gets its own fixture, so stores share a file only
 * within one test. Damage and write failures are staged at the very path the store uses.
 */
#include "platform/LocalStore.h"

#include "drive/TestDevice.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class LocalStoreTest : public testing::Test {
protected:
  LocalStore open(const std::string& name = "tips") { return {storage, name}; }

  // Must stay declared first: the next two members are initialised from its path.
  drive::TemporaryDirectory folder;
  drive::TestStorage storage{folder.path()};
  const std::filesystem::path file = folder.path() / "tips.store.json";
};

TEST_F(LocalStoreTest, IsWrittenByAFlushOrAtItsEnd) {
  {
    LocalStore store = open();
    store.set("tip", 3);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().integer("tip"), 3);
    // Not flushed, so the end of the block has to write it.
    store.set("links", LocalStore::Texts{"広告", "\xff"});
  }
  EXPECT_EQ(open().texts("links"), (LocalStore::Texts{"広告", "\uFFFD"}));
  EXPECT_EQ(open().integer("links"), std::nullopt);
  EXPECT_EQ(open("other").integer("tip"), std::nullopt);
  EXPECT_THROW(open("../tips"), std::invalid_argument);
}

TEST_F(LocalStoreTest, DamageReadsAsEmptyAndIsWrittenOver) {
  for (const char* damaged : {"", "{\"tip\": 3", "[3]", "\xff\xfe", "{\"tip\": [1, \"a\"]}"}) {
    engine::writeFile(file, damaged);
    EXPECT_FALSE(open().integer("tip") || open().texts("tip")) << damaged;
    open().set("tip", 4);
    EXPECT_EQ(open().integer("tip"), 4);
  }
}

TEST_F(LocalStoreTest, AFailedWriteIsReportedAndTriedAgain) {
  // A directory in the file's place makes the write fail. The second flush follows no new set, so
  // the value must have stayed pending.
  std::filesystem::create_directory(file);
  LocalStore store = open();
  store.set("tip", 5);
  EXPECT_FALSE(store.flush());
  std::filesystem::remove(file);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(open().integer("tip"), 5);
}

} // namespace
} // namespace platform
