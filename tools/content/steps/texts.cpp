/*
 * Gathers the lines of every .csv file under text/ into one table with a single header, then
 * stores it encrypted as localization_config. A faulty line is reported with its file and line
 * number and the loop goes on to the next line.
 */
#include "content/steps/texts.h"

#include <sstream>

#include "content/base/files.h"
#include "content/build/build.h"
#include "framework/text/rijndael_crypt_util.h"
#include "framework/text/text_table.h"

namespace content {
namespace {

using namespace BaseFramework;

const TextRow kHeader = {"key", "en"};

/// A line's cells as the game will read them.
TextRow CellsOf(const std::string& line) {
  const std::optional<TextTable> table = CsvUtil::LoadCsv(line);
  TextRow cells = table ? table->front() : TextRow();
  // Dropping empty cells turns "title," into one cell, which FaultIn reports as lacking text, and
  // a blank line into none, which the caller skips.
  std::erase(cells, "");
  return cells;
}

std::optional<std::string> FaultIn(const TextRow& cells) {
  // Reading cells[0] needs at least one cell; CompileTexts has already skipped empty rows.
  if (cells.size() < kHeader.size()) return "'" + cells[0] + "' has no text";
  if (cells.size() > kHeader.size()) return "a text with a comma needs quotes around it";
  if (cells[1].find("\"\"") != std::string::npos) return "doubled quotes would show doubled; use curly ones";
  return std::nullopt;
}

}  // namespace

void CompileTexts(Build& build) {
  std::string table = kHeader[0] + "," + kHeader[1] + "\n";
  std::map<std::string, Location> places;
  for (const std::filesystem::path& file : ListFiles(build.root() / "text", ".csv")) {
    std::istringstream lines(ReadFile(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      const TextRow cells = CellsOf(line);
      if (cells.empty() || cells == kHeader) continue;
      const Location where(file, number);
      if (const auto fault = FaultIn(cells)) build.Report(where, *fault);
      const auto [earlier, added] = places.emplace(cells[0], where);
      // A failed emplace keeps the first place, so a third use of a key also points to the first.
      if (!added) build.Report(where, "'" + cells[0] + "' is already at " + earlier->second.ToString());
      build.DeclareText(cells[0]);
      // The raw line goes in, not the parsed cells, so its quotes survive.
      table += line + "\n";
    }
  }
  build.builtIn().AddText("localization_config", RijndaelCryptUtil::Encrypt(table));
}

}  // namespace content
