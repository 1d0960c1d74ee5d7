#pragma once

#include <string>

#include "core/const/value.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// The number on the coin bar. It counts toward the balance, and warns by its colour when coins are few.
class CoinText : public engine::Behaviour {
 public:
  engine::Color normalColor;
  engine::Color insufficientColor = engine::Color::Hex(0xFF0000);
  int colorLimit = Const::Value::COIN_COLOR_LIMIT;
  /// Above it a fixed text stands for the number.
  int textLimit = Const::Value::COIN_TEXT_LIMIT;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void Show(int coins);

  std::string _maxText;
  int _target = 0;
  int _shown = 0;
  engine::Tween _count;
};
