/*
 * Follows exceptions from the place where they are thrown to the stored crash record. The fixture
 * installs the reporter, after which a component, a background thread or a dying process throws,
 * and the log named "crashes" is read back. The remaining tests need no game: they feed message,
 * symbol and stack texts straight to the parsers that fill such a record.
 */
#include <nlohmann/json.hpp>

#include "core/records/player_data.h"
#include "engine/base/type_name.h"
#include "hosted/hosted_test.h"
#include "services/crash/crash_data_reporter.h"
#include "services/crash/firebase_crashlytics_util.h"
#include "services/crash/native_crashlytics.h"

using namespace GameSDK::Crashlytics;
using namespace testing;
using GameSDK::Firebase::FirebaseCrashlyticsUtil;

/// Outside an unnamed namespace, so that its frames have names.
struct Stumbler : engine::Behaviour {
  void Update() override {
    // The counter rises before the throw, so only the first call fails. At 60 frames a second, one
    // second must still give 60 updates, the failed one included.
    if (++updates == 1) throw std::out_of_range("no tile: 7");
  }

  int updates = 0;
};

namespace {

class CrashTest : public HostedTest {
 protected:
  CrashTest() { FirebaseCrashlyticsUtil::Init(&CrashDataReporter::OnCrash); }
};

TEST_F(CrashTest, AnExceptionInAComponentIsRecordedWithItsKeysAndTheGameGoesOn) {
  PlayerData::levelInfo().unlockIndex = 41;
  const auto& stumbler = engine::Object::Create("stumbler").AddComponent<Stumbler>();
  engine::Console::Warning("only a warning");
  Advance(1);

  EXPECT_EQ(stumbler.updates, 60);
  ASSERT_THAT(Logged("crashes"), SizeIs(1));
  const auto report = nlohmann::json::parse(Logged("crashes").front());
  EXPECT_EQ(report["message"], "no tile: 7");
  EXPECT_EQ(report["keys"]["level_index"], "41");
  EXPECT_EQ(report["keys"]["unlock_stroy_index"], "0");
  EXPECT_THAT(report["frames"][0], MatchesRegex(R"(Stumbler\.Update\(services_tests:[0-9]+\))"));
  EXPECT_THAT(report["frames"].dump(), HasSubstr("engine.World.Simulate("));
}

TEST_F(CrashTest, AnErrorOfAnotherThreadIsRecordedOnTheMainOneAndAFailingHandlerDoesNotRecur) {
  NativeCrashlytics::onPostException.Add([](const CrashlyticsException&) {
    EXPECT_TRUE(engine::IsMainThread());
    throw std::logic_error("in the handler");
  });
  // The exception leaves a background thread while the handler above throws on the main one. One
  // record must result, despite a message of three million characters.
  engine::RunInBackground([] { throw std::runtime_error(std::string(3'000'000, 'x')); });
  Advance();
  EXPECT_THAT(Logged("crashes"), ElementsAre(HasSubstr("xxx")));
}

TEST_F(CrashTest, AnExceptionThatEndsTheProcessIsRecorded) {
  Restart({.offline = true});
  FirebaseCrashlyticsUtil::Init({});
  const auto fail = [] { throw std::runtime_error("the end"); };
  // The exception leaves the thread's function and terminates the process. That happens in the
  // child process of the death test, so the parent finds the record only if it was written out
  // before the end.
  EXPECT_DEATH(std::thread(fail).join(), "");
  EXPECT_THAT(Logged("crashes"), ElementsAre(HasSubstr("the end")));
}

TEST(CrashRecords, ANameIsOneWordBeforeAColon) {
  using NativeCrashlytics::GetMessageParts;
  EXPECT_THAT(GetMessageParts(" A : B:C "), Pair("A", "B:C"));
  // The text before the first colon counts as a name only when it is a single word. Three words
  // stand there, so the whole message is kept under the default name.
  EXPECT_THAT(GetMessageParts("Failed to load: x"), Pair("Exception", "Failed to load: x"));
  EXPECT_THAT(GetMessageParts("plain"), Pair("Exception", "plain"));
}

TEST(CrashRecords, SymbolsBecomeOneDottedWord) {
  for (const auto& [symbol, name] : {std::pair{"_ZNK6engine6Object4FindEi", "engine.Object.Find"},
                                     {"_ZN6engine7GuardedIRKSt8functionIFvvEEEEbOT_", "engine.Guarded"},
                                     {"_ZNKSt8functionIFvvEEclEv", "std.function.operator"},
                                     {"_ZN12_GLOBAL__N_13FooltEi", "Foo.operator"},
                                     {"_ZN6engine6Object4pathB5cxx11Ev", "engine.Object.path"},
                                     {"St12out_of_range", "std.out_of_range"}}) {
    EXPECT_EQ(engine::DottedName(symbol), name);
  }
}

TEST(CrashRecords, StackLinesAreParsedOrDropped) {
  std::string endless;
  while (endless.size() < 1'000'000) endless += "a.b(c/";
  const std::string trace =
      "Game.Board.Check (System.String word) (at Assets/Scripts/Board.cs:42)\r\n"
      "no frame here\r"
      "Game.Board.Check () (at Board.cs:42)\n" +
      endless +
      "\n"
      "Game.Board:Check(String) (at Assets\\Board.cs:42)\n"
      "Game.Board:Check(String)\n"
      "A.B () in /<filename unknown>:9";
  EXPECT_THAT(StackTraceParser::ParseStackTraceString(trace),
              ElementsAre(FieldsAre("Game.Board", "Check", "Board.cs", "42"),
                          FieldsAre("Game.Board", "Check", "Game.Board", "0"),
                          FieldsAre("Game", "Board:Check", "Board.cs", "42"),
                          FieldsAre("Game", "Board:Check", "Game", "0"), FieldsAre("A", "B", "A", "0")));
}

}  // namespace
