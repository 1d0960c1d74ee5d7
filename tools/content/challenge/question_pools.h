#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/challenge/blank_maker.h"

namespace content {

/// Fills the months' pools of questions, one month after another, so that no question comes twice in the
/// year.
class QuestionPools {
 public:
  struct Size {
    size_t total = 320;
    size_t minWritten = 60;
  };

  /// Shown each blank of a month with the line of its verdict, which starts with "?" if nobody has read it.
  using Reader = std::function<void(const Question& blank, const std::string& verdict)>;

  /// `folder` holds the vocabulary.
  QuestionPools(const std::filesystem::path& folder, Size size) : _blanks(Vocabulary(folder)), _size(size) {}

  /// All of the month's questions.txt, then blanks from its passages.txt, in order, until the pool is full,
  /// as the month's blanks.txt settles them. Throws a ContentError at the first line that breaks a rule,
  /// and if any blank is unread, unless a `reader` is given that is shown all of them.
  std::vector<Question> Fill(const std::filesystem::path& monthFolder, const Reader& reader = {});

 private:
  std::vector<Question> ReadWritten(const std::filesystem::path& file);
  void AddBlanks(const std::filesystem::path& monthFolder, std::vector<Question>& pool, const Reader& reader);
  void Admit(const Question& question);

  BlankMaker _blanks;
  Size _size;
  std::map<std::string, Location> _asked;
};

}  // namespace content
