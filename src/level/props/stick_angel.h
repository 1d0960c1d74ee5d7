#pragma once

#include "framework/pools/pool_helper.h"

class AngelAni;

/// The angel who crosses the board and waves the stick over it.
class StickAngel : public BaseFramework::MonoRecycleItem<StickAngel> {
 public:
  /// Flies from one object to the other and goes back to her pool.
  void DoMove(engine::Object& start, engine::Object& end);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Wave();

  engine::Ref<AngelAni> _angelAni;
};
