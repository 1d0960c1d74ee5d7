#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace host {

/// The test store's question: buy or cancel. It takes the touches and the back key from the game, and gives
/// one answer.
class PurchaseSheet : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> sheet;
  engine::Ref<engine::Text> productText;
  engine::Callback<> onBuy, onCancel;

  void ShowProduct(const std::string& productId);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void Buy() { Answer(onBuy); }
  void Cancel() { Answer(onCancel); }
  void Answer(const engine::Callback<>& answer);
};

}  // namespace host
