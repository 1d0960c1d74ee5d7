#include "content/levels/word_history.h"

namespace content::levels {
namespace {

constexpr int kCostPerUse = 6;
/// The cost of a word from the level just played; it falls away with the distance.
constexpr int kRepeatCost = 3000;

}  // namespace

void WordHistory::Record(const std::string& word, int index) {
  Uses& uses = _uses[word];
  ++uses.count;
  uses.lastIndex = index;
}

int WordHistory::Staleness(const std::string& word, int index) const {
  const auto found = _uses.find(word);
  if (found == _uses.end()) return 0;
  return found->second.count * kCostPerUse + kRepeatCost / (index - found->second.lastIndex);
}

}  // namespace content::levels
