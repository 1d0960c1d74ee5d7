#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "level/combo/combo_counter.h"

namespace engine {
class RigGraphic;
class Text;
}  // namespace engine

/// Praises board words found in a row, and encourages the first after many wrong ones.
class ComboPanel : public engine::Behaviour {
 public:
  /// The animation for a combo of one, of two and so on. The words that go with an animation are the text
  /// "scr_game_" followed by its name; a single word gets none.
  std::vector<std::string> comboAniNames;
  std::string inspireSkinName;

  void AddCombo();
  void AddFail() { _counter.AddFail(); }
  void CleanFail() { _counter.CleanFail(); }
  void CleanCombo() { _counter.CleanCombo(); }

  void Describe(engine::Fields& fields) override;

 private:
  void ShowBanner(const std::string& animation);

  engine::Ref<engine::RigGraphic> _graphic;
  engine::Ref<engine::Object> _banner;
  engine::Ref<engine::Text> _text;
  ComboCounter _counter;
  engine::Tween _tween;
};
