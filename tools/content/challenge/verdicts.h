#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/base/error.h"

namespace content {

/// What a reader decided about the blank of one verse.
struct Verdict {
  enum class Kind { kFair, kUnread, kRefused };

  Kind kind = Kind::kFair;
  /// The kind of the word blanked out, the word, and the wrong answers offered in its place.
  std::string wordKind;
  std::string right;
  std::vector<std::string> wrong;
  /// Wrong answers that may make a wording the Bible has elsewhere, because here they are plainly wrong.
  std::set<std::string> wordingsAllowed;
  /// Words of ours before the quotation, saying who speaks or what it is about.
  std::string lead;
  /// The line as it is written.
  std::string line;
  Location where;
};

/// A month's blanks.txt: the readers' verdicts on the blanks of its passages, one verse to a line.
///
///     Luke 22:5|mood|glad|sorry|!afraid|wroth        read and fair: the kind, the word, its wrong answers
///     Luke 22:5|mood|glad|sorry|afraid|wroth|Of Judas and the priests:   with a lead-in
///     Luke 22:5|-|why the verse cannot be asked
///
/// A line that starts with "?" is proposed but not yet read. A wrong answer that starts with "!" may make a
/// wording found elsewhere in the Bible with the words around the blank.
class Verdicts {
 public:
  /// Nothing is decided if the file does not exist.
  explicit Verdicts(const std::filesystem::path& file);

  /// The verdict on the verse, if any. It counts as used from then on.
  const Verdict* Take(const std::string& reference);
  /// Throws a ContentError at the first verdict that no verse of the month has taken.
  void CheckAllTaken() const;

  /// The line that proposes a verdict, for a reader to judge.
  static std::string Proposal(const std::string& reference, const std::string& wordKind,
                              const std::string& right, const std::vector<std::string>& wrong);

 private:
  void Read(const Location& where, std::string line);

  std::map<std::string, Verdict> _verdicts;
  std::set<std::string> _taken;
};

}  // namespace content
