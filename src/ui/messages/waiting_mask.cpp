/*
 * Show brings the mask to the front of its siblings, activates it and schedules Hide after
 * `showTime`. Activation starts an endless count that redraws the dots, and deactivation kills it.
 */
#include "ui/messages/waiting_mask.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/tasks/coroutine_task.h"
#include "framework/text/localization.h"

using namespace engine;

namespace {
constexpr int kMostDots = 6;
constexpr float kCycleSeconds = 6;
}  // namespace

void WaitingMask::Show() {
  object().SetAsLastSibling();
  object().SetActive(true);
  BaseFramework::CoroutineTaskExtension::Delay(this, showTime, &WaitingMask::Hide);
}

void WaitingMask::OnEnable() {
  // The closure keeps the label and the localized text, so they are looked up once per enabling
  // and not at each count.
  const auto showDots = [text = Ref(object().GetComponentInChildren<Text>()),
                         base = BaseFramework::Localize("dlg_shop_wait")](int dots) {
    text->SetText(base + std::string(dots, '.'));
  };
  showDots(0);
  // Six dots over six seconds at a linear pace add about one dot a second.
  _tween = tween::Count(this, 0, kMostDots, kCycleSeconds, showDots)
               .SetEase(Ease::Linear)
               .SetLoops(Tween::kForever);
}
