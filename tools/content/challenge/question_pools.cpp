/*
 * Fills a month's pool with its written questions and then with blanks made from its passages, up
 * to the total. Both sorts pass through Admit, which checks them and remembers their text for the
 * life of the object. The blank maker lives as long, so the order in which months are filled
 * affects the result. A reader callback sees each admitted blank and turns off the two closing
 * complaints, about a short month and about unread blanks.
 */
#include "content/challenge/question_pools.h"

#include <fmt/format.h>

#include "content/base/lines.h"
#include "content/base/strings.h"

namespace content {

std::vector<Question> QuestionPools::Fill(const std::filesystem::path& monthFolder, const Reader& reader) {
  std::vector<Question> pool = ReadWritten(monthFolder / "questions.txt");
  AddBlanks(monthFolder, pool, reader);
  return pool;
}

std::vector<Question> QuestionPools::ReadWritten(const std::filesystem::path& file) {
  std::vector<Question> questions;
  for (const auto& [number, text] : ReadLines(file)) {
    const Location where(file, number);
    const std::vector<std::string> cells = Split(text, "|");
    // Three cells are the least that make begin() + 3 a valid start for the wrong answers.
    if (cells.size() < 3) throw ContentError(where, "expected proof|question|right|wrong|wrong|wrong");
    // The proof is only looked up, with its line at hand for an error; it does not go into the
    // question.
    Bible::KingJames().Find(cells[0], where);
    questions.push_back({cells[1], cells[2], {cells.begin() + 3, cells.end()}, where});
    Admit(questions.back());
  }
  // AddBlanks stops when the pool is exactly at the total, so a pool already above it would never
  // stop growing.
  if (questions.size() < _size.minWritten || questions.size() > _size.total) {
    throw ContentError(file, fmt::format("a month has {} to {} written questions, not {}", _size.minWritten,
                                         _size.total, questions.size()));
  }
  return questions;
}

void QuestionPools::AddBlanks(const std::filesystem::path& monthFolder, std::vector<Question>& pool,
                              const Reader& reader) {
  const std::filesystem::path file = monthFolder / "passages.txt";
  Verdicts verdicts(monthFolder / "blanks.txt");
  std::vector<std::string> unread;
  _blanks.BeginMonth();
  for (const auto& [number, text] : ReadLines(file)) {
    const Location where(file, number);
    for (const Verse* verse : Bible::KingJames().Find(text, where)) {
      // This leaves only the inner loop: later lines are still looked up, but their verdicts are
      // not taken, so CheckAllTaken rejects a verdict on a verse beyond the full pool.
      if (pool.size() == _size.total) break;
      // Taken before the question is made, so that a refusal counts as used although it yields no
      // question.
      const Verdict* verdict = verdicts.Take(verse->Reference());
      std::optional<Question> question = _blanks.Make(*verse, verdict);
      if (!question) continue;
      question->where = verdict ? verdict->where : where;
      Admit(*question);
      // A verdict still marked "?" settles the question but leaves it unread.
      const bool isRead = verdict && verdict->kind == Verdict::Kind::kFair;
      if (!isRead) unread.push_back(verse->Reference());
      if (reader)
        reader(*question, verdict ? verdict->line
                                  : Verdicts::Proposal(verse->Reference(), _blanks.KindOf(question->right),
                                                       question->right, question->wrong));
      pool.push_back(std::move(*question));
    }
  }
  verdicts.CheckAllTaken();
  if (pool.size() < _size.total && !reader) {
    throw ContentError(
        file, fmt::format("the month is {} questions short: add passages", _size.total - pool.size()));
  }
  if (!unread.empty() && !reader) {
    throw ContentError(
        monthFolder / "blanks.txt",
        fmt::format("{} blanks are not read yet, the first of {}; `vellumark-content blanks {}` "
                    "lists them",
                    unread.size(), unread.front(), monthFolder.filename().string()));
  }
}

void QuestionPools::Admit(const Question& question) {
  question.Check();
  // The text alone is the key, so the same question with other answers is refused too; emplace
  // keeps the earlier entry, whose place the message names.
  const auto [first, isNew] = _asked.emplace(question.text, question.where);
  if (!isNew) throw ContentError(question.where, "this is also asked at " + first->second.ToString());
}

}  // namespace content
