#pragma once

#include "engine/base/signal.h"
#include "level/props/abs_props.h"

/// The hint, with the period of recurring free hints that a purchase can start.
class HintProps : public AbsProps {
 public:
  static constexpr char KEY_BUFF_START_TIME[] = "hint_buff_starttime";
  static constexpr char KEY_BUFF_DURATION[] = "hint_buff_duration";
  static constexpr char KEY_BUFF_FREE_USE_TIME[] = "hint_buff_currentfreeusetime";
  static constexpr char KEY_BUFF_HAS_FREE_COUNT[] = "hint_buff_hasfreecount";

  HintProps();

  /// When the period's last free hint was used, or the period began.
  Stored<engine::DateTime> lastBuffFreeUseTime{KEY_BUFF_FREE_USE_TIME};
  /// One of the period's free hints is waiting.
  Stored<bool> hasBuffFreeCount{KEY_BUFF_HAS_FREE_COUNT};
  engine::Signal<> OnHintBuffTimeAdd;

  engine::DateTime BuffEndTime() const { return _buffStartTime().AddSeconds(_buffDuration()); }
  bool IsInBuff() const;
  /// Starts a period in place of any other, with a free hint waiting.
  void AddBuffDuration(float seconds);
  /// Lets a free hint wait, unless one does.
  void AddBuffFreeCount();
  /// False when none is waiting.
  bool CostBuffFreeCount();
  /// Lets the next free hint wait once its time has come within the period. Time that the clock has been set
  /// back over does not count.
  void UpdateBuff();
  /// The share of the wait for the next free hint that is still to go.
  float BuffWaitLeft() const;

 private:
  Stored<engine::DateTime> _buffStartTime{KEY_BUFF_START_TIME};
  Stored<float> _buffDuration{KEY_BUFF_DURATION};
};
