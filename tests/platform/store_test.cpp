/*
 * Opens and closes runtimes on one save file and checks what the next runtime reads back, after
 * clean exits, kills, damage and failed writes. Prefs calls go to the runtime that is alive, and a
 * second one on the same save is refused, so each test ends one runtime's scope before it opens
 * the next.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/fixtures.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
 protected:
  LogRecord log;
  TempDir folder;
  const RuntimeOptions options{.saveDirectory = folder.Path()};
  const fs::path save = folder.Path() / "save.db";
};

TEST_F(StoreTest, KeysKeepTheirTypeAcrossRunsInAFileForTheOwnerOnly) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The quote and the statement text must come back as mere data.
  const std::string awkward("it's \0 text'); DROP TABLE prefs;--", 34);
  {
    Runtime runtime(options);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 3);
    Prefs::SetString(awkward, awkward);
    runtime.Frame();
    Prefs::SetInt("int", 99);  // Its frame never ends.
  }
  const Runtime runtime(options);
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 3);
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  // A value of another type counts as absent, so the default is returned and not a converted 3.
  EXPECT_EQ(Prefs::GetInt("float", 5), 5);
  EXPECT_EQ(Prefs::GetString("int"), "");
  EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoreTest, AKillAtAnyMomentKeepsEachFrameWholeAndASecondCopyIsRefused) {
  constexpr int kKeys = 20;
  Rng rng(3);
  for (int round = 0; round < 25; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      Runtime runtime(options);
      close(ready[1]);
      while (true) {
        for (int key = 0; key < kKeys; ++key) {
          // Every key grows by one in each frame, so keys that differ after a kill would reveal a
          // frame that was only partly saved.
          Prefs::AddInt(std::to_string(key));
        }
        runtime.Frame();
      }
    }
    // The parent must close its own copy of the write end, or the read below would never see the
    // end of the pipe.
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 0);  // Returns when the child has the save open.
    close(ready[0]);
    EXPECT_THROW(Runtime second(options), std::runtime_error);
    usleep(rng.Int(0, 20000));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it no longer holds the save when the parent
    // opens it.
    waitpid(child, nullptr, 0);

    const Runtime runtime(options);
    for (int key = 1; key < kKeys; ++key) {
      ASSERT_EQ(Prefs::GetInt(std::to_string(key)), Prefs::GetInt("0"));
    }
  }
  const Runtime runtime(options);
  // Guards against an empty success: the keys would also be equal if no frame had ever been saved.
  EXPECT_GT(Prefs::GetInt("0"), 0);
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(StoreTest, DamagedSavesAreKeptSideBySideAndANewOneBegins) {
  for (const std::string junk : {"the first junk", "the second junk"}) {
    // The temporary stream is closed at the end of the statement, before the runtime opens the
    // file. In the second round it overwrites the good save made by the first.
    std::ofstream(save) << junk << std::string(2000, '!');
    Runtime runtime(options);
    EXPECT_FALSE(Prefs::HasKey("key"));
    Prefs::SetInt("key", 1);
    runtime.Frame();
  }
  std::string kept;
  std::getline(std::ifstream(folder.Path() / "save.db.damaged"), kept, '!');
  EXPECT_EQ(kept, "the first junk");
  EXPECT_TRUE(fs::exists(folder.Path() / "save.db.damaged.2"));
  EXPECT_EQ(log.warnings.size(), 2u);
  const Runtime runtime(options);
  EXPECT_EQ(Prefs::GetInt("key"), 1);
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndNothingIsLost) {
  {
    Runtime runtime(options);
    Prefs::SetInt("before", 1);
    runtime.Frame();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, since an unprivileged process could not raise the hard one again.
    const rlimit full{1, usual.rlim_max};
    // The default action of this signal would end the process; ignored, the write fails with an
    // error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("during", 2);
    for (int frame = 0; frame < 200; ++frame) {
      runtime.Frame();
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    // Frames with room to write again, in which the held-back value can reach the disk.
    for (int frame = 0; frame < 100; ++frame) {
      runtime.Frame();
    }
  }
  EXPECT_EQ(log.warnings.size(), 1u);
  const Runtime runtime(options);
  EXPECT_EQ(Prefs::GetInt("before"), 1);
  EXPECT_EQ(Prefs::GetInt("during"), 2);
}

}  // namespace
}  // namespace test
