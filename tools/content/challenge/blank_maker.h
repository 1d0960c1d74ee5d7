#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "content/challenge/vocabulary.h"
#include "content/scripture/bible.h"
#include "content/scripture/question.h"

namespace content {

/// Turns verses into fill-in-the-blank questions, a year's worth: no verse and no wording is used twice.
/// The blank is the rarest word that has three rivals, as that is the word that carries the meaning.
class BlankMaker {
 public:
  explicit BlankMaker(Vocabulary vocabulary) : _vocabulary(std::move(vocabulary)) {}

  /// Nothing if the verse has been used or makes no fair question.
  std::optional<Question> Make(const Verse& verse);
  /// Lets the answers that the month before has worn out be used again.
  void BeginMonth() { _answerUses.clear(); }

 private:
  std::optional<Question> BlankOut(std::string_view excerpt) const;
  bool IsWornOut(std::string_view answer) const;

  Vocabulary _vocabulary;
  std::set<const Verse*> _usedVerses;
  std::set<std::string> _usedWordings;
  std::map<std::string, int, std::less<>> _answerUses;
};

}  // namespace content
