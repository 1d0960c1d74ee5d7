#pragma once

#include <string>
#include <vector>

#include "content/base/xml.h"
#include "content/scripture/bible.h"
#include "content/scripture/question.h"

namespace content {

/// The words of a story: what its story.xml says, with the verses looked up.
struct Story {
  struct Section {
    Passage passage;
    /// The chip's own question comes first.
    std::vector<Question> questions;
  };

  std::string title;
  std::string source;
  std::string reference;
  std::vector<Section> sections;
};

/// Reads the `<story>` with that index (from 0). Throws a ContentError at the first rule that it breaks.
Story ReadStory(const Element& source, int index);

}  // namespace content
