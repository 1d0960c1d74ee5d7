/*
 * Joins a slider, its two step buttons and a label into one control that reports integers. Drags
 * and button steps both change the slider's value, whose event leads to `OnValueChange`; that
 * translates the position, reports it and updates the label.
 */
#include "core/debug/slider_plus.h"

#include "engine/text/text.h"
#include "engine/ui/selectable.h"

using namespace engine;

namespace {

constexpr int kMostCoinDigits = 6;

}  // namespace

void SliderPlus::OnAttached() {
  slider->onValueChanged.Add(this, &SliderPlus::OnValueChange);
  buttonMinus->onClick.Add(this, [this] { slider->set_value(slider->value() - 1); });
  buttonAdd->onClick.Add(this, [this] { slider->set_value(slider->value() + 1); });
}

void SliderPlus::Init(int min, int max, Callback<int> onValueChange, std::optional<int> value,
                      Callback<const std::string&> setText) {
  // Dropped first and put back last, so that setting the range and the value below reaches neither
  // the old listener nor the new one.
  _onValueChange = nullptr;
  _setText = std::move(setText);
  slider->minValue = min;
  slider->maxValue = max;
  slider->wholeNumbers = true;
  if (value) {
    slider->set_value(*value);
    // Called directly so that the label is written even if the value didn't change.
    OnValueChange(slider->value());
  }
  _onValueChange = std::move(onValueChange);
}

void SliderPlus::OnValueChange(float position) {
  const int value = ValueAt(static_cast<int>(position));
  _onValueChange(value);
  Show(value);
}

void SliderPlus::Show(int value) {
  if (_setText) return _setText(std::to_string(value));
  SetText(std::to_string(value));
}

void SliderPlus::SetText(std::string_view custom) { text->SetText(custom); }

void SliderPlus::Describe(Fields& fields) {
  fields("text", text)("slider", slider)("buttonMinus", buttonMinus)("buttonAdd", buttonAdd);
}

void SliderPlusCoin::Init(Callback<int> onValueChange, int coin) {
  SliderPlus::Init(1, kMostCoinDigits, std::move(onValueChange), Coin2Value(coin));
  // Must follow `Init`, which labels the slider with the value of its position: 350 coins sit at
  // position 3, which would read 100.
  SetText(std::to_string(coin));
}
