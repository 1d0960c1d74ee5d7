/*
 * Makes questions that blank out one word of a verse and offer wrong answers beside the right one.
 * Make is the way in: without a verdict, Propose searches the verse's excerpts and BlankOut picks
 * the word; with one, Settle builds the question that the verdict spells out, or throws at the
 * verdict's place. Make then records the verse, wording, setting and answers that were used. Later
 * calls are checked against these records, so the order in which verses come in shapes the result.
 */
#include "content/challenge/blank_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "content/base/digest.h"
#include "content/base/strings.h"

namespace content {
namespace {

/// Fewer characters than these give too little to go on. Part of a verse needs more than a whole one.
constexpr size_t kMinVerseLength = 40;
constexpr size_t kMinPartLength = 70;
// Right and wrong uses are counted apart, so one word may reach this limit in both roles.
constexpr int kMaxAnswerUsesInMonth = 4;
/// A blank asks for knowledge when at least these wrong answers are the same kind of thing as its answer.
constexpr std::ptrdiff_t kMinWrongAnswersOfKind = 2;
/// The characters around an excerpt, its reference aside: quotation marks, ellipses, a space and brackets.
constexpr size_t kFrameLength = 7;

/// The verse cut at its stops into the longest runs of whole clauses that have at most `limit` characters.
std::vector<std::string_view> Excerpts(std::string_view text, size_t limit) {
  constexpr std::string_view kStops = ".:;?!";
  std::vector<std::string_view> excerpts;
  while (text.size() > limit) {
    // Searching from `limit - 1` keeps the stop itself within the limit. With a limit of 10 and
    // stops at 4 and 12, characters 0 to 4 are taken and the rest begins at 6.
    size_t stop = text.find_last_of(kStops, limit - 1);
    if (stop != std::string_view::npos) {
      excerpts.push_back(text.substr(0, stop + 1));
    } else {
      // The first clause alone is over the limit, so it is dropped up to its stop and gives no
      // excerpt.
      stop = std::min(text.find_first_of(kStops), text.size());
    }
    // Skips the stop and the space after it; the minimum covers a stop that ends the text.
    text.remove_prefix(std::min(stop + 2, text.size()));
  }
  if (!text.empty()) excerpts.push_back(text);
  return excerpts;
}

bool IsLongEnough(std::string_view excerpt, const Verse& verse) {
  // A whole verse is told from a part by its text.
  return excerpt.size() >= (excerpt == verse.text ? kMinVerseLength : kMinPartLength);
}

/// In quotation marks, with an ellipsis at an end where the sentence runs on.
std::string Quoted(std::string text) {
  // Needs a text that is not empty, which Excerpts sees to. A small first letter means that the
  // excerpt starts in mid-sentence.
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

/// The word without capitals, possessive or plural ending, so that "River's" and "rivers" are "river".
std::string StemOf(std::string_view word) {
  std::string stem;
  for (const unsigned char letter : word) stem += std::tolower(letter);
  for (const std::string_view possessive : {"'s", "'"}) {
    if (stem.ends_with(possessive)) stem.erase(stem.size() - possessive.size());
  }
  // The length limits protect short words: "cities" becomes "city", while "dies" falls through to
  // the last rule and becomes "die", and "his" stays whole.
  if (stem.size() > 4 && stem.ends_with("ies")) {
    stem.replace(stem.size() - 3, 3, "y");
  } else if (stem.size() > 4 && (stem.ends_with("ches") || stem.ends_with("shes") || stem.ends_with("xes") ||
                                 stem.ends_with("sses"))) {
    // "foxes" becomes "fox" and "blesses" becomes "bless".
    stem.erase(stem.size() - 2);
  } else if (stem.size() > 3 && stem.ends_with('s') && !stem.ends_with("ss")) {
    stem.pop_back();
  }
  return stem;
}

/// Whether two words are forms of one, as "seek" and "seeketh", "sow" and "sower" or "stumble" and
/// "stumbling" are (and "sin" and "sinned"): their stems begin alike for five letters, or one stem begins the
/// other and an ending follows. Short stems take only the longer endings, so that "see" and "seed" stay
/// apart.
bool SharesForm(std::string_view one, std::string_view other) {
  constexpr size_t kSameBeginning = 5;
  constexpr size_t kShortStem = 3;
  static const std::set<std::string_view> kEndings = {"s",   "es", "d",   "ed", "th",   "eth",  "st", "est",
                                                      "ing", "er", "ers", "ly", "ness", "ment", "ful"};
  static const std::set<std::string_view> kLongEndings = {"ed", "eth", "est", "ing", "er", "ers"};
  const std::string first = StemOf(one);
  const std::string second = StemOf(other);
  const std::string& shorter = first.size() < second.size() ? first : second;
  const std::string& longer = first.size() < second.size() ? second : first;
  const size_t common = std::ranges::mismatch(shorter, longer).in1 - shorter.begin();
  // The stems part ways before the shorter one ends: "stumble" and "stumbling" share six letters
  // and pass, while two stems that share four do not.
  if (common < shorter.size()) return common >= kSameBeginning;
  std::string_view ending = std::string_view(longer).substr(common);
  if (ending.empty()) return true;
  // Drops a doubled consonant: "sinned" leaves "ned" after "sin", and without its first letter
  // that is the ending "ed".
  if (ending.size() > 1 && ending.front() == shorter.back()) ending.remove_prefix(1);  // "sin" and "sinned"
  // A stem of one or two letters matches only itself, so "be" and "best" stay apart although "st"
  // is an ending.
  if (shorter.size() < kShortStem) return false;
  return (shorter.size() == kShortStem ? kLongEndings : kEndings).contains(ending);
}

/// The answer between the words on either side of its blank, as in "the sower went".
std::string SettingOf(const Question& question) {
  const std::vector<std::string_view> tokens = Tokenize(question.text);
  const size_t at = std::ranges::find(tokens, "_") - tokens.begin();
  // The neighbours on both sides exist because BlankOut and Settle refuse a word that begins or
  // ends its excerpt.
  std::string setting = fmt::format("{} {} {}", tokens[at - 1], question.right, tokens[at + 1]);
  for (char& letter : setting) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return setting;
}

/// The question's text: our lead-in, if any, the quotation and its reference.
std::string Framed(const std::string& lead, std::string_view blanked, const std::string& reference) {
  return fmt::format("{}{}{} ({})", lead, lead.empty() ? "" : " ", Quoted(std::string(blanked)), reference);
}

}  // namespace

std::optional<Question> BlankMaker::Make(const Verse& verse, const Verdict* verdict) {
  const std::string reference = verse.Reference();
  const bool isRefused = verdict && verdict->kind == Verdict::Kind::kRefused;
  const auto isAvoided = [&](std::string_view word) { return _vocabulary.IsAvoided(word); };
  // A verse that cannot be asked is passed over quietly, unless a verdict wants it asked; then the
  // verdict is at fault. A refusal agrees with the outcome and raises nothing.
  if (_usedVerses.contains(&verse) || std::ranges::any_of(Tokenize(verse.text), isAvoided)) {
    if (verdict && !isRefused)
      throw ContentError(verdict->where, reference + " is used or holds an avoided word");
    return std::nullopt;
  }
  if (isRefused) return std::nullopt;

  std::optional<Blank> blank = verdict ? Settle(verse, *verdict) : Propose(verse);
  if (!blank) return std::nullopt;
  // The last check, because IsRefrain also records the setting when it finds no refrain. Placed
  // earlier, it would record questions that a later check turns down.
  if (const std::string setting = SettingOf(blank->question); IsRefrain(setting, blank->excerpt)) {
    if (!verdict) return std::nullopt;
    throw ContentError(verdict->where,
                       fmt::format("the month asks '{}' already, in much the same words", setting));
  }
  // Reached only by a question that will be returned, so a rejected one uses up no verse, wording
  // or answer. Verses are known by address, so a verse has to come in as the same object each time
  // to be recognized.
  _usedVerses.insert(&verse);
  _usedWordings.insert(WordingOf(blank->excerpt));
  ++_answerUses[blank->question.right];
  for (const std::string& answer : blank->question.wrong) ++_wrongAnswerUses[answer];
  // Moved out last, since the counts above still read the question.
  return std::move(blank->question);
}

std::string BlankMaker::KindOf(std::string_view word) const {
  const WordKind* kind = _vocabulary.KindOf(word);
  // "?" stands for a word that the vocabulary puts under no kind.
  return kind ? kind->name : "?";
}

std::optional<BlankMaker::Blank> BlankMaker::Propose(const Verse& verse) const {
  const std::string reference = verse.Reference();
  // The first excerpt that yields a question wins, even if a later one holds a rarer word. The
  // limit leaves room for the reference and the frame that Framed adds.
  for (const std::string_view excerpt :
       Excerpts(verse.text, Question::kMaxTextLength - kFrameLength - reference.size())) {
    if (!IsLongEnough(excerpt, verse) || _usedWordings.contains(WordingOf(excerpt))) continue;
    if (std::optional<Question> question = BlankOut(excerpt, reference)) {
      question->text = Framed("", question->text, reference);
      return Blank{excerpt, std::move(*question)};
    }
  }
  return std::nullopt;
}

BlankMaker::Blank BlankMaker::Settle(const Verse& verse, const Verdict& verdict) const {
  const std::string reference = verse.Reference();
  // A lead-in costs its own length and the space that Framed puts after it.
  const size_t frame = kFrameLength + reference.size() + (verdict.lead.empty() ? 0 : verdict.lead.size() + 1);
  // The limit passed to Excerpts below is unsigned; this check keeps it above zero and stops it
  // from wrapping round.
  if (frame >= Question::kMaxTextLength) throw ContentError(verdict.where, "the lead-in is too long");
  const auto isAvoided = [&](std::string_view word) { return _vocabulary.IsAvoided(word); };
  if (std::ranges::any_of(Tokenize(verdict.lead), isAvoided))
    throw ContentError(verdict.where, "the lead-in holds an avoided word");
  // BlankOut skips a word that has reached this limit, but here the word was chosen by the
  // verdict, so it is an error to be shown.
  if (UsesOf(_answerUses, verdict.right) >= kMaxAnswerUsesInMonth) {
    throw ContentError(verdict.where, fmt::format("'{}' is the answer of {} blanks of the month already",
                                                  verdict.right, kMaxAnswerUsesInMonth));
  }
  for (const std::string& answer : verdict.wrong) {
    if (UsesOf(_wrongAnswerUses, answer) >= kMaxAnswerUsesInMonth) {
      throw ContentError(verdict.where,
                         fmt::format("'{}' is a wrong answer of {} blanks of the month already", answer,
                                     kMaxAnswerUsesInMonth));
    }
  }
  // The first quotation that holds the word and makes a fair blank, as a proposal would take it.
  std::optional<std::string> firstFault;
  for (const std::string_view excerpt : Excerpts(verse.text, Question::kMaxTextLength - frame)) {
    const std::vector<std::string_view> tokens = Tokenize(excerpt);
    // Trying the first place is enough: a word that stands twice in an excerpt is refused in any
    // case, as GivesAway finds the other one.
    const auto found = std::ranges::find(tokens, verdict.right);
    // Such an excerpt is no fault of the verdict, as another may suit. If none holds the word at a
    // fair length, the last error below says so.
    if (found == tokens.end() || !IsLongEnough(excerpt, verse)) continue;
    const size_t at = found - tokens.begin();
    std::optional<std::string> fault;
    if (at == 0 || at + 1 == tokens.size()) {
      fault = fmt::format("'{}' begins or ends its quotation", verdict.right);
    } else if (_usedWordings.contains(WordingOf(excerpt))) {
      fault = "these words are asked already";
    } else {
      // The lead-in is searched along with the reference, since it too is shown beside the blank.
      fault = GivesAway(tokens, at, reference + " " + verdict.lead);
      if (!fault) fault = FaultOfAnswers(tokens, at, verdict);
    }
    if (!fault) {
      std::string text(excerpt);
      // The token is a view into the excerpt, so the distance between the pointers is its
      // position: blanking "sower" in "the sower went" replaces five characters at 4.
      text.replace(found->data() - excerpt.data(), found->size(), "_");
      return {excerpt, Question{Framed(verdict.lead, text, reference), verdict.right, verdict.wrong}};
    }
    // The fault of the earliest excerpt is the one reported, and only if no later excerpt works.
    if (!firstFault) firstFault = fault;
  }
  if (firstFault) throw ContentError(verdict.where, *firstFault);
  throw ContentError(verdict.where,
                     fmt::format("'{}' is not a word inside a quotation of {} that fits the screen{}",
                                 verdict.right, reference, verdict.lead.empty() ? "" : " with the lead-in"));
}

std::optional<Question> BlankMaker::BlankOut(std::string_view excerpt, const std::string& reference) const {
  const std::vector<std::string_view> tokens = Tokenize(excerpt);
  std::optional<Question> best;
  // The first and last words are left out, as a blank needs a neighbour on each side. Writing `i +
  // 1 <` instead of subtracting from the size keeps an empty list from wrapping round.
  for (size_t i = 1; i + 1 < tokens.size(); ++i) {
    const std::string_view word = tokens[i];
    if (_vocabulary.Frequency(word) == 0 || UsesOf(_answerUses, word) >= kMaxAnswerUsesInMonth) continue;
    // A word that forms a phrase with a neighbour is not blanked.
    if (_vocabulary.IsPhrase(tokens[i - 1], word) || _vocabulary.IsPhrase(word, tokens[i + 1])) continue;
    // Keeps the rarest word that passes, the earlier one on a tie: of usable words with
    // frequencies 12, 5 and 5 the second wins. It stands before the search for rivals, which is
    // then spared for words that could not win.
    if (best && _vocabulary.Frequency(word) >= _vocabulary.Frequency(best->right)) continue;
    std::vector<std::string> rivals = _vocabulary.Rivals(tokens[i - 1], word, tokens[i + 1], tokens);
    // Drops rivals that were wrong answers too often, and those that would complete a wording the
    // vocabulary knows, since they might be right as well.
    std::erase_if(rivals, [&](const std::string& rival) {
      return UsesOf(_wrongAnswerUses, rival) >= kMaxAnswerUsesInMonth || WordingMadeBy(tokens, i, rival);
    });
    if (rivals.size() < Question::kWrongAnswerCount || GivesAway(tokens, i, reference)) continue;

    std::string text(excerpt);
    text.replace(word.data() - excerpt.data(), word.size(), "_");
    // Sorting by a digest of text and rival gives a pick that looks random and varies with the
    // text, yet is the same on every run.
    std::ranges::sort(rivals, {}, [&](const std::string& rival) { return Digest(text + rival); });
    // The check above made sure that there are enough rivals, so this cuts the list and never pads
    // it with empty answers.
    rivals.resize(Question::kWrongAnswerCount);
    best = Question{std::move(text), std::string(word), std::move(rivals)};
  }
  return best;
}

std::optional<std::string> BlankMaker::GivesAway(const std::vector<std::string_view>& tokens, size_t at,
                                                 const std::string& reference) const {
  for (size_t i = 0; i < tokens.size(); ++i) {
    // The word's own place is passed over, or it would match itself every time.
    if (i != at && AreForms(tokens[i], tokens[at]))
      return fmt::format("'{}' stands in the quotation beside '{}'", tokens[i], tokens[at]);
  }
  for (const std::string_view word : Tokenize(reference)) {
    if (AreForms(word, tokens[at]))
      return fmt::format("the reference or lead-in gives '{}' away", tokens[at]);
  }
  return std::nullopt;
}

std::optional<std::string> BlankMaker::FaultOfAnswers(const std::vector<std::string_view>& tokens, size_t at,
                                                      const Verdict& verdict) const {
  const WordKind* kind = _vocabulary.FindKind(verdict.wordKind);
  // Comes first because the checks below read through `kind`.
  if (!kind) return fmt::format("kinds.txt has no kind '{}'", verdict.wordKind);
  if (!kind->Holds(verdict.right))
    return fmt::format("kinds.txt does not list '{}' among the {}", verdict.right, kind->name);
  for (const std::string& answer : verdict.wrong) {
    // A wrong answer may have several words, and each must pass.
    for (const std::string_view word : Tokenize(answer)) {
      if (_vocabulary.IsAvoided(word)) return fmt::format("'{}' is an avoided word", answer);
      if (!_vocabulary.IsBibleWord(word)) return fmt::format("'{}' is no word of the Bible's", answer);
    }
    if (AreForms(answer, verdict.right)) return fmt::format("'{}' is a form of '{}'", answer, verdict.right);
    if (kind->AreSynonyms(answer, verdict.right)) {
      return fmt::format("'{}' is too close to '{}' to be wrong: kinds.txt joins them with '/'", answer,
                         verdict.right);
    }
    // The verdict can excuse an answer from the test of wordings below, but not from the tests
    // above.
    if (verdict.wordingsAllowed.contains(answer)) continue;
    if (const auto wording = WordingMadeBy(tokens, at, answer)) {
      // The result of FindWording is used without a check because WordingMadeBy returns only
      // wordings that the vocabulary has.
      return fmt::format("'{}' stands in {}: '{}' may be right", fmt::join(*wording, " "),
                         _vocabulary.FindWording(*wording)->Reference(), answer);
    }
  }
  const auto ofKind =
      std::ranges::count_if(verdict.wrong, [&](const std::string& answer) { return kind->Holds(answer); });
  // Checked over the whole list: beyond this minimum, wrong answers may be of other kinds.
  if (ofKind < kMinWrongAnswersOfKind) {
    return fmt::format("{} of the wrong answers are among the {} in kinds.txt; at least {} must be", ofKind,
                       kind->name, kMinWrongAnswersOfKind);
  }
  return std::nullopt;
}

bool BlankMaker::AreForms(std::string_view one, std::string_view other) const {
  // Spelling is tried first; the vocabulary's roots serve for pairs whose spelling does not show
  // the kinship.
  return SharesForm(one, other) || _vocabulary.ShareRoot(one, other);
}

std::optional<std::vector<std::string_view>> BlankMaker::WordingMadeBy(
    const std::vector<std::string_view>& tokens, size_t at, std::string_view answer) const {
  constexpr size_t kLength = Vocabulary::kWordingLength;
  // The words alone, over any stop, with the answer in the blank as the last of those up to it.
  std::vector<std::string_view> words =
      WordsOf({tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(at)});
  // WordsOf leaves out stops, so the blank's place among the words can differ from `at` and is
  // taken anew.
  const size_t blank = words.size();
  words.push_back(answer);
  std::ranges::copy(WordsOf({tokens.begin() + static_cast<std::ptrdiff_t>(at + 1), tokens.end()}),
                    std::back_inserter(words));
  // Tries each run of `kLength` words that covers the blank. Were the length 3 and the blank at 5,
  // runs would start at 3, 4 and 5. Near the beginning the start is held at 0, as the subtraction
  // would wrap.
  for (size_t first = blank >= kLength - 1 ? blank - (kLength - 1) : 0;
       first <= blank && first + kLength <= words.size(); ++first) {
    const std::span wording = std::span(words).subspan(first, kLength);
    if (_vocabulary.HasWording(wording)) return std::vector(wording.begin(), wording.end());
  }
  return std::nullopt;
}

bool BlankMaker::IsRefrain(const std::string& setting, std::string_view excerpt) {
  // Most of the words are the same as those of a quotation asked before with the same setting.
  constexpr double kSameShare = 0.6;
  std::set<std::string> words;
  for (const std::string_view token : Tokenize(excerpt)) words.insert(StemOf(token));
  const auto [first, last] = _settings.equal_range(setting);
  for (auto asked = first; asked != last; ++asked) {
    std::vector<std::string> shared;
    // Both sets are sorted, as the intersection requires.
    std::ranges::set_intersection(words, asked->second, std::back_inserter(shared));
    // Measured against the larger set, so a short quotation inside a long one does not count by
    // itself: with 10 and 8 stems, 7 shared make a refrain and 5 do not.
    if (shared.size() >= kSameShare * std::max(words.size(), asked->second.size())) return true;
  }
  // Kept for later calls, so asking twice about one quotation finds it to be its own refrain. A
  // setting may have several entries, one for each quotation that passed.
  _settings.emplace(setting, std::move(words));
  return false;
}

int BlankMaker::UsesOf(const std::map<std::string, int, std::less<>>& uses, std::string_view answer) {
  // Looks up without adding an entry, which `[]` would do; an answer not yet used counts as 0.
  const auto found = uses.find(answer);
  return found == uses.end() ? 0 : found->second;
}

}  // namespace content
