#pragma once

#include <vector>

#include "engine/ui/list_view.h"

class MoveView;

namespace QRN2::DC {

/// The collection's list: a row for each collected month whose pack is on the device.
class DCCollectMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::ListView> listView;
  engine::Ref<engine::Object> emptyNote;
  engine::Ref<MoveView> noCollectView;

  /// Tells the player that the tapped picture is not theirs yet.
  void ShowNoCollectView();

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void OnDisable() override;

  engine::Object* GetItem(int index);
  engine::Routine PlayNote();
  void HideNote();

  std::vector<int> _months;
  engine::RoutineHandle _noteRoutine;
};

}  // namespace QRN2::DC
