#pragma once

#include <deque>
#include <string>

namespace playtest {

/// The words of a command, taken from the front. Double quotes keep blanks in a word, and "#" begins a
/// comment. Asking for one that is missing or malformed throws a `Failure`.
class Words {
 public:
  explicit Words(const std::string& line);

  bool empty() const { return _words.empty(); }
  std::size_t size() const { return _words.size(); }
  std::string Take();
  double TakeNumber();
  /// A whole number from 0.
  int TakeCount();
  /// Takes the next word if it is `word`.
  bool Accept(const std::string& word);
  void ExpectAtMost(std::size_t count) const;

 private:
  std::deque<std::string> _words;
};

}  // namespace playtest
