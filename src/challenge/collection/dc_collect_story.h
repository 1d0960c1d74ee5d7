#pragma once

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace QRN2::DC {

/// The collection's reading view: a finished picture over its passage.
class DCCollectStory : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleText, verseText;
  engine::Ref<engine::Image> picImage;
  engine::Ref<engine::ScrollView> scrollView;

  /// The month must have been read.
  void Init(int month, int index);
  void OnBackClick();

  void Describe(engine::Fields& fields) override;
};

}  // namespace QRN2::DC
