/*
 * Turns the text of a stack trace into frames, line by line. Each line is tried against a pattern
 * with a file location and then against one without, and the pattern that fits exactly once is
 * handed to ParseFrameString, which reads the named groups and fills in a missing location. Lines
 * that fit neither are dropped, and the order of the rest is kept.
 */
#include "services/crash/stack_trace_parser.h"

#include <re2/re2.h>

#include "framework/extensions/string_extension.h"

namespace GameSDK::Crashlytics::StackTraceParser {
namespace {

using std::string;

constexpr std::string_view STRING_DELIMITERS = "\r\n";
constexpr std::string_view kUnknownFile = "<filename unknown>";
const string FRAME_ARGS_REGEX = R"(\s?\(.*\))";
const string FRAME_REGEX_WITHOUT_FILE_INFO = R"((?P<class>[^\s]+)\.(?P<method>[^\s\.]+))" + FRAME_ARGS_REGEX;
// The part before the file runs to the last slash, bar or backslash, so "(at src/board.cpp:42)"
// gives "board.cpp" and "42". A location without such a separator does not fit, and the line falls
// to the shorter pattern.
const string FRAME_REGEX_WITH_FILE_INFO =
    FRAME_REGEX_WITHOUT_FILE_INFO + R"( .*[/|\\](?P<file>.+):(?P<line>\d+))";

bool MatchesOnce(const RE2& regex, std::string_view line) {
  re2::StringPiece rest(line);
  // The first search moves `rest` past its match, so the second looks only at what follows.
  return RE2::FindAndConsume(&rest, regex) && !RE2::FindAndConsume(&rest, regex);
}

}  // namespace

std::vector<ParsedFrame> ParseStackTraceString(std::string_view stackTrace) {
  // Byte by byte, since a trace need not be valid UTF-8.
  static const RE2 withFile(FRAME_REGEX_WITH_FILE_INFO, RE2::Latin1);
  static const RE2 withoutFile(FRAME_REGEX_WITHOUT_FILE_INFO, RE2::Latin1);

  std::vector<ParsedFrame> frames;
  for (const string& line : BaseFramework::StringExtension::Split(stackTrace, STRING_DELIMITERS)) {
    // The pattern with a file goes first, since the shorter one also fits lines that have a
    // location and would lose it.
    const RE2* regex = MatchesOnce(withFile, line)      ? &withFile
                       : MatchesOnce(withoutFile, line) ? &withoutFile
                                                        : nullptr;
    if (auto frame = regex ? ParseFrameString(*regex, line) : std::nullopt)
      frames.push_back(std::move(*frame));
  }
  return frames;
}

std::optional<ParsedFrame> ParseFrameString(const RE2& regex, std::string_view frameString) {
  // Group 0 is the whole match, hence one more than the pattern's own groups.
  std::vector<re2::StringPiece> groups(regex.NumberOfCapturingGroups() + 1);
  if (!regex.Match(frameString, 0, frameString.size(), RE2::UNANCHORED, groups.data(),
                   static_cast<int>(groups.size())))
    return {};
  const auto group = [&](const string& name) {
    const auto found = regex.NamedCapturingGroups().find(name);
    return found == regex.NamedCapturingGroups().end() ? string() : string(groups[found->second]);
  };

  ParsedFrame frame{group("class"), group("method"), group("file"), group("line")};
  if (frame.className.empty() || frame.method.empty()) return {};
  // This must come before the file is replaced: afterwards an unknown file could no longer be told
  // from a class name, and its line number would stay.
  if (frame.line.empty() || frame.file == kUnknownFile) frame.line = "0";
  if (frame.file.empty() || frame.file == kUnknownFile) frame.file = frame.className;
  return frame;
}

}  // namespace GameSDK::Crashlytics::StackTraceParser
