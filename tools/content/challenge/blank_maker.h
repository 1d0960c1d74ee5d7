#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "content/challenge/verdicts.h"
#include "content/challenge/vocabulary.h"
#include "content/scripture/bible.h"
#include "content/scripture/question.h"

namespace content {

/// Turns verses into fill-in-the-blank questions, a year's worth: no verse and no wording is used twice.
/// It proposes the rarest word that has three rivals of its kind, as that is the word that carries the
/// meaning; a reader's verdict then settles the question. No answer stands elsewhere in the quotation or its
/// reference, no wrong answer continues, with the words around the blank, a wording that the Bible has, and
/// no answer is offered more than four times in a month.
class BlankMaker {
 public:
  explicit BlankMaker(Vocabulary vocabulary) : _vocabulary(std::move(vocabulary)) {}

  /// The question of the verse: as `verdict` settles it or, without one, as proposed. Nothing if the verse
  /// has been used, holds an avoided word, is refused or makes no fair question. Throws a ContentError at
  /// the verdict if the question it settles breaks a rule.
  std::optional<Question> Make(const Verse& verse, const Verdict* verdict = nullptr);
  /// Lets the answers that the month before has worn out be used again.
  void BeginMonth() {
    _answerUses.clear();
    _wrongAnswerUses.clear();
    _settings.clear();
  }
  /// The name of the kind that a proposal takes its wrong answers from.
  std::string KindOf(std::string_view word) const;

 private:
  struct Blank {
    std::string_view excerpt;
    Question question;
  };

  std::optional<Blank> Propose(const Verse& verse) const;
  Blank Settle(const Verse& verse, const Verdict& verdict) const;
  std::optional<Question> BlankOut(std::string_view excerpt, const std::string& reference) const;
  /// Why the blank of `tokens[at]` would give itself away, with `reference` beside it, or nothing.
  std::optional<std::string> GivesAway(const std::vector<std::string_view>& tokens, size_t at,
                                       const std::string& reference) const;
  /// Why the verdict's wrong answers would be unfair in the blank of `tokens[at]`, or nothing.
  std::optional<std::string> FaultOfAnswers(const std::vector<std::string_view>& tokens, size_t at,
                                            const Verdict& verdict) const;
  /// Whether the two words are forms of one, by their letters or by roots.txt.
  bool AreForms(std::string_view one, std::string_view other) const;
  /// The wording of the Bible, if any, that the answer makes in the blank with the words around it, over
  /// any stop.
  std::optional<std::vector<std::string_view>> WordingMadeBy(const std::vector<std::string_view>& tokens,
                                                             size_t at, std::string_view answer) const;
  static int UsesOf(const std::map<std::string, int, std::less<>>& uses, std::string_view answer);
  /// Whether the month has asked the same setting in much the same words; if not, it is asked now.
  bool IsRefrain(const std::string& setting, std::string_view excerpt);

  Vocabulary _vocabulary;
  std::set<const Verse*> _usedVerses;
  std::set<std::string> _usedWordings;
  std::map<std::string, int, std::less<>> _answerUses;
  std::map<std::string, int, std::less<>> _wrongAnswerUses;
  /// The answers of the month with the words on either side, as in "the _ of", and the other words of their
  /// quotations, so that a refrain or the same saying in two gospels is asked once.
  std::multimap<std::string, std::set<std::string>> _settings;
};

}  // namespace content
