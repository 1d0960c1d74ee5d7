/*
 * Redraws a prop's price, free uses and timer by polling, ten times a second, so changes to the
 * prop need no notice to the button. Subclasses supply the prop and may replace the timer text.
 * Free uses that fly in are granted at once and land later, and Refresh then shows the new count.
 */
#include "level/props/props_button.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "framework/text/format.h"
#include "level/props/abs_props.h"
#include "level/props/hint_button.h"
#include "level/props/stick_button.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"

using namespace engine;
using BaseFramework::Format;

namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kFlySeconds = 1, kFlyEndScale = 0.5f;
constexpr float kLandSeconds = 0.95f, kPulseScale = 2, kPulseSeconds = 0.3f;

}  // namespace

std::string PropsButton::TimeText(TimeSpan left, bool withHours) {
  // Days are folded into hours, so one day and two hours reads "26:00:00".
  const int hours = left.days() * 24 + left.hours();
  if (hours == 0 && !withHours) return Format("{0:00}:{1:00}", left.minutes(), left.seconds());
  return Format("{0:00}:{1:00}:{2:00}", hours, left.minutes(), left.seconds());
}

PropsButton* PropsButton::Of(const AbsProps& props) {
  const GameController* level = GameController::GetInstance();
  if (!level) return nullptr;
  PropsButton* const buttons[] = {level->menuFitPanel->hintButton(), level->menuFitPanel->stickButton()};
  for (PropsButton* button : buttons) {
    // Matches by address, so the argument must be the very object that the button's props()
    // returns, not a copy.
    if (button && &button->props() == &props) return button;
  }
  return nullptr;
}

void PropsButton::Awake() {
  _button->onClick.Add(this, [this] { onClick(); });
  Refresh();
}

void PropsButton::Start() { InvokeRepeating(0, kPollSeconds, {this, &PropsButton::Refresh}); }

std::string PropsButton::TimerText() const {
  return props().IsCostHalve() ? TimeText(props().GetCostHavleTime()) : "";
}

void PropsButton::Refresh() {
  const int free = props().freeCount();
  _freeBadge->SetActive(free > 0);
  _freeCountText->SetText(std::to_string(free));
  _costBadge->SetActive(free <= 0);
  props().IsCostHalve() ? ShowCostHalve() : ShowNormal();
}

void PropsButton::ShowNormal() { ShowCost(props().COST); }

void PropsButton::ShowCostHalve() { ShowCost(props().price()); }

void PropsButton::ShowCost(int cost) {
  _costText->SetText(std::to_string(cost));
  const std::string timer = TimerText();
  // The badge follows the text and not the price, so an override of TimerText can show a timer at
  // full price too.
  _costHalveBadge->SetActive(!timer.empty());
  _costHalveTimeText->SetText(timer);
}

void PropsButton::AddFreeCount(Vec2 startPos, int count, std::string from) {
  if (count <= 0) return;
  // Stops only the earlier flight's picture. Its landing is scheduled separately and still counts
  // its own uses.
  _flight.Kill();
  _flyFree->set_position(startPos);
  _flyFree->set_localScale(1);
  _flyFree->SetActive(true);
  _flight = Sequence(this)
                .Append(tween::Move(*_flyFree, _freeBadge->position(), kFlySeconds))
                .Join(tween::Scale(*_flyFree, kFlyEndScale, kFlySeconds))
                .OnComplete({this, [this] { _flyFree->SetActive(false); }});

  // Grant runs here, as the capture is built, and not when the lambda is called; the landing only
  // settles that grant.
  const auto land = [this, uses = props().freeCache.Grant(count), from] {
    uses.Land(from);
    Refresh();
    _pulse.Kill(true);
    _pulse = tween::Scale(*_freeBadge, kPulseScale, kPulseSeconds)
                 .SetEase(Ease::InQuad)
                 .SetLoops(2, LoopType::Yoyo);
  };
  // Lands at 0.95 seconds, just before the one-second flight ends, so the badge reacts as the
  // picture arrives.
  Invoke(kLandSeconds, {this, land});
}

void PropsButton::Describe(Fields& fields) {
  fields("button", _button)("flyFree", _flyFree);
  fields("costBadge", _costBadge)("costText", _costText);
  fields("costHalveBadge", _costHalveBadge)("costHalveTimeText", _costHalveTimeText);
  fields("freeBadge", _freeBadge)("freeCountText", _freeCountText);
}
