#pragma once

#include "engine/scene/behaviour.h"

/// Scales its object so that a page laid out at `pageSize` fits its parent whole, and lets it take up the
/// room that is left over, to at most `maxHeight`.
class PageFit : public engine::Component {
 public:
  engine::Vec2 pageSize{720, 1280};
  float maxHeight = 1400;

  void Describe(engine::Fields& fields) override { fields("pageSize", pageSize)("maxHeight", maxHeight); }

 private:
  void Awake() override {
    const engine::Vec2 room = object().parent()->size();
    const float scale = std::min(room.x / pageSize.x, room.y / pageSize.y);
    object().set_localScale(scale);
    object().set_size({room.x / scale, std::min(room.y / scale, maxHeight)});
  }
};
