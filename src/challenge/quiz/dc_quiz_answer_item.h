#pragma once

#include <string_view>

#include "engine/ui/image.h"

namespace engine {
class Text;
}

namespace QRN2::DC {

/// The button of one answer.
class DCQuizAnswerItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> answerText, letterText;
  engine::Ref<engine::Image> bgImage;
  engine::AssetPtr<engine::Sprite> normalSprite, rightSprite, wrongSprite;

  int index() const { return _index; }

  void Init(std::string_view text, engine::Callback<DCQuizAnswerItem&> onClick, int index);
  /// Leaves its place empty.
  void Hide() { SetShown(false); }
  void HintCorrect();
  /// A right answer swells, and a wrong one shakes.
  void SetResult(bool isRight);

  void Describe(engine::Fields& fields) override;

 private:
  void OnClick() { _onClick(*this); }
  void SetShown(bool shown);

  int _index = 0;
  engine::Callback<DCQuizAnswerItem&> _onClick;
};

}  // namespace QRN2::DC
