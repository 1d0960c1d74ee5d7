#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// A line of a plain-text list, numbered from 1.
struct Line {
  int number;
  std::string text;
};

/// The lines of a file that are neither blank nor comments, which start with '#'.
std::vector<Line> ReadLines(const std::filesystem::path& file);

}  // namespace content
