#include "framework/text/text_table.h"

#include <re2/re2.h>

#include "framework/extensions/string_extension.h"

namespace BaseFramework {
namespace {

using StringExtension::Split;

TextRow CommaCells(std::string_view line) {
  static const RE2 kCell(R"re(\s*(?:"([^"]*(?:""[^"]*)*)"\s*|([^,]*))(?:,|$))re", RE2::Latin1);
  TextRow cells;
  re2::StringPiece rest(line.data(), line.size());
  for (std::string quoted, plain; !rest.empty() && RE2::Consume(&rest, kCell, &quoted, &plain);) {
    cells.push_back(quoted + plain);
  }
  cells.emplace_back();
  return cells;
}

TextRow TabCells(std::string_view line) { return Split(line, "\t"); }

std::optional<TextTable> Load(std::string_view text, TextRow (*cells)(std::string_view)) {
  TextTable table;
  for (const std::string& line : Split(text, "\r\n", SplitOptions::RemoveEmptyEntries)) {
    table.push_back(cells(line));
  }
  if (table.empty()) return std::nullopt;
  return table;
}

}  // namespace

std::optional<TextTable> CsvUtil::LoadCsv(std::string_view csvText) { return Load(csvText, CommaCells); }
std::optional<TextTable> TsvUtil::LoadTsv(std::string_view csvText) { return Load(csvText, TabCells); }

}  // namespace BaseFramework
