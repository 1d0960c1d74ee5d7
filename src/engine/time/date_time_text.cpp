/*
 * Writes and reads dates by a pattern. `TakeToken` cuts tokens from the pattern's front;
 * `ToString` passes each to `Write`, while `ParseExact` passes them to a `Reader`, which eats the
 * text and judges it as a whole at the end. Tokens are views into the pattern, so it must outlive
 * them. `Parse` tries a list of patterns in turn.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/time/date_time.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
// Three letters or more ask for a name, three exactly for its short form: MM is 01, MMM is Jan and
// MMMM is January.
constexpr std::size_t kShortName = 3;

/// A run of one pattern letter, or (when `letter` is 0) text that stands for itself.
struct Token {
  char letter;
  std::string_view text;

  bool isName() const { return (letter == 'M' || letter == 'd') && text.size() >= kShortName; }
  std::string_view Name(std::string_view full) const {
    return text.size() == kShortName ? full.substr(0, kShortName) : full;
  }
};

// `pattern` must not be empty. At least one character is removed each time, so the callers' loops
// end.
Token TakeToken(std::string_view& pattern) {
  const char first = pattern.front();
  Token token{0, pattern.substr(0, 1)};
  std::size_t length = 1;
  if (first == '\'') {
    // Without a closing quote the rest of the pattern is taken, and the cut is held to its end.
    token.text = pattern.substr(1, pattern.find('\'', 1) - 1);
    length = std::min(token.text.size() + 2, pattern.size());
  } else if (std::string_view("yMdHmsfz").find(first) != std::string_view::npos) {
    token = {first, pattern.substr(0, pattern.find_first_not_of(first))};
    length = token.text.size();
  }
  pattern.remove_prefix(length);
  return token;
}

std::string Write(const DateTime& time, const Token& token) {
  const auto number = [&](int value) { return fmt::format("{:0{}}", value, token.text.size()); };
  switch (token.letter) {
    case 'y':
      return number(token.text.size() <= 2 ? time.year() % 100 : time.year());
    case 'M':
      return token.isName() ? std::string(token.Name(kMonths[time.month() - 1])) : number(time.month());
    case 'd':
      return token.isName() ? std::string(token.Name(kWeekdays[int(time.dayOfWeek())])) : number(time.day());
    case 'H':
      return number(time.hour());
    case 'm':
      return number(time.minute());
    case 's':
      return number(time.second());
    case 'f':
      // Padding comes before cutting: 50000 ticks become 0050000, and fff gives 005. Digits are
      // dropped, not rounded.
      return fmt::format("{:07}", time.ticks() % TimeSpan::kTicksPerSecond).substr(0, token.text.size());
    case 'z': {
      // The sign is written apart, since -30 minutes / 60 would lose it; -210 gives -03:30.
      const int minutes = static_cast<int>(time.utcOffset().totalMinutes());
      return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                         std::abs(minutes) % 60);
    }
    default:
      return std::string(token.text);
  }
}

/// Gathers the fields of a text, a token at a time. After the first mismatch it has no result.
class Reader {
 public:
  explicit Reader(std::string_view text) : _rest(text) {}

  void Read(const Token& token) {
    const std::size_t width = token.text.size();
    switch (token.letter) {
      case 'y':
        // A short year counts from 2000, so 24 is 2024.
        _year = Number(width) + (width <= 2 ? 2000 : 0);
        break;
      case 'M':
        _month = token.isName() ? Name(kMonths, token) + 1 : Number(width);
        break;
      case 'd':
        token.isName() ? void(_weekday = DayOfWeek(Name(kWeekdays, token))) : void(_day = Number(width));
        break;
      case 'H':
        _hour = Number(width);
        break;
      case 'm':
        _minute = Number(width);
        break;
      case 's':
        _second = Number(width);
        break;
      case 'f':
        _fraction = Number(width) / std::pow(10.0, width);
        break;
      case 'z':
        ReadOffset();
        break;
      default:
        _matches &= Skip(token.text);
    }
  }

  std::optional<DateTime> Result() const {
    // `Exists` must be asked first, as the constructor throws. Fields the pattern lacks keep their
    // defaults, the first of January of the year 1 at midnight; text left over is a mismatch.
    if (!_matches || !_rest.empty() || !DateTime::Exists(_year, _month, _day, _hour, _minute, _second))
      return {};
    const DateTime time = DateTime(_year, _month, _day, _hour, _minute, _second).AddSeconds(_fraction);
    // A weekday that contradicts the date refuses the text.
    if (_weekday && *_weekday != time.dayOfWeek()) return {};
    // 12:00 with +02:00 becomes 10:00 universal.
    return _offset ? (time - *_offset).WithKind(DateTimeKind::Utc) : time;
  }

 private:
  static constexpr std::size_t kMostDigits = 9;

  bool Skip(std::string_view expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(expected.size());
    return true;
  }

  /// Exactly `width` digits; a width of one takes two where there are two.
  int Number(std::size_t width) {
    // M reads 12 as two digits and 3 as one, while MM refuses a lone 3. Nine digits at most keep
    // `stoi` from overflowing.
    const std::string_view field = _rest.substr(0, std::clamp<std::size_t>(width, 2, kMostDigits));
    const std::string digits(field.substr(0, field.find_first_not_of("0123456789")));
    _matches &= digits.size() >= width;
    _rest.remove_prefix(digits.size());
    return digits.empty() ? 0 : std::stoi(digits);
  }

  int Name(std::span<const std::string_view> names, const Token& token) {
    // `Skip` consumes the name it matches, and the search stops there. With no match the index is
    // one past the last name, which does no harm, as `Result` then returns nothing.
    const auto found = std::ranges::find_if(names, [&](auto name) { return Skip(token.Name(name)); });
    _matches &= found != names.end();
    return static_cast<int>(found - names.begin());
  }

  void ReadOffset() {
    const bool behind = Skip("-");
    _matches &= behind || Skip("+");
    const int hours = Number(2);
    // The colon may be missing, so +0200 reads like +02:00.
    Skip(":");
    const TimeSpan offset(hours, Number(2), 0);
    _offset = behind ? -offset : offset;
  }

  std::string_view _rest;
  bool _matches = true;
  int _year = 1, _month = 1, _day = 1, _hour = 0, _minute = 0, _second = 0;
  double _fraction = 0;
  std::optional<DayOfWeek> _weekday;
  std::optional<TimeSpan> _offset;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) text += Write(*this, TakeToken(pattern));
  return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  Reader reader(text);
  while (!pattern.empty()) reader.Read(TakeToken(pattern));
  return reader.Result();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Slashed dates that end in the year put the month first: 3/4/2024 is 4 March. No pattern here
  // has zzz, so a text with an offset is refused and the result's kind is `Unspecified`.
  for (const char* date :
       {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy", "ddd, d MMM yyyy", "d MMM yyyy", "MMMM d, yyyy"}) {
    for (const char* time : {"", " H:m:s", " H:m", "TH:m:s", " H:m:s.fff", "TH:m:s.fff"}) {
      if (const auto read = ParseExact(text, std::string(date) + time)) return read;
    }
  }
  return std::nullopt;
}

}  // namespace engine
