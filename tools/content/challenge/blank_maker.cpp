#include "content/challenge/blank_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "content/base/digest.h"

namespace content {
namespace {

/// Fewer characters than these give too little to go on. Part of a verse needs more than a whole one.
constexpr size_t kMinVerseLength = 40;
constexpr size_t kMinPartLength = 70;
constexpr int kMaxAnswerUsesInMonth = 4;
/// The characters around an excerpt, its reference aside: quotation marks, ellipses, a space and brackets.
constexpr size_t kFrameLength = 7;

/// The verse cut at its stops into the longest runs of whole clauses that have at most `limit` characters.
std::vector<std::string_view> Excerpts(std::string_view text, size_t limit) {
  constexpr std::string_view kStops = ".:;?!";
  std::vector<std::string_view> excerpts;
  while (text.size() > limit) {
    size_t stop = text.find_last_of(kStops, limit - 1);
    if (stop != std::string_view::npos) {
      excerpts.push_back(text.substr(0, stop + 1));
    } else {
      stop = std::min(text.find_first_of(kStops), text.size());
    }
    text.remove_prefix(std::min(stop + 2, text.size()));
  }
  if (!text.empty()) excerpts.push_back(text);
  return excerpts;
}

/// In quotation marks, with an ellipsis at an end where the sentence runs on.
std::string Quoted(std::string text) {
  if (std::islower(static_cast<unsigned char>(text.front()))) text.insert(0, "…");
  if (text.ends_with(',') || text.ends_with(':') || text.ends_with(';'))
    text.replace(text.size() - 1, 1, "…");
  return fmt::format("“{}”", text);
}

/// The letters alone, so that the same saying in two gospels counts as one.
std::string WordingOf(std::string_view excerpt) {
  std::string letters;
  for (const unsigned char letter : excerpt) {
    if (std::isalpha(letter)) letters += std::tolower(letter);
  }
  return letters;
}

}  // namespace

std::optional<Question> BlankMaker::Make(const Verse& verse) {
  const auto isAvoided = [&](std::string_view word) { return _vocabulary.IsAvoided(word); };
  if (_usedVerses.contains(&verse) || std::ranges::any_of(Tokenize(verse.text), isAvoided))
    return std::nullopt;

  const std::string reference = verse.Reference();
  for (const std::string_view excerpt :
       Excerpts(verse.text, Question::kMaxTextLength - kFrameLength - reference.size())) {
    if (excerpt.size() < (excerpt == verse.text ? kMinVerseLength : kMinPartLength)) continue;
    std::optional<Question> question = BlankOut(excerpt);
    if (!question || !_usedWordings.insert(WordingOf(excerpt)).second) continue;
    _usedVerses.insert(&verse);
    ++_answerUses[question->right];
    question->text = fmt::format("{} ({})", Quoted(question->text), reference);
    return question;
  }
  return std::nullopt;
}

std::optional<Question> BlankMaker::BlankOut(std::string_view excerpt) const {
  const std::vector<std::string_view> tokens = Tokenize(excerpt);
  std::optional<Question> best;
  for (size_t i = 1; i + 1 < tokens.size(); ++i) {
    const std::string_view word = tokens[i];
    if (_vocabulary.Frequency(word) == 0 || IsWornOut(word)) continue;
    if (std::ranges::count(tokens, word, WordingOf) > 1) continue;
    if (_vocabulary.IsPhrase(tokens[i - 1], word) || _vocabulary.IsPhrase(word, tokens[i + 1])) continue;
    if (best && _vocabulary.Frequency(word) >= _vocabulary.Frequency(best->right)) continue;
    std::vector<std::string> rivals = _vocabulary.Rivals(tokens[i - 1], word, tokens[i + 1], tokens);
    if (rivals.size() < Question::kWrongAnswerCount) continue;

    std::string text(excerpt);
    text.replace(word.data() - excerpt.data(), word.size(), "_");
    std::ranges::sort(rivals, {}, [&](const std::string& rival) { return Digest(text + rival); });
    rivals.resize(Question::kWrongAnswerCount);
    best = Question{std::move(text), std::string(word), std::move(rivals)};
  }
  return best;
}

bool BlankMaker::IsWornOut(std::string_view answer) const {
  const auto uses = _answerUses.find(answer);
  return uses != _answerUses.end() && uses->second >= kMaxAnswerUsesInMonth;
}

}  // namespace content
