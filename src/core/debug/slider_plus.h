#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

/// A slider of whole numbers, with a label and a button at each end to step it.
class SliderPlus : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Button> buttonMinus, buttonAdd;

  /// Moves it to `value`, if given, without reporting that. `setText` takes over the showing of values.
  void Init(int min, int max, engine::Callback<int> onValueChange, std::optional<int> value,
            engine::Callback<const std::string&> setText = {});
  void SetText(std::string_view custom);

  void Describe(engine::Fields& fields) override;

 protected:
  /// What a position of the slider stands for.
  virtual int ValueAt(int position) const { return position; }

 private:
  void OnAttached() override;
  void OnValueChange(float position);
  void Show(int value);

  engine::Callback<int> _onValueChange;
  engine::Callback<const std::string&> _setText;
};

/// A slider of coins, whose position is their number of digits.
class SliderPlusCoin : public SliderPlus {
 public:
  void Init(engine::Callback<int> onValueChange, int coin);

  static int Coin2Value(int coin) { return coin <= 0 ? 0 : Coin2Value(coin / 10) + 1; }
  static int Value2Coin(int value) { return value <= 1 ? 1 : Value2Coin(value - 1) * 10; }

 private:
  int ValueAt(int position) const override { return Value2Coin(position); }
};
