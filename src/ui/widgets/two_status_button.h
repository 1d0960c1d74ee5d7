#pragma once

#include "engine/ui/image.h"

namespace BaseFramework::UI {

/// A button whose image changes between its own sprite and `inactiveSprite` with each click.
class TwoStatusButton : public engine::Behaviour {
 public:
  bool isActive = true;
  engine::AssetPtr<engine::Sprite> inactiveSprite;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Flip();

  engine::Ref<engine::Image> _image;
  engine::AssetPtr<engine::Sprite> _activeSprite;
};

}  // namespace BaseFramework::UI
