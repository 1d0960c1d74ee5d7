#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/base/error.h"
#include "content/scripture/bible.h"

namespace content {

/// The words and punctuation marks of a text, as views into it. A possessive is one word.
std::vector<std::string_view> Tokenize(std::string_view text);
/// The tokens that are words, without the punctuation marks.
std::vector<std::string_view> WordsOf(const std::vector<std::string_view>& tokens);

/// One kind of word of kinds.txt: words of one kind of thing and one grammar, in groups of words too close in
/// meaning for one to be wrong where another is right.
struct WordKind {
  using Synonyms = std::vector<std::string>;

  std::string name;
  std::vector<Synonyms> groups;

  bool Holds(std::string_view word) const;
  /// Whether the two are the same word or in one group.
  bool AreSynonyms(std::string_view one, std::string_view other) const;
};

/// The words that may be blanked out of a verse, by kind, with the company that each keeps in the King James
/// text; the words that share a root although their letters differ; and the words that make a verse unfit
/// for a question.
class Vocabulary {
 public:
  /// How many words in a row make a wording of the Bible that a wrong answer may not continue.
  static constexpr size_t kWordingLength = 4;

  /// Reads kinds.txt, roots.txt, phrases.txt and avoided.txt of `folder`.
  explicit Vocabulary(const std::filesystem::path& folder);

  /// In capitals or not.
  bool IsAvoided(std::string_view word) const;
  /// Whether the two words make a set phrase, in which a blank would be idle or its rivals absurd.
  bool IsPhrase(std::string_view first, std::string_view second) const;
  /// How often the Bible has a word of the kinds; 0 for any other word.
  int Frequency(std::string_view word) const;
  /// Whether roots.txt puts the two words in one family, as "filled" and "full", in capitals or not.
  bool ShareRoot(std::string_view one, std::string_view other) const;

  /// The kind of that name, if any.
  const WordKind* FindKind(std::string_view name) const;
  /// The first kind that holds the word, if any.
  const WordKind* KindOf(std::string_view word) const;

  /// Wrong answers that fit the grammar of `word` between `before` and `after`: words of its first kind that
  /// the Bible has after the one and before the other. None is a synonym of `word`, of another, or of a word
  /// of `context`.
  std::vector<std::string> Rivals(std::string_view before, std::string_view word, std::string_view after,
                                  const std::vector<std::string_view>& context) const;

  /// Whether the Bible has the word, in capitals or not: a wrong answer keeps to its language.
  bool IsBibleWord(std::string_view word) const;
  /// Whether these `kWordingLength` words stand in a row in the Bible, as `FindWording` finds them.
  bool HasWording(std::span<const std::string_view> words) const;
  /// The first verse in which these `kWordingLength` words stand in a row, in capitals or not, over any stop
  /// between them.
  const Verse* FindWording(std::span<const std::string_view> words) const;

 private:
  struct Entry {
    std::vector<size_t> kinds = {};
    int frequency = 0;
    std::set<std::string_view> follows = {};
    std::set<std::string_view> precedes = {};
  };

  void ReadKinds(const std::filesystem::path& file);
  void ReadRoots(const std::filesystem::path& file);
  void StudyBible();
  void StudyVerse(const std::vector<std::string_view>& tokens);

  std::vector<WordKind> _kinds;
  std::map<std::string, Entry, std::less<>> _entries;
  /// Each word of roots.txt with the number of its family.
  std::map<std::string, size_t, std::less<>> _roots;
  std::set<std::string> _avoided;
  std::set<std::string> _phrases;
  std::set<std::string, std::less<>> _bibleWords;
  /// The digests of all wordings of `kWordingLength` words in the Bible, sorted.
  std::vector<uint64_t> _wordings;
};

/// The same words in capitals or not as one number.
uint64_t WordingDigest(std::span<const std::string_view> words);

}  // namespace content
