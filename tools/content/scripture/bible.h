#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/base/error.h"

namespace content {

struct Verse {
  std::string_view book;
  int chapter = 0;
  int number = 0;
  std::string text;

  /// "John 3:16".
  std::string Reference() const;
};

/// Verses of the one `Bible`, which can therefore be compared by address.
using Passage = std::vector<const Verse*>;

/// The King James text, read once from the `bible` program. Content sources hold references, never verses.
class Bible {
 public:
  static const Bible& KingJames();

  const std::vector<Verse>& verses() const { return _verses; }

  /// The verses of references such as "Psalm 23; Luke 2:7; Luke 2:10-12", in that order. Throws a
  /// ContentError at `where` unless there is at least one and all of them exist.
  Passage Find(std::string_view references, const Location& where) const;

 private:
  Bible();

  Passage FindRange(const std::string& reference, const Location& where) const;

  std::vector<Verse> _verses;
};

/// The references of a list that is separated by semicolons.
std::vector<std::string> SplitReferences(std::string_view references);

/// The passage as the game's verse views take it: each verse after its number in square brackets.
std::string NumberedText(const Passage& passage, std::string_view separator);

}  // namespace content
