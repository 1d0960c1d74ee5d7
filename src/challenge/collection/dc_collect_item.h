#pragma once

#include <vector>

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace QRN2::DC {

/// A small picture in the collection's list; without a sprite, the empty place for one.
class DCCollectItemPic : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> storyImg;

  void Init(int index, engine::Callback<int> onClick, engine::AssetPtr<engine::Sprite> sprite);

  void Describe(engine::Fields& fields) override;

 private:
  void OnClick() { _onClick(_index); }

  int _index = 0;
  engine::Callback<int> _onClick;
};

/// A month's row in the collection's list: its title and its four pictures.
class DCCollectItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleText;
  std::vector<engine::Ref<DCCollectItemPic>> pics;

  /// `showNoCollectView` answers a tap on a picture that is not finished.
  void Init(int month, engine::Callback<> showNoCollectView);
  void OnClick(int index);

  void Describe(engine::Fields& fields) override;

 private:
  int _month = 0;
  /// How many of the month's pictures are finished.
  int _collectStory = 0;
  engine::Callback<> _showNoCollectView;
};

}  // namespace QRN2::DC
