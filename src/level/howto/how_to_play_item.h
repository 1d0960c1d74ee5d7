#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

/// A page of the instructions, which is listed once the player has met its feature.
struct HowToPlayCore {
  int index;
  const char* textKey;
  bool (*isUnlock)();

  static const std::array<HowToPlayCore, 5> kAll;
};

/// Shows one page: its picture, made of the game's own pieces, and its note.
class HowToPlayItem : public engine::Behaviour {
 public:
  int index() const { return _index; }
  void Init(int index);

  void Describe(engine::Fields& fields) override;

 private:
  int _index = 0;
  /// Has a child for each page.
  engine::Ref<engine::Object> _noteImage;
  engine::Ref<engine::Text> _noteText;
};
