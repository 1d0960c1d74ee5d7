/*
 * Draws one random move after another and plays it through the session, so each costs game frames.
 * Taps and swipes are aimed with what is on the screen at that moment, and fall back on something
 * simpler when it offers no target. Pauses are undone within the move that makes them.
 */
#include "engine/base/random.h"
#include "engine/time/calendar.h"
#include "engine/ui/screen.h"
#include "playtest/level_sight.h"
#include "playtest/player.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

/// Plays at random, with a leaning towards what has an effect: buttons and real words.
class RandomPlayer {
 public:
  // Takes one draw from the engine's chance as a seed; the choices after it come from this
  // player's own generator.
  explicit RandomPlayer(Session& session) : _session(session), _random(Random::Next()) {}

  void Act() {
    // The upper bound is left out, so the roll is 0 to 99 and each threshold adds its gap in
    // percent: 40 for buttons, 15 for taps anywhere, down to 2 for clock jumps.
    const int roll = _random.Range(0, 100);
    if (roll < 40)
      TapButton();
    else if (roll < 55)
      _session.Tap(Anywhere());
    else if (roll < 70)
      DragAbout();
    else if (roll < 88)
      SwipeWord();
    else if (roll < 95)
      PressBack();
    else if (roll < 98)
      StepAway();
    else
      Calendar::Jump(TimeSpan::FromHours(_random.Range(-48.f, 60.f)));
    _session.Wait(_random.Range(0, 4) == 0 ? _random.Range(0.f, 1.f) : 0);
  }

 private:
  template <class T>
  const T& AnyOf(const std::vector<T>& items) {
    // The list must not be empty, which the callers check first.
    return items[_random.Range(0, static_cast<int>(items.size()))];
  }

  Vec2 Anywhere() { return Screen::size() * Vec2{_random.Range(0.f, 1.f), _random.Range(0.f, 1.f)}; }

  void TapButton() {
    const auto buttons = ReachableButtons();
    _session.Tap(buttons.empty() ? Anywhere() : AnyOf(buttons).position);
  }

  void DragAbout() {
    const auto tiles = WheelTiles();
    const bool overTiles = !tiles.empty() && _random.Range(0, 2) == 0;
    std::vector<Vec2> path(_random.Range(2, 7));
    for (Vec2& point : path) point = overTiles ? AnyOf(tiles).position : Anywhere();
    _session.Drag(path);
  }

  void SwipeWord() {
    const auto words = UnfoundWords();
    // Swipe throws when the wheel lacks a letter, which would break off the whole run, so a word
    // that cannot be spelled becomes a button tap.
    if (words.empty() || !CanSpell(words.front())) return TapButton();
    Swipe(_session, words.front());
  }

  /// Two quick presses on the home screen quit the game, which would end the run.
  void PressBack() {
    constexpr double kQuitPromptSeconds = 3.5;
    _session.Back();
    if (CurrentScene() == "Loading") _session.Wait(kQuitPromptSeconds);
  }

  void StepAway() {
    // Half the time a finger is still down when the pause begins. The touch has to come first,
    // since a paused game is sent none.
    if (_random.Range(0, 2) == 0) _session.Touch(TouchPhase::Began, Anywhere());
    _session.game().SetPaused(true);
    _session.Wait(_random.Range(0.f, 2.f));
    _session.game().SetPaused(false);
  }

  Session& _session;
  RandomGenerator _random;
};

}  // namespace

void Monkey(Session& session, int count) {
  RandomPlayer player(session);
  while (count-- > 0) player.Act();
}

}  // namespace playtest
