#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The pieces of `text` between any of the `separators`, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

/// The number that is the whole of `text`.
std::optional<float> ParseNumber(std::string_view text);

/// The numbers of a list separated by commas or spaces; nothing if any piece is not a number.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

}  // namespace content
