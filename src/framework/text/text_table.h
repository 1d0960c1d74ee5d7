#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BaseFramework {

using TextRow = std::vector<std::string>;
/// A row for each line that is not empty. Rows may differ in length.
using TextTable = std::vector<TextRow>;

namespace CsvUtil {

/// Reads comma-separated text; nothing when it has no lines. A quoted cell may hold commas and keeps its
/// doubled quotes doubled. Every row ends with one empty cell, whether or not its line ends with a comma.
std::optional<TextTable> LoadCsv(std::string_view csvText);

}  // namespace CsvUtil

namespace TsvUtil {

/// Reads tab-separated text, without quoting or trimming; nothing when it has no lines.
std::optional<TextTable> LoadTsv(std::string_view csvText);

}  // namespace TsvUtil
}  // namespace BaseFramework
