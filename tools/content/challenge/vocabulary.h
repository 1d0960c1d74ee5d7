#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/scripture/bible.h"

namespace content {

/// The words and punctuation marks of a text, as views into it. A possessive is one word.
std::vector<std::string_view> Tokenize(std::string_view text);
/// The tokens that are words, without the punctuation marks.
std::vector<std::string_view> WordsOf(const std::vector<std::string_view>& tokens);

/// The words that may be blanked out of a verse, in classes of one kind and grammar, with the company that
/// each keeps in the King James text; and the words that make a verse unfit for a question.
class Vocabulary {
 public:
  /// Reads words.txt, phrases.txt and avoided.txt of `folder`.
  explicit Vocabulary(const std::filesystem::path& folder);

  /// In capitals or not.
  bool IsAvoided(std::string_view word) const;
  /// Whether the two words make a set phrase, in which a blank would be idle or its rivals absurd.
  bool IsPhrase(std::string_view first, std::string_view second) const;
  /// How often the Bible has a word of the classes; 0 for any other word.
  int Frequency(std::string_view word) const;

  /// Wrong answers that fit the grammar of `word` between `before` and `after`: words of its class that the
  /// Bible has after the one and before the other, but never between both. None is a synonym of `word`, of
  /// another, or of a word of `context`.
  std::vector<std::string> Rivals(std::string_view before, std::string_view word, std::string_view after,
                                  const std::vector<std::string_view>& context) const;

  /// The first verse in which the three words stand together, in capitals or not, with or without the stops
  /// between them; a punctuation mark stands for any. A wrong answer that makes such a wording with a blank's
  /// neighbours may well be right. Whether the Bible has the word, in capitals or not: a wrong answer keeps
  /// to its language.
  bool IsBibleWord(std::string_view word) const;
  bool HasWording(std::string_view before, std::string_view word, std::string_view after) const;
  const Verse* FindWording(std::string_view before, std::string_view word, std::string_view after) const;

 private:
  using Synonyms = std::vector<std::string>;
  using WordClass = std::vector<Synonyms>;

  struct Entry {
    size_t wordClass = 0;
    int frequency = 0;
    std::set<std::string_view> follows = {};
    std::set<std::string_view> precedes = {};
  };

  void ReadClasses(const std::filesystem::path& file);
  void StudyBible();
  void StudyVerse(const std::vector<std::string_view>& tokens);

  std::vector<WordClass> _classes;
  std::map<std::string, Entry, std::less<>> _entries;
  std::set<std::string> _avoided;
  std::set<std::string> _phrases;
  std::set<std::string, std::less<>> _bibleWords;
  /// The digests of all three-word wordings of the Bible, sorted.
  std::vector<uint64_t> _wordings;
};

/// The same words in capitals or not, with every punctuation mark alike, as one number.
uint64_t WordingDigest(std::string_view before, std::string_view word, std::string_view after);

}  // namespace content
