#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include "engine/base/random.h"
#include "meta/bonus/bonus_week_info.h"
#include "playtest/player.h"
#include "support/temp_folder.h"
#include "whole/holdings.h"
#include "whole/launch.h"

namespace {

using namespace playtest;

constexpr int kLevelsBeforeBuying = 8, kCentsToSpend = 3 * 599, kLevels = 25;
constexpr int kMostLaunches = 400;
constexpr int kLongestLifeFrames = 1500, kMostMicrosecondsLate = 200;
/// A kill follows a gain within 3 frames, or 6, or 12..., doubled at most this often.
constexpr int kMostDoublings = 8;

/// What the parent learns from a game that may be killed at any moment.
struct Report {
  Holdings lastCommitted;
  bool finished = false;
  Holdings total;
};

/// The holdings without the login bonus, which is drawn by lot.
Holdings EarnedHoldings() {
  Holdings holdings = Holdings::Read();
  for (const Bonus& bonus : BonusWeekInfo::Load().value_or(BonusWeekInfo()).GetPreviousBonuses()) {
    holdings.coins -= bonus.coin;
    holdings.hints -= bonus.hint;
    holdings.sticks -= bonus.stick;
  }
  return holdings;
}

/// Plays on from wherever the save stands to a fixed goal.
void PlayToGoal(Session& session, Report& report) {
  PlayLevels(session, kLevelsBeforeBuying - Holdings::Read().levels);
  while (Holdings::Read().centsPaid < kCentsToSpend) BuyBundle(session);
  PlayLevels(session, kLevels - Holdings::Read().levels);
  ReachLevel(session);
  report.total = EarnedHoldings();
  report.finished = true;
}

/// Kills the process in the midst of a frame: any frame at all, or one soon after the player gained
/// something.
class Killer {
 public:
  Killer(Session& session, Report& report, std::uint64_t seed)
      : _session(session),
        _report(report),
        _chance(seed),
        _framesLeft(_chance.Range(1, kLongestLifeFrames)) {}

  void operator()() {
    // Said before the kill can hide it.
    if (!_session.TakeErrors().empty()) _exit(1);
    const Holdings now = Holdings::Read();
    if (!now.Covers(_report.lastCommitted)) {
      ADD_FAILURE() << "had " << _report.lastCommitted << "; has " << now;
      _exit(1);
    }
    if (std::exchange(_report.lastCommitted, now) != now)
      _framesLeft = std::min(_framesLeft, _chance.Range(1, 3 << _chance.Range(0, kMostDoublings)));
    if (--_framesLeft == 0) KillAfter(std::chrono::microseconds(_chance.Range(0, kMostMicrosecondsLate)));
  }

 private:
  /// A timer of the kernel's, which is on time however busy the machine is.
  static void KillAfter(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer;
    const itimerspec once{.it_value = {.tv_nsec = delay.count() + 1}};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &once, nullptr);
  }

  Session& _session;
  Report& _report;
  engine::RandomGenerator _chance;
  int _framesLeft;
};

/// Takes another course with `--gtest_random_seed`.
TEST(Kills, LeaveThePlayerWithExactlyWhatAnUndisturbedOneHas) {
  const TempFolder folder;
  const auto undisturbed = MakeSharedWithChildren<Report>(), killed = MakeSharedWithChildren<Report>();
  ASSERT_TRUE(Launch(OptionsFor(folder / "undisturbed"),
                     [&](Session& session) { PlayToGoal(session, *undisturbed); }));

  engine::RandomGenerator seeds(GTEST_FLAG_GET(random_seed));
  int launches = 0;
  for (; !killed->finished; ++launches) {
    ASSERT_LT(launches, kMostLaunches) << "stuck with " << killed->lastCommitted;
    SessionOptions options = OptionsFor(folder / "killed");
    options.game.seed = seeds.Next();
    options.game.now = options.game.now->AddSeconds(launches * kLongestLifeFrames * Session::kFrameSeconds);
    ASSERT_TRUE(Launch(options,
                       [&](Session& session) {
                         session.afterFrame = Killer(session, *killed, *options.game.seed);
                         PlayToGoal(session, *killed);
                       }))
        << "launch " << launches << ", after " << killed->lastCommitted;
  }
  std::cout << launches << " launches led to " << killed->total << '\n';
  EXPECT_GT(launches, kLevels);
  EXPECT_EQ(killed->total, undisturbed->total);
}

}  // namespace
