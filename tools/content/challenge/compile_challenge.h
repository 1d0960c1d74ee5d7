#pragma once

#include <filesystem>
#include <string>

#include "content/base/xml.h"

namespace content {

class Build;

inline constexpr int kPicturesPerMonth = 4;

/// Compiles each challenge/MM/ into the tables "DC_verse_MM" and "DC_quiz_MM" of the group "dc/dc_MM".
void CompileChallenge(Build& build);

/// The blanks of a month as the player reads them, each with the line of its verdict: those that nobody
/// has read are proposed, for a reader to judge and copy into the month's blanks.txt.
std::string ListBlanks(const std::filesystem::path& root, int month);

/// The verse table of a `<month>`: a row for each reference of each picture.
std::string VerseRows(const Element& source, int month);

}  // namespace content
