/*
 * Tests that a player's save survives damaged files, a full disk and a jumping clock. SetUp plays
 * a save into one folder, and the tests spoil or play on in a copy of it. Sessions run in child
 * processes, some of which end in a kill, so what the player held is passed back through shared
 * memory. A later session then reads its holdings, and Covers compares them with what the player
 * must still have.
 */
#include <algorithm>
#include <csignal>

#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "playtest/player.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "whole/holdings.h"
#include "whole/launch.h"

namespace {

namespace fs = std::filesystem;
using namespace playtest;

/// Far enough to need a downloaded story, and about to earn one of its chips.
constexpr int kFirstLevel = 70, kLevelsPlayed = 6;
constexpr double kDaySeconds = 86'400;

/// A data folder that has seen purchases, quests, downloads and a second day, and a copy of it to spoil.
class UsedSave : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Launch(OptionsFor(used, kFirstLevel), [&](Session& session) {
      BuyBundle(session);
      PlayLevels(session, kLevelsPlayed / 2);
    }));
    // The later sessions use this clock too, so they start after the save was made and never
    // before it.
    options.game.now = options.game.now->AddSeconds(kDaySeconds);
    SessionOptions nextDay = options;
    nextDay.game.data = used;
    // It ends in a kill, which leaves the preferences' log behind.
    ASSERT_TRUE(Launch(nextDay, [&](Session& session) {
      *beforeLog = Holdings::Read();
      // Played after beforeLog was read, so what these levels add is in held but not in beforeLog.
      PlayLevels(session, kLevelsPlayed / 2);
      ReachLevel(session);
      *held = Holdings::Read();
      std::raise(SIGKILL);
    }));
    options.game.now = options.game.now->AddHours(1);
    RenewCopy();
  }

  void RenewCopy() {
    // The old copy has to go first, since a recursive copy without an overwrite option fails on
    // files that exist.
    fs::remove_all(copy);
    fs::copy(used, copy, fs::copy_options::recursive);
  }

  const TempFolder folder;
  const fs::path used = folder / "used", copy = folder / "copy";
  SessionOptions options = OptionsFor(copy);
  // Written inside the child and read by the test, which an ordinary member would not allow: the
  // child would change its own copy.
  const std::shared_ptr<Holdings> held = MakeSharedWithChildren<Holdings>();
  const std::shared_ptr<Holdings> beforeLog = MakeSharedWithChildren<Holdings>();
};

struct Damage {
  const char* name;
  void (*apply)(std::string& bytes);
};

// Seeds the noise with the file's length, so a file gets the same bytes in each run. A file under
// 64 bytes grows to 64, so even an empty one is really filled.
void FillWithNoise(std::string& bytes) {
  engine::RandomGenerator noise(bytes.size());
  bytes.resize(std::max<std::size_t>(bytes.size(), 64));
  std::ranges::generate(bytes, [&] { return static_cast<char>(noise.Next()); });
}

const Damage kDamages[] = {{"Emptied", [](std::string& bytes) { bytes.clear(); }},
                           {"CutShort", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
                           {"FilledWithNoise", FillWithNoise}};

// The suite takes its test names from this output, so a name must consist of letters, digits or
// underscores.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

/// One of the many downloads that this player is yet to open.
bool IsPackForLater(const std::string& name) {
  // Skips story files except those with _006_ in their name, and dc_ files except those with _03_,
  // so the packs this player uses are still damaged.
  if (name.starts_with("storydetail/")) return name.find("_006_") == name.npos;
  return name.starts_with("dc/dc_") && name.find("_03_") == name.npos;
}

/// From a level to the screens that read the other files.
void LookAround(Session& session) {
  Do(session, {"wait 1", "back", "until button home", "wait 1", "tap home", "until scene Loading", "wait 2",
               "until button quests", "tap quests", "wait 1", "back", "until button challenge", "wait 1",
               "tap challenge", "wait 3"});
}

class DamagedFile : public UsedSave, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, CostsNoMoreThanItHeld) {
  int files = 0;
  // Walks the untouched folder and renews the copy for each file, so one file is damaged at a
  // time.
  for (const auto& entry : fs::recursive_directory_iterator(used)) {
    const fs::path name = entry.path().lexically_relative(used);
    if (!entry.is_regular_file() || IsPackForLater(name)) continue;
    std::string bytes = *engine::Files::Read(entry);
    GetParam().apply(bytes);
    RenewCopy();
    engine::Files::Write(copy / name, bytes);

    // Losing the main database may cost everything, losing its log only what came after beforeLog,
    // and losing another file nothing at all.
    const Holdings safe = name == "prefs.db" ? Holdings() : name == "prefs.db-wal" ? *beforeLog : *held;
    EXPECT_TRUE(Launch(options, [&](Session& session) {
      PlayLevels(session, 1);
      ReachLevel(session);
      // Skipped when nothing has to survive, as the player may then be starting over.
      if (safe.levels > 0) LookAround(session);
      EXPECT_PRED2(std::mem_fn(&Holdings::Covers), Holdings::Read(), safe);
    })) << name;
    ++files;
  }
  // Keeps the test from passing because the walk found next to nothing to damage.
  EXPECT_GT(files, 10);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

TEST_F(UsedSave, PlaysOnAFullDiskAndCatchesUpOnceThereIsRoom) {
  // The copy is not renewed between the rounds, so the order counts: the round without room must
  // store no level, or the second would not end at exactly 2 above held.
  for (const bool roomIsMade : {false, true}) {
    SCOPED_TRACE(roomIsMade);
    EXPECT_TRUE(InChild([&] {
      // The limit is set before the session opens its files and holds for the whole process, which
      // is why this runs in a child.
      std::optional<FullDisk> full(0);
      Session session(options);
      PlayLevels(session, 2);
      if (roomIsMade) full.reset();
      Do(session, {"wait 2"});
      std::raise(SIGKILL);
    }));
    EXPECT_TRUE(Launch(options, [&](Session& session) {
      EXPECT_EQ(Holdings::Read().levels, held->levels + (roomIsMade ? 2 : 0));
      ReachLevel(session);
      EXPECT_PRED2(std::mem_fn(&Holdings::Covers), Holdings::Read(), *held);
    }));
  }
}

TEST_F(UsedSave, OutlastsAClockThatJumpsBothWays) {
  // Raises held after each check, so whatever is earned under one clock must survive the next
  // jump.
  const auto playOn = [&](Session& session) {
    PlayLevels(session, 1);
    EXPECT_PRED2(std::mem_fn(&Holdings::Covers), Holdings::Read(), *held);
    *held = Holdings::Read();
  };
  for (const double days : {-0.1, -1.0, 2.0, 31.0, -400.0, 10'000.0, -10'000.0}) {
    SCOPED_TRACE(days);
    // Days become seconds, so -0.1 gives a jump of -8640.
    const std::string jump = "clock " + std::to_string(days * kDaySeconds);
    EXPECT_TRUE(Launch(options, [&](Session& session) {
      Do(session, {"wait 1", jump});
      playOn(session);
      // Takes the jump back while the game is paused, so it resumes at about the time it started
      // from.
      Do(session, {"pause", "clock " + std::to_string(-days * kDaySeconds), "resume"});
      playOn(session);
    }));
    // Now the whole session runs at the shifted time, on the same copy, and the next round goes
    // back to the usual clock.
    SessionOptions meanwhile = options;
    meanwhile.game.now = options.game.now->AddSeconds(days * kDaySeconds);
    EXPECT_TRUE(Launch(meanwhile, playOn));
  }
}

}  // namespace
