#include "framework/time/date_util.h"

#include "framework/extensions/string_extension.h"

namespace BaseFramework::DateUtil {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using StringExtension::Parse;

enum Field : std::size_t { Year, Month, Day, Hour, Minute, Second, Fraction, FieldCount };

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kShortestCompact = 8, kLongestCompact = 17, kLongestField = 4;

/// Removes the next run of digits from `text`, and whatever stands before it.
std::string_view TakeDigits(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
  const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
  text.remove_prefix(digits.size());
  return digits;
}

/// The fields of a time written without separators: "20240105", "202401051020".
std::vector<int> CompactFields(std::string_view digits) {
  std::vector<int> fields = {StringExtension::ToInt(digits.substr(0, 4))};
  for (std::size_t at = 4; at + 2 <= digits.size() && fields.size() < Fraction; at += 2) {
    fields.push_back(StringExtension::ToInt(digits.substr(at, 2)));
  }
  if (digits.size() == kLongestCompact) fields.push_back(StringExtension::ToInt(digits.substr(14)));
  return fields;
}

std::string_view OrDefault(std::string_view format) { return format.empty() ? defaultDateFormat : format; }

}  // namespace

std::string GetDateString(DateTime dateTime, std::string_view format) {
  return dateTime.ToString(OrDefault(format));
}

DateTime GetDateTime(std::string_view dateString, std::string_view format) {
  return DateTime::ParseExact(FixDateString(dateString), OrDefault(format)).value_or(defaultDateTime);
}

std::string FixDateString(std::string_view dateString) {
  auto fields = getTimeInfoFromString(dateString);
  if (!fields) return {};
  if (fields->size() > Second) return std::string(dateString);
  fields->resize(Fraction);
  const auto& at = *fields;
  return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", at[Year], at[Month], at[Day], at[Hour],
                at[Minute], at[Second]);
}

std::optional<std::vector<int>> getTimeInfoFromString(std::string_view strTime) {
  std::vector<int> fields;
  for (std::string_view digits; fields.size() < FieldCount && !(digits = TakeDigits(strTime)).empty();) {
    if (fields.empty() && digits.size() >= kShortestCompact && digits.size() <= kLongestCompact) {
      fields = CompactFields(digits);
      continue;
    }
    const auto number = Parse<int>(digits);
    if (!number || (!fields.empty() && digits.size() > kLongestField)) return std::nullopt;
    fields.push_back(*number);
  }
  const auto exceeds = [&](Field field, int most) { return fields.size() > field && fields[field] > most; };
  if (fields.size() <= Day || exceeds(Hour, 24) || exceeds(Minute, 60) || exceeds(Second, 60)) return {};
  return fields;
}

bool IsToday(DateTime des, std::optional<DateTime> res) {
  return des.date() == (res ? res->date() : engine::Calendar::Today());
}

std::int64_t CurrentTimeMillis(std::optional<DateTime> dateTime, bool useUtc) {
  const DateTime time = dateTime ? *dateTime : engine::Calendar::UtcNow();
  return ((useUtc ? time.ToUniversalTime() : time) - defaultDateTime).ticks() /
         TimeSpan::kTicksPerMillisecond;
}

TimeSpan GetTimeSpan(std::string_view timeSpanString) {
  const auto pieces = StringExtension::Split(timeSpanString, ":");
  if (pieces.size() < 3) return {};
  const auto hours = Parse<int>(pieces[0]), minutes = Parse<int>(pieces[1]), seconds = Parse<int>(pieces[2]);
  return hours && minutes && seconds ? TimeSpan(*hours, *minutes, *seconds) : TimeSpan();
}

std::string GetTimeSpanString(TimeSpan timeSpan) {
  return Format("{0:00}:{1:00}:{2:00}", timeSpan.hours(), timeSpan.minutes(), timeSpan.seconds());
}

}  // namespace BaseFramework::DateUtil
