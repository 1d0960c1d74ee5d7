/*
 * Sizes a sheet of paper to its text, which has to be set before the height is measured.
 */
#include "story/verses/verse_sheet.h"

#include "engine/text/text.h"
#include "framework/extensions/string_extension.h"

void VerseSheet::Show(std::string_view verses) {
  storyText->SetText(BaseFramework::StringExtension::Trim(verses));
  set_height(fullHeight());
}

float VerseSheet::fullHeight() const {
  // The text is measured at its present width, so a preferred height of 300 with a padding of 40
  // gives 340.
  return storyText->PreferredSize(storyText->object().size().x).y + padding;
}

void VerseSheet::Describe(engine::Fields& fields) { fields("storyText", storyText)("padding", padding); }
