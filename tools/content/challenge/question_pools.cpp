#include "content/challenge/question_pools.h"

#include <fmt/format.h>

#include "content/base/lines.h"
#include "content/base/strings.h"

namespace content {

std::vector<Question> QuestionPools::Fill(const std::filesystem::path& monthFolder) {
  std::vector<Question> pool = ReadWritten(monthFolder / "questions.txt");
  AddBlanks(monthFolder / "passages.txt", pool);
  return pool;
}

std::vector<Question> QuestionPools::ReadWritten(const std::filesystem::path& file) {
  std::vector<Question> questions;
  for (const auto& [number, text] : ReadLines(file)) {
    const Location where(file, number);
    const std::vector<std::string> cells = Split(text, "|");
    if (cells.size() < 3) throw ContentError(where, "expected proof|question|right|wrong|wrong|wrong");
    Bible::KingJames().Find(cells[0], where);
    questions.push_back({cells[1], cells[2], {cells.begin() + 3, cells.end()}, where});
    Admit(questions.back());
  }
  if (questions.size() < _size.minWritten || questions.size() > _size.total) {
    throw ContentError(file, fmt::format("a month has {} to {} written questions, not {}", _size.minWritten,
                                         _size.total, questions.size()));
  }
  return questions;
}

void QuestionPools::AddBlanks(const std::filesystem::path& file, std::vector<Question>& pool) {
  _blanks.BeginMonth();
  for (const auto& [number, text] : ReadLines(file)) {
    const Location where(file, number);
    for (const Verse* verse : Bible::KingJames().Find(text, where)) {
      if (pool.size() == _size.total) break;
      std::optional<Question> question = _blanks.Make(*verse);
      if (!question) continue;
      question->where = where;
      Admit(*question);
      pool.push_back(std::move(*question));
    }
  }
  if (pool.size() < _size.total) {
    throw ContentError(
        file, fmt::format("the month is {} questions short: add passages", _size.total - pool.size()));
  }
}

void QuestionPools::Admit(const Question& question) {
  question.Check();
  const auto [first, isNew] = _asked.emplace(question.text, question.where);
  if (!isNew) throw ContentError(question.where, "this is also asked at " + first->second.ToString());
}

}  // namespace content
