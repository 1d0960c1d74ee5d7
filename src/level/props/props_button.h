#pragma once

#include "engine/scene/behaviour.h"
#include "engine/time/time_span.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"

namespace engine {
class Text;
}  // namespace engine
class AbsProps;

/// The button of a prop. Its badges show the price or the free uses, and how long half price lasts.
class PropsButton : public engine::Behaviour {
 public:
  engine::Signal<> onClick;

  /// "59:30", or with hours when there are any or they are asked for: "01:05:00".
  static std::string TimeText(engine::TimeSpan left, bool withHours = false);

  /// The level screen's button for a prop; null on any other screen.
  static PropsButton* Of(const AbsProps& props);

  virtual AbsProps& props() const = 0;
  engine::Button& button() const { return *_button; }

  /// Flies free uses in from a world position. They are the player's from this call on, and are counted once:
  /// when they land or, if the level is left first, then.
  virtual void AddFreeCount(engine::Vec2 startPos, int count, std::string from = {});

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  /// What the timer badge says; it is hidden while this is empty.
  virtual std::string TimerText() const;
  void Refresh();

 private:
  void ShowNormal();
  void ShowCostHalve();
  void ShowCost(int cost);

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Object> _flyFree, _costBadge, _costHalveBadge, _freeBadge;
  engine::Ref<engine::Text> _costText, _costHalveTimeText, _freeCountText;
  engine::Tween _flight, _pulse;
};
