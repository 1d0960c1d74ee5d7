#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

/// Reads stack lines such as "Game.Board.Check (word) (at src/board.cpp:42)", in time linear in their length.
namespace GameSDK::Crashlytics::StackTraceParser {

/// Without a location, the file is the class and the line is "0".
struct ParsedFrame {
  std::string className, method, file, line;

  bool operator==(const ParsedFrame&) const = default;
};

/// A line that is no frame, or that reads as more than one, is left out.
std::vector<ParsedFrame> ParseStackTraceString(std::string_view stackTrace);

/// `regex` has the groups "class" and "method", and may have "file" and "line".
std::optional<ParsedFrame> ParseFrameString(const re2::RE2& regex, std::string_view frameString);

}  // namespace GameSDK::Crashlytics::StackTraceParser
