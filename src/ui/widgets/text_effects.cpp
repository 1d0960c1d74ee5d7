/*
 * Blinks a text while its component is enabled, and separately picks one loading tip at Start.
 */
#include "ui/widgets/text_effects.h"

#include "engine/base/random.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/string_extension.h"
#include "framework/text/localization.h"

using namespace engine;
using namespace BaseFramework;

void TapTextAnimation::Awake() {
  _text = object().GetComponent<Text>();
  _originColor = _text->color();
}

void TapTextAnimation::OnEnable() {
  // Yoyo plays the fade there and back, so the default second makes a two-second blink.
  _tween = tween::Fade(*_text, _endValue, _duration)
               .SetEase(Ease::InQuart)
               .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TapTextAnimation::OnDisable() {
  _tween.Kill();
  // Killing the tween leaves the alpha wherever it stood, so the colour saved in Awake is put
  // back.
  _text->set_color(_originColor);
}

void TipsText::Start() {
  const auto tips = StringExtension::Split(Localize("scr_load_tips"), "|");
  Ref(object().GetComponent<Text>())->SetText(tips.at(Random::Range(0, static_cast<int>(tips.size()))));
}
