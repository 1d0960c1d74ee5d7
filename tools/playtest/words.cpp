/*
 * Splits a command line into words up front, then hands them out from the front, throwing when one
 * does not fit what was asked.
 */
#include "playtest/words.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "playtest/session.h"

namespace playtest {
namespace {

// Below the largest 32-bit int, so the cast in TakeCount cannot overflow.
constexpr double kLargestNumber = 2e9;

}  // namespace

Words::Words(const std::string& line) {
  std::istringstream text(line);
  // A "#" starts a comment only where a word would begin; "a#b" stays one word.
  for (std::string word; text >> std::ws && text.peek() != '#' && text >> std::quoted(word);)
    _words.push_back(word);
}

std::string Words::Take() {
  if (empty()) throw Failure("the command is cut short");
  std::string word = std::move(_words.front());
  _words.pop_front();
  return word;
}

double Words::TakeNumber() {
  const std::string word = Take();
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Parsing may stop early, as in "12x", so the end must be reached. The negated comparison also
  // refuses "nan".
  if (error != std::errc() || *end || !(std::abs(number) <= kLargestNumber))
    throw Failure(word + " is not a number");
  return number;
}

int Words::TakeCount() {
  const double number = TakeNumber();
  if (number < 0 || number != std::floor(number)) throw Failure("expected a whole number from 0");
  return static_cast<int>(number);
}

bool Words::Accept(const std::string& word) {
  if (empty() || _words.front() != word) return false;
  _words.pop_front();
  return true;
}

void Words::ExpectAtMost(std::size_t count) const {
  // The count is also the index of the first surplus word.
  if (size() > count) throw Failure("did not expect " + _words[count]);
}

}  // namespace playtest
