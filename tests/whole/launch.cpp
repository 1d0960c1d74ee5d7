/*
 * Runs a test body in a forked copy of the test program and turns the way it ended into an
 * assertion result. Launch adds a game session to that, and Do and BuyBundle drive the session,
 * reporting trouble by exceptions that InChild counts as failures.
 */
#include "whole/launch.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "playtest/driver.h"
#include "playtest/player.h"

using namespace playtest;

SessionOptions OptionsFor(const std::filesystem::path& data, int level) {
  return {{.data = data, .now = engine::DateTime::ParseExact("2027-03-10 09:00:00", "yyyy-MM-dd HH:mm:ss")},
          level};
}

testing::AssertionResult InChild(const std::function<void()>& body) {
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    // The fork copies the failures recorded so far, so the child must count its new ones alone.
    const int earlierFailures = result.total_part_count();
    EXPECT_NO_THROW(body());
    std::fflush(nullptr);
    _exit(result.total_part_count() > earlierFailures);
  }
  int status = -1;
  waitpid(child, &status, 0);
  // A raw wait status holds the signal in its low bits and the exit code above them: a kill gives
  // 9, exit code 1 gives 256.
  if (status == 0 || status == SIGKILL) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the game ended with wait status " << status;
}

testing::AssertionResult Launch(const SessionOptions& options, const std::function<void(Session&)>& play) {
  return InChild([&] {
    Session session(options);
    play(session);
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
  });
}

void Do(Session& session, std::initializer_list<std::string> commands) {
  for (const std::string& command : commands) {
    std::ostringstream answer;
    const auto outcome = Driver(session, answer).Run(command);
    if (!outcome.ok || outcome.hadErrors) throw Failure(command + ": " + answer.str());
  }
}

void BuyBundle(Session& session) {
  ReachLevel(session);
  Do(session, {"until button shop", "tap shop", "wait 1", "tap bundle_usd_5_99", "until button buy",
               "wait 0.5", "tap buy", "until no dialog", "wait 3"});
}
