/*
 * Cuts a text file into numbered lines and drops blanks and comments, which still count towards
 * the numbers.
 */
#include "content/base/lines.h"

#include <sstream>

#include "content/base/files.h"

namespace content {

std::vector<Line> ReadLines(const std::filesystem::path& file) {
  std::istringstream stream(ReadFile(file));
  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    ++number;
    // For a line of blanks npos + 1 wraps to 0, which erases it whole.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    if (!text.empty() && !text.starts_with('#')) lines.push_back({number, std::move(text)});
  }
  return lines;
}

}  // namespace content
