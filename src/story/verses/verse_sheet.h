#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

/// The sheet of paper that verses are read on (the layout part "story/verses"). It hangs from its top edge,
/// and cuts the text off while it is lower than the text needs.
class VerseSheet : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> storyText;
  /// The paper above and below the text, together.
  float padding = 0;

  /// Sets the text and makes the sheet as high as it needs.
  void Show(std::string_view verses);
  float fullHeight() const;
  void set_height(float height) { object().set_size({object().size().x, height}); }

  void Describe(engine::Fields& fields) override;
};
