// Kills the game before each system call that could change a file, in turn, and demands all or nothing.
#include "engine/Files.h"
#include "support/Installation.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;

bool isAboutToChangeFiles(pid_t child) {
  static const std::set<std::uint64_t> harmless{SYS_read,  SYS_pread64, SYS_lseek,  SYS_fstat,   SYS_newfstatat,
                                                SYS_fcntl, SYS_close,   SYS_getpid, SYS_geteuid, SYS_futex,
                                                SYS_brk,   SYS_mmap,    SYS_munmap, SYS_madvise, SYS_mprotect};
  __ptrace_syscall_info call{};
  ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call);
  if (call.op != PTRACE_SYSCALL_INFO_ENTRY) return false;
  return call.entry.nr == SYS_openat ? call.entry.args[2] & (O_CREAT | O_TRUNC) : !harmless.contains(call.entry.nr);
}

/// Runs `prepare` and then `work` in a child process, which is allowed so many calls of `work`. True if it was killed.
bool killAfter(int calls, const std::function<void()>& prepare, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    [&]() noexcept {
      prepare();
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
      raise(SIGSTOP);
      work();
    }();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ptrace(PTRACE_SETOPTIONS, child, nullptr, long(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  while (WIFSTOPPED(status)) {
    if (isAboutToChangeFiles(child) && calls-- == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return true;
    }
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
  }
  EXPECT_EQ(status, 0) << "the child failed, or may not be traced here";
  return false;
}

class KilledProcess : public Installation {
protected:
  ~KilledProcess() override { munmap(flushed, sizeof *flushed); }

  /// Every round starts from the files as they are now; `check` sees the game restarted after the kill.
  void atEveryMoment(const std::function<void()>& prepare, const std::function<void()>& work,
                     const std::function<void()>& check) {
    quit();
    const drive::TemporaryDirectory before;
    fs::copy(folder.path(), before.path(), fs::copy_options::recursive);
    int calls = 0;
    for (bool killed = true; killed && !HasFailure(); ++calls) {
      SCOPED_TRACE("killed after " + std::to_string(calls) + " calls");
      fs::remove_all(folder.path());
      fs::copy(before.path(), folder.path(), fs::copy_options::recursive);
      *flushed = 0;
      killed = killAfter(calls, prepare, work);
      start();
      EXPECT_EQ(panelText(), "");
      check();
      quit();
      // Opening runs the integrity check.
      for (const auto& file : {userFile, backupFile}) EXPECT_NO_THROW(Connection(file, Connection::Mode::ReadOnly));
    }
    EXPECT_GT(calls, 3);
    RecordProperty("kills", calls - 1);
  }

  /// One flush of several rows, one of them longer than a page.
  void saveRound(int round) {
    so().data["round"] = round;
    so().data["filler"] = std::string(3000 * round, 'x');
    so().integers(SaveKey::rewardVec)->at(1) = round;
    so().flush();
    *flushed = round;
  }

  /// The child's last completed flush, in memory that it shares with the test.
  int* const flushed =
      static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KilledProcess, WhileFlushingOrBackingUpKeepsTheLastCompletedFlush) {
  start().backupEXE();
  const auto work = [&] {
    saveRound(1);
    so().backupEXE();
    saveRound(2);
  };
  atEveryMoment([&] { start(); }, work,
                [&] {
                  const int round = so().integer("round");
                  EXPECT_THAT(round, testing::AnyOf(*flushed, *flushed + 1));
                  EXPECT_EQ(so().integers(SaveKey::rewardVec)->at(1), round);
                  EXPECT_TRUE(round == 0 || so().value("filler").toText() == std::string(3000 * round, 'x'));
                  EXPECT_TRUE(Connection(backupFile, Connection::Mode::ReadOnly).holdsRows("etc_data_ruk"));
                });
}

TEST_F(KilledProcess, DuringTheFirstStartLeavesAGameThatStarts) {
  atEveryMoment([] {}, [&] { start(); },
                [&] { EXPECT_EQ(so().integers(SaveKey::stageSelectSaveDataVec)->at(1), STAGE_STATE_NEW); });
}

TEST_F(KilledProcess, DuringARecoveryStillRecovers) {
  start();
  saveRound(1);
  so().backupEXE();
  const auto damage = [&] {
    engine::writeFile(userFile, "not a database at all");
    fs::last_write_time(userFile, fs::last_write_time(backupFile));
  };
  atEveryMoment(
      damage, [&] { start(); }, [&] { EXPECT_EQ(so().integer("round"), 1); });
}

} // namespace
} // namespace game
