/*
 * Turns a <story> element into a Story and stops at the first broken rule. One SectionReader
 * handles all the sections in document order, because it carries the verses told and the questions
 * asked from one to the next. Within a section the passage is read before the questions, whose
 * proofs may lie in it.
 */
#include "content/stories/story.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/base/strings.h"
#include "content/levels/curve.h"

namespace content {
namespace {

constexpr size_t kMinVerses = 2;
constexpr size_t kMaxVerses = 8;
constexpr size_t kMinQuestions = 2;
constexpr size_t kMaxQuestions = 3;

/// Reads a story's sections in order, remembering what the player has been told and asked so far.
class SectionReader {
 public:
  Story::Section Read(const Element& source) {
    if (source.name != "section") source.Fail("a story holds only <section>");
    ReadPassage(source);

    Story::Section section{_passage, {}};
    for (const Element& child : source.children) {
      const bool isOwn = child.Get("own") == "true";
      // `questions` is empty only at the first child, so that one must have own="true" and a later
      // one must not.
      if (isOwn != section.questions.empty())
        child.Fail("a section's first question, and no other, is its own");
      section.questions.push_back(ReadQuestion(child, isOwn));
    }
    // Checked after the loop, so a section without any questions fails here too.
    if (section.questions.size() < kMinQuestions || section.questions.size() > kMaxQuestions) {
      source.Fail(fmt::format("a section has {} or {} questions", kMinQuestions, kMaxQuestions));
    }
    return section;
  }

 private:
  void ReadPassage(const Element& source) {
    const Passage passage = Bible::KingJames().Find(source.Require("passage"), source.where);
    if (passage.size() < kMinVerses || passage.size() > kMaxVerses) {
      source.Fail(
          fmt::format("a passage has {} to {} verses, not {}", kMinVerses, kMaxVerses, passage.size()));
    }
    // Each section tells verses of its own, so no passage of a story, whole or in part, is shown twice.
    for (const Verse* verse : passage) {
      // Verses are compared by address. This relies on Find giving the same Verse object each time
      // it meets the same verse.
      if (!_told.insert(verse).second) source.Fail(verse->Reference() + " has been told already");
    }
    _passage = passage;
  }

  Question ReadQuestion(const Element& source, bool isOwn) {
    if (source.name != "question") source.Fail("a section holds only <question>");
    for (const Verse* proof : Bible::KingJames().Find(source.Require("proof"), source.where)) {
      // A proof may come from this section or an earlier one, but an own question is held to the
      // current passage by the next check.
      if (!_told.contains(proof)) source.Fail(proof->Reference() + " has not been told yet");
      if (isOwn && std::ranges::count(_passage, proof) == 0)
        source.Fail("a chip's own question is about its own passage");
    }
    const Question question{source.Require("ask"), source.Require("right"),
                            Split(source.Require("wrong"), "|"), source.where};
    question.Check();
    // Only identical wording counts as a repeat.
    if (!_asked.insert(question.text).second) source.Fail("this has been asked already");
    return question;
  }

  Passage _passage;
  // Grows over the whole story, while _passage is replaced at each section. A reader must
  // therefore not be reused for a second story.
  std::set<const Verse*> _told;
  std::set<std::string> _asked;
};

}  // namespace

Story ReadStory(const Element& source, int index) {
  Story story{source.Require("title"), source.Require("source"), source.Require("reference"), {}};
  for (const std::string& text : {story.title, story.source, story.reference})
    CheckPlainText(text, source.where);

  SectionReader reader;
  for (const Element& section : source.children) story.sections.push_back(reader.Read(section));
  // The number of sections is fixed by the story's index, so a story moved to another place may
  // need more or fewer.
  const int expected = levels::SectionCountOf(index);
  if (std::ssize(story.sections) != expected) {
    source.Fail(fmt::format("story {} has {} sections, not {}", index + 1, expected, story.sections.size()));
  }
  return story;
}

}  // namespace content
