#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/levels/level.h"
#include "content/levels/lexicon.h"

namespace content::levels {

/// What is wrong with a level or with the catalogue, a sentence to a fault.
using Faults = std::vector<std::string>;

/// Holds the levels of a catalogue, in the order of play, to the rules that make them fair and playable.
class Checker {
 public:
  explicit Checker(const Lexicon& lexicon) : _lexicon(lexicon) {}

  /// The faults of the next level, both in itself and against the levels before it.
  Faults CheckNext(const Level& level);

  /// The faults of all the levels seen, taken as the whole catalogue.
  Faults CheckTotals() const;

 private:
  void CheckVocabulary(const Level& level, Faults& faults) const;

  const Lexicon& _lexicon;
  std::map<std::string, int> _levelOfWheel;
  int _levelCount = 0;
  int _bonusLevelCount = 0;
  int _pluralLevelCount = 0;
};

}  // namespace content::levels
