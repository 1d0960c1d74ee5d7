#pragma once

#include <vector>

#include "core/common_status.h"
#include "engine/scene/behaviour.h"

namespace QRN2::DC {

class DCMenuPanel;

/// Holds the month's menu, and a second one to roll in over it when a new month begins.
class DCMenuController : public engine::Behaviour {
 public:
  /// Empty outside the scene.
  static inline engine::Ref<DCMenuController> instance;

  std::vector<engine::Ref<DCMenuPanel>> menuPanels;
  /// Input is gated by the status of each panel, not by this one.
  CommonStatus status = CommonStatus::Disable;

  DCMenuPanel& curMenuPanel() const;
  /// Shows last month, turns the stars of its unfinished picture into coins, and brings this month in.
  void ClearingLastMonthStar(int lastMonth);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override { instance = this; }

  void RollInNewMonth();

  int _curMenuPanelIndex = 0;
};

}  // namespace QRN2::DC
