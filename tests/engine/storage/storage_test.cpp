/*
 * Puts stored data through reopening, killed writers, damaged files and a full disk. An open
 * DataFolder gives Prefs and FrameFiles their place, and closing it stores what is still pending,
 * so the tests open it in nested scopes and read back afterwards. The changes made between two
 * calls of CommitFrame have to reach the disk together or not at all.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/frame_files.h"
#include "engine/storage/prefs.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes frame after frame, each setting every key to its number, and says when the first is stored.
[[noreturn]] void WriteFramesForEver(const std::filesystem::path& folder, int started) {
  const DataFolder data(folder);
  // Goes on from the last stored frame, so a new writer's first commit is already higher than what
  // earlier ones left.
  for (int first = Prefs::GetInt("first") + 1, frame = first;; ++frame) {
    Prefs::SetInt("first", frame);
    Prefs::SetString("long", std::string(9000, 'x') + std::to_string(frame));
    Prefs::SetInt("last", frame);
    Prefs::CommitFrame();
    if (frame == first) close(started);
  }
}

TEST(Prefs, OutlastReopeningAndReadAsTheNearestSoundValue) {
  const TempFolder folder;
  // The explicit length of 6 keeps the bytes from the zero on: four of text, the zero and 0xFF.
  const std::string awkward("it's\0\xFF", 6);
  {
    const DataFolder data(folder.path());
    Prefs::SetString("'; DROP TABLE prefs; --", awkward);
    Prefs::SetString("digits", "012");
    Prefs::SetFloat("huge", 1e30f);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetInt("deleted", 7);
    Prefs::CommitFrame();
    // No commit follows, so closing the folder has to store the deletion.
    Prefs::DeleteKey("deleted");
  }
  EXPECT_FALSE(Prefs::HasKey("tenth"));
  const DataFolder data(folder.path());
  EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs; --"), awkward);
  EXPECT_EQ(Prefs::GetInt("'; DROP TABLE prefs; --", 300), 300);
  EXPECT_EQ(Prefs::GetString("digits"), "012");
  EXPECT_EQ(Prefs::GetInt("digits"), 12);
  EXPECT_EQ(Prefs::GetInt("huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
  EXPECT_FALSE(Prefs::HasKey("deleted"));
}

TEST(Prefs, AKilledWriterLeavesWholeFramesOnly) {
  const TempFolder folder;
  int stored = 0;
  for (int round = 0; round < 20; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) WriteFramesForEver(folder.path(), started[1]);
    // The parent must give up its own write end, or the read below would never reach end of file.
    // It returns 0 once the writer has closed its end, after the first commit.
    close(started[1]);
    char nothing;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    // Delays of 0 to 6289 microseconds let the kill fall at different points of a frame.
    usleep(round * 331);
    kill(writer, SIGKILL);
    // Waits until the writer is gone, since its hold on the folder would make the open below fail
    // as in use.
    waitpid(writer, nullptr, 0);

    const DataFolder data(folder.path());
    ASSERT_GT(Prefs::GetInt("first"), stored);
    stored = Prefs::GetInt("first");
    ASSERT_EQ(Prefs::GetInt("last"), stored);
    ASSERT_EQ(Prefs::GetString("long").substr(9000), std::to_string(stored));
  }
}

TEST(Prefs, DamagedStoresAreSetAsideUntouched) {
  const TempFolder folder;
  {
    const DataFolder data(folder.path());
    Prefs::SetString("long", std::string(50'000, 'x'));
  }
  const std::string truncated = Files::Read(folder / "prefs.db")->substr(0, 20'000);
  // The second damaged store gets a name of its own, damaged2, instead of overwriting the first.
  for (const auto& [bytes, aside] :
       {std::pair(truncated, "prefs.db.damaged"), std::pair(std::string(300, '?'), "prefs.db.damaged2")}) {
    folder.Write("prefs.db", bytes);
    const DataFolder data(folder.path());
    EXPECT_FALSE(Prefs::HasKey("long"));
    EXPECT_EQ(Files::Read(folder / aside), bytes);
  }
}

TEST(Storage, AFullDiskLosesNothingAndIsReportedOnce) {
  const TempFolder folder;
  const std::string large(200'000, 'x');
  {
    const DataFolder data(folder.path());
    Files::Write(folder / "deep/file", "old");
    const LogCapture errors(LogType::Error);
    // Declared last and so destroyed first, which gives room again by the time data closes and
    // stores the large value.
    const FullDisk full(100'000);
    Prefs::SetString("large", large);
    for (int frame = 0; frame < 200; ++frame) Prefs::CommitFrame();
    EXPECT_EQ(errors.lines().size(), 1u);
    EXPECT_THROW(Files::Write(folder / "deep/file", large), StorageError);
  }
  const DataFolder data(folder.path());
  EXPECT_EQ(Prefs::GetString("large"), large);
  EXPECT_EQ(Files::Read(folder / "deep/file"), "old");
}

TEST(Storage, AFileThatRidesOnAFrameWaitsForRoomForBoth) {
  const TempFolder folder;
  const DataFolder data(folder.path());
  const auto runFrames = [] {
    for (int frame = 0; frame < 200; ++frame) FrameFiles::Commit();
  };
  {
    const FullDisk roomForTheFileOnly(100);
    FrameFiles::Write("claims", "one");
    runFrames();
    EXPECT_EQ(Files::Read(folder / "claims"), std::nullopt);
  }
  // A folder now stands where the file should go. FrameFiles must still answer with the new text,
  // and put the file in place once the folder is gone.
  const auto obstacle = folder.Write("claims/obstacle", "");
  runFrames();
  EXPECT_EQ(FrameFiles::Read("claims"), "one");

  std::filesystem::remove_all(obstacle.parent_path());
  runFrames();
  EXPECT_EQ(Files::Read(folder / "claims"), "one");
}

TEST(DataFolder, SaysWhenItIsInUseOrUnwritable) {
  const TempFolder folder;
  const DataFolder data(folder / "data");
  EXPECT_THAT([&] { DataFolder second(folder / "data"); }, ThrowsMessage<StorageError>(HasSubstr("in use")));
  EXPECT_THAT([&] { DataFolder below(folder.Write("file", "") / "data"); },
              ThrowsMessage<StorageError>(HasSubstr("cannot write")));
  // In std::filesystem an absolute right-hand path replaces the left one, so the leading slash has
  // to go before the two are joined.
  EXPECT_EQ(DataFolder::File("/DC/State/01"), folder / "data/DC/State/01");
}

}  // namespace
}  // namespace engine
