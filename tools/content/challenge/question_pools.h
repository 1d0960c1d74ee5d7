#pragma once

#include <filesystem>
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

  /// `folder` holds the vocabulary.
  QuestionPools(const std::filesystem::path& folder, Size size) : _blanks(Vocabulary(folder)), _size(size) {}

  /// All of the month's questions.txt, then blanks from its passages.txt, in order, until the pool is full.
  /// Throws a ContentError at the first line that breaks a rule.
  std::vector<Question> Fill(const std::filesystem::path& monthFolder);

 private:
  std::vector<Question> ReadWritten(const std::filesystem::path& file);
  void AddBlanks(const std::filesystem::path& file, std::vector<Question>& pool);
  void Admit(const Question& question);

  BlankMaker _blanks;
  Size _size;
  std::map<std::string, Location> _asked;
};

}  // namespace content
