#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/shutdown.h"
#include "engine/storage/files.h"
#include "framework/main_thread_queue.h"
#include "framework/storage/file_util.h"
#include "framework/storage/player_prefs_util.h"
#include "framework/storage/serialization.h"
#include "framework/time/date_util.h"
#include "support/temp_folder.h"

namespace BaseFramework {
namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using testing::ElementsAre;

TEST(DateUtil, ReadsStoredTimesOrElseTheDefault) {
  const std::pair<const char*, DateTime> readable[] = {{"2024-01-05 07:08:09", {2024, 1, 5, 7, 8, 9}},
                                                       {"2024-01-05", {2024, 1, 5}},
                                                       {"2024/1/5 7:8", {2024, 1, 5, 7, 8}},
                                                       {"202401051", {2024, 1, 5}},
                                                       {"2024010510203", {2024, 1, 5, 10, 20}}};
  for (const auto& [text, time] : readable) EXPECT_EQ(DateUtil::GetDateTime(text), time) << text;
  for (const char* text : {"", "2024-01", "2024-1-5 10:20:30", "2024-1-5 25", "2024-1-5 1:61", "2024-2-30",
                           "20240105102030123", "2024-00001-5", "999999999999999999-1-1"}) {
    EXPECT_EQ(DateUtil::GetDateTime(text), DateUtil::defaultDateTime) << text;
  }
  EXPECT_THAT(*DateUtil::getTimeInfoFromString("20240105102030123"),
              ElementsAre(2024, 1, 5, 10, 20, 30, 123));
  EXPECT_EQ(DateUtil::GetTimeSpanString(DateUtil::GetTimeSpan("26:61:5:x")), "03:01:05");
  EXPECT_EQ(DateUtil::GetTimeSpan("1:x:5"), engine::TimeSpan());
}

TEST(PlayerPrefsUtil, KeepsEmptyTextsAndSkipsBadNumbers) {
  PlayerPrefsUtil::SetStrings("list", {"", "1", " 2", "x"});
  EXPECT_THAT(PlayerPrefsUtil::GetStrings("list"), ElementsAre("", "1", " 2", "x"));
  EXPECT_THAT(PlayerPrefsUtil::GetInts("list"), ElementsAre(1, 2));
  PlayerPrefsUtil::SetStrings("list", std::vector<int>());
  EXPECT_THAT(PlayerPrefsUtil::GetStrings("list"), ElementsAre());
  engine::RunShutdownActions();
}

TEST(Serialization, MakesFoldersAndReportsMissingOrDamagedFiles) {
  const TempFolder folder;
  const nlohmann::json week = {{"days", {1, 0, 1}}};
  Serialization::SerializeToFile(week, folder / "a/b/week");
  EXPECT_EQ(Serialization::DeserializeFromFile(folder / "a/b/week"), week);
  EXPECT_THROW(Serialization::DeserializeFromFile(folder / "none"), engine::StorageError);
  EXPECT_THROW(Serialization::DeserializeFromFile(folder.Write("cut", "{\"da")), engine::StorageError);
}

TEST(FileUtil, CopiesATreeWhosePathsRepeatTheSourceAndReportsOnTheMainThread) {
  const TempFolder folder;
  const fs::path repeated = (folder / "from").relative_path() / "file";
  folder.Write("from" / repeated, std::string(40'000, 'x'));
  folder.Write("from/empty", "");
  std::vector<float> heard;
  engine::Referable owner;
  FileUtil::DoCopyDirectoryAsync(folder / "from", folder / "to",
                                 {&owner, [&](float part) { heard.push_back(part); }},
                                 {&owner, [&] { heard.push_back(-1); }})
      .get();
  EXPECT_THAT(heard, ElementsAre());
  MainThreadQueue::Drain();
  EXPECT_THAT(heard, ElementsAre(0.5f, 1, -1));
  EXPECT_EQ(engine::Files::Read(folder / "to" / repeated), std::string(40'000, 'x'));
  engine::RunShutdownActions();
}

TEST(FileUtil, DeletingATreeDoesNotFollowLinks) {
  const TempFolder folder;
  const fs::path kept = folder.Write("outside/kept", "");
  fs::permissions(folder.Write("tree/deep/locked", ""), fs::perms::owner_read);
  fs::create_directory_symlink(folder / "outside", folder / "tree/link");
  fs::create_directory_symlink(folder / "outside", folder / "link");
  for (const char* name : {"tree", "link/", "missing"}) FileUtil::DeleteDirectory(folder / name);
  EXPECT_FALSE(fs::exists(folder / "tree"));
  EXPECT_TRUE(fs::exists(kept));
}

TEST(FileUtil, ALeadingSeparatorSeparatesNothing) {
  EXPECT_EQ(FileUtil::GetShortName("/c.txt"), "/c.txt");
  EXPECT_EQ(FileUtil::GetShortNameNoSuffix("a/b/c.txt"), "c");
  EXPECT_EQ(FileUtil::GetShortNameNoSuffix("a/.hidden"), ".hidden");
  EXPECT_EQ(FileUtil::GetSuffix("readme"), "readme");
}

}  // namespace
}  // namespace BaseFramework
