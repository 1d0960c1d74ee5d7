#pragma once

#include "engine/text/text.h"

namespace QRN2::DC {

/// The tag under a prop: its free uses while there are any, and then its price.
class DCPropButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> countPanel, costPanel;
  engine::Ref<engine::Text> textCount, textCost;

  void Refresh(int cost, int count);

  void Describe(engine::Fields& fields) override;
};

}  // namespace QRN2::DC
