/*
 * Parses the words of a check into a Condition, a pair of functions that test the game and
 * describe what it shows instead. Read picks the form by its first word and the helpers take the
 * words that follow. All words are consumed while the condition is built, but the game's state is
 * looked up at each call, so one condition can be polled while the game runs.
 */
#include "playtest/condition.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "playtest/level_sight.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;
using Names = std::vector<std::string>;

std::string Listed(const Names& names) {
  return names.empty() ? "none" : fmt::format("{}", fmt::join(names, " | "));
}

/// Holds when one of the names in `list` is the next word or, without another word, when there is any.
Condition Among(Names (*list)(), Words& words) {
  const std::string name = words.empty() ? "" : words.Take();
  // An empty name stands for "any", so "dialog" alone holds as soon as one dialog is open.
  return {[=] { return name.empty() ? !list().empty() : std::ranges::count(list(), name) > 0; },
          [=] { return Listed(list()); }};
}

Names Texts(bool overflowingOnly) {
  Names texts;
  for (const SeenText& seen : VisibleTexts()) {
    // With false every visible text passes; with true only those that overflow.
    if (seen.overflow || !overflowingOnly) texts.push_back(seen.text);
  }
  return texts;
}

Condition TextShows(const std::string& part) {
  // A part of a text is enough, and case matters.
  return {[=] {
            return std::ranges::any_of(Texts(false),
                                       [&](auto& text) { return text.find(part) != text.npos; });
          },
          [] { return Listed(Texts(false)); }};
}

Condition ButtonReachable(const std::string& name) {
  return {[=] { return WhereToTap(name).has_value(); },
          [] {
            Names paths;
            for (const SeenButton& button : ReachableButtons()) paths.push_back(button.path);
            return Listed(paths);
          }};
}

Condition PrefHolds(Words& words) {
  if (!World::Exists()) throw Failure("the game has quit");
  const std::string key = words.Take();
  // The integer's digits serve as the default for the string, which lets one comparison of text
  // cover both sorts of value.
  const auto value = [=] { return Prefs::GetString(key, std::to_string(Prefs::GetInt(key))); };
  const auto found = [=] { return Prefs::HasKey(key) ? value() : "nothing"; };
  if (words.empty()) return {[=] { return Prefs::HasKey(key); }, found};
  // The sign folds both comparisons into one. For "< 5" a value of 3 gives -1 * (3 - 5) = 2, which
  // holds; a value of 5 gives 0 and fails either way.
  for (const int sign : {1, -1}) {
    if (!words.Accept(sign > 0 ? ">" : "<")) continue;
    return {[=, bound = words.TakeNumber()] { return sign * (Prefs::GetInt(key) - bound) > 0; }, found};
  }
  return {[=, wanted = words.Take()] { return value() == wanted; }, found};
}

Condition FileHolds(Words& words) {
  // Without a second word `part` is empty, and since an empty string is found in any text, the
  // check is then only that the file can be read.
  const std::string name = words.Take(), part = words.empty() ? "" : words.Take();
  const auto read = [=] { return Files::Read(DataFolder::File(name)); };
  return {[=] { return read() && read()->find(part) != std::string::npos; },
          [=] { return read() ? "the file" : "no such file"; }};
}

}  // namespace

// Words left over are not an error here; the caller has to check for them.
Condition Condition::Read(Words& words) {
  if (words.Accept("no")) {
    // Only the test is negated, and the description stays that of the inner condition. A second
    // "no" cancels the first.
    const Condition opposite = Read(words);
    return {std::not_fn(opposite.holds), opposite.found};
  }
  const std::string kind = words.Take();
  if (kind == "scene")
    return Among([] { return CurrentScene().empty() ? Names{} : Names{CurrentScene()}; }, words);
  if (kind == "dialog") return Among(OpenDialogs, words);
  if (kind == "word") return Among(UnfoundWords, words);
  if (kind == "overflow") return Among([] { return Texts(true); }, words);
  if (kind == "text") return TextShows(words.Take());
  if (kind == "button") return ButtonReachable(words.Take());
  if (kind == "pref") return PrefHolds(words);
  if (kind == "file") return FileHolds(words);
  throw Failure("cannot check a " + kind);
}

}  // namespace playtest
