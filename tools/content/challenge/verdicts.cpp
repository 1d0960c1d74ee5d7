/*
 * Reads a month's blanks.txt into verdicts keyed by reference, all of them when the object is
 * built. Take then hands them out by verse and notes each one taken, so that CheckAllTaken, called
 * after the last Take, can find those that matched no verse. Proposal writes the same line form
 * that Read accepts, marked as unread, so a listed line can go back into the file.
 */
#include "content/challenge/verdicts.h"

#include <fmt/format.h>

#include <cctype>

#include "content/base/lines.h"
#include "content/base/strings.h"
#include "content/scripture/question.h"

namespace content {
namespace {

constexpr std::string_view kUnreadMark = "?";
constexpr std::string_view kRefusedMark = "-";
constexpr std::string_view kWordingAllowedMark = "!";
/// The cells of a fair verdict: the reference, the kind, the word blanked out, then the wrong answers.
constexpr size_t kFirstWrong = 3;

}  // namespace

Verdicts::Verdicts(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return;
  for (const auto& [number, text] : ReadLines(file)) Read(Location(file, number), text);
}

void Verdicts::Read(const Location& where, std::string line) {
  // The line is kept before any mark is cut off, so a listing can give it back as it was written.
  Verdict verdict{.line = line, .where = where};
  if (line.starts_with(kUnreadMark)) {
    verdict.kind = Verdict::Kind::kUnread;
    line.erase(0, kUnreadMark.size());
  }
  std::vector<std::string> cells = Split(line, "|");
  // Tested before the cells are counted, since a refusal has its own shape. It also overrides "?",
  // so a marked refusal is still a refusal.
  if (cells.size() >= 2 && cells[1] == kRefusedMark) {
    verdict.kind = Verdict::Kind::kRefused;
  } else if (cells.size() == kFirstWrong + Question::kWrongAnswerCount ||
             cells.size() == kFirstWrong + 1 + Question::kWrongAnswerCount) {
    verdict.wordKind = cells[1];
    verdict.right = cells[2];
    for (size_t i = kFirstWrong; i < kFirstWrong + Question::kWrongAnswerCount; ++i) {
      std::string& answer = cells[i];
      if (answer.starts_with(kWordingAllowedMark)) {
        // The mark goes before the answer is stored in either place: "!afraid" becomes "afraid"
        // both among the wrong answers and among the allowed wordings.
        answer.erase(0, kWordingAllowedMark.size());
        verdict.wordingsAllowed.insert(answer);
      }
      verdict.wrong.push_back(answer);
    }
    if (cells.size() == kFirstWrong + 1 + Question::kWrongAnswerCount) verdict.lead = cells.back();
    // An empty lead-in counts as none, and the test for it must come first because front() needs a
    // character.
    if (!verdict.lead.empty() &&
        (!verdict.lead.ends_with(':') || !std::isupper(static_cast<unsigned char>(verdict.lead.front()))))
      throw ContentError(where,
                         "a lead-in starts with a capital and ends with a colon, as in \"Jesus to Peter:\"");
  } else {
    throw ContentError(where, "expected reference|kind|right|wrong|wrong|wrong[|lead-in] or reference|-|why");
  }
  const std::string reference = cells[0];
  // The verdict may be moved from even if the reference is already there, so the message below
  // relies on `where` and the copied reference.
  const auto [first, isNew] = _verdicts.emplace(reference, std::move(verdict));
  if (!isNew) throw ContentError(where, reference + " is also judged at " + first->second.where.ToString());
}

// The reference must match the file's first cell exactly. The pointer stays good while this object
// lives, as map entries do not move and none are added after construction.
const Verdict* Verdicts::Take(const std::string& reference) {
  const auto found = _verdicts.find(reference);
  if (found == _verdicts.end()) return nullptr;
  _taken.insert(reference);
  return &found->second;
}

void Verdicts::CheckAllTaken() const {
  // Goes by the references as strings, not by line: "John 10:1" comes before "John 2:1".
  for (const auto& [reference, verdict] : _verdicts) {
    if (!_taken.contains(reference))
      throw ContentError(verdict.where, reference + " is not among the verses that the month asks about");
  }
}

// Wrong answers are written without "!", so allowing a wording is left to the reader.
std::string Verdicts::Proposal(const std::string& reference, const std::string& wordKind,
                               const std::string& right, const std::vector<std::string>& wrong) {
  return fmt::format("{}{}|{}|{}|{}", kUnreadMark, reference, wordKind, right, fmt::join(wrong, "|"));
}

}  // namespace content
