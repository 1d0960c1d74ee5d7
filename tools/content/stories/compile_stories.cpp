/*
 * Builds the JSON catalogue of stories and the tab-separated quiz table in one pass over the story
 * folders. Each folder must carry the number of its place in the list, so a story has the same
 * index in both outputs. The finished strings are stored after the loop, each once as shipped data
 * and once as a table.
 */
#include "content/stories/compile_stories.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/art/picture.h"
#include "content/base/files.h"
#include "content/build/build.h"
#include "content/levels/curve.h"
#include "content/stories/story.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// For a story whose picture is still to be drawn. The art step is the one that insists on pictures.
constexpr Point kDefaultButton{500, 560};

// The first <quiz> child decides. A missing picture, or one without such a child, gives the
// default place.
Point QuizButtonOf(const fs::path& pictureFile) {
  if (!exists(pictureFile)) return kDefaultButton;
  for (const Element& child : LoadXml(pictureFile, "picture").children) {
    if (child.name != "quiz") continue;
    const std::vector<float> at = child.Numbers("at", 2);
    return {at[0], at[1]};
  }
  return kDefaultButton;
}

nlohmann::ordered_json CatalogueEntry(const Story& story, int index) {
  std::vector<std::string> verses;
  for (const Story::Section& section : story.sections) verses.push_back(NumberedText(section.passage, "\n"));
  return {{"index", index},
          {"storyName", story.title},
          {"verseSource", story.source},
          {"bookChapter", story.reference},
          {"verses", verses}};
}

}  // namespace

std::string QuizRows(const Story& story, int index, Point button) {
  std::vector<Question> questions;
  for (const Story::Section& section : story.sections)
    std::ranges::copy(section.questions, std::back_inserter(questions));
  // One call covers the whole story, so the cells run on across its sections and `next` must
  // advance once per question.
  const std::vector<std::string> cells = ToCells(questions);
  // The game counts from the middle of the picture, with y up.
  const long x = std::lround(button.x - kStoryFrame.width / 2);
  // The picture's y grows downwards, hence the swapped subtraction: a button at the exact centre
  // of the frame becomes 0,0 and one above it gets a positive y.
  const long y = std::lround(kStoryFrame.height / 2 - button.y);

  std::string rows;
  auto next = cells.begin();
  // Story and section numbers are written from 1. For story index 0 with sections of 2 and 3
  // questions, the first three columns run 1 1 true, 1 1 false, 1 2 true, 1 2 false, 1 2 false.
  for (size_t chips = 1; chips <= story.sections.size(); ++chips) {
    for (size_t i = 0; i < story.sections[chips - 1].questions.size(); ++i) {
      rows += fmt::format("{}\t{}\t{}\t{}\t{},{}\n", index + 1, chips, i == 0, *next++, x, y);
    }
  }
  return rows;
}

void CompileStories(Build& build) {
  const fs::path root = build.root() / "stories";
  const std::vector<fs::path> folders = ListFolders(root);
  // The loop below indexes `folders` up to kStoryCount, so a shorter list must stop here.
  if (folders.size() != levels::kStoryCount) {
    throw ContentError(root,
                       fmt::format("there are {} stories, not {}", levels::kStoryCount, folders.size()));
  }

  nlohmann::ordered_json catalogue;
  std::string quiz;
  for (int index = 0; index < levels::kStoryCount; ++index) {
    build.Try([&] {
      const fs::path& folder = folders[index];
      // Index 0 expects a folder that starts with "01_", index 11 one with "12_".
      const std::string prefix = fmt::format("{:02}_", index + 1);
      if (!folder.filename().string().starts_with(prefix))
        throw ContentError(folder, "expected story " + prefix);
      const Story story = ReadStory(LoadXml(folder / "story.xml", "story"), index);
      catalogue.push_back(CatalogueEntry(story, index));
      quiz += QuizRows(story, index, QuizButtonOf(folder / "picture.svg"));
    });
  }

  build.Shipped("data/config/story").AddText("story_config", catalogue.dump());
  build.AddTable("story_config.json", catalogue.dump(2) + "\n");
  build.Shipped("data/quiz").AddText("quiz", quiz);
  build.AddTable("quiz.tsv", quiz);
}

}  // namespace content
