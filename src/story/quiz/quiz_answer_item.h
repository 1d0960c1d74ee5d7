#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One of the quiz's four answer buttons. It slides in from the right with each question, and takes taps only
/// while it is in its place.
class QuizAnswerItem : public engine::Behaviour {
 public:
  using Listener = engine::Callback<QuizAnswerItem&>;

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> tmp, gemsCount;
  engine::Ref<engine::Object> rewardNode;
  engine::AssetPtr<engine::Sprite> rightSprite, normalSprite, wrongSprite;

  void Init(Listener onClicked, int id);
  int id() const { return _id; }
  void AppendListener(Listener onClicked) { _onClicked.Add(std::move(onClicked)); }
  void RemoveListener(const engine::Referable* owner) { _onClicked.Remove(owner); }
  void OnClickedHandler() { _onClicked(*this); }

  /// The text of the next slide in; with `set` it shows at once.
  void SetText(std::string text, bool set);
  void SetResult(bool state);
  void Reset();

  /// Pays the reward. `action` runs when the coins have landed.
  void PlayGemsCountAnimation(engine::Callback<> action);
  engine::Vec2 rewardStartPosition() const { return rewardNode->position(); }

  void Show(float delay, engine::Callback<> action = {});
  void Hide(float delay, engine::Callback<> action = {});

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void ShowText();
  /// The answer fades as it goes, so that it is gone before it leaves the dialog.
  void SetOffset(float x);
  engine::Tween Slide(float from, float to, float delay);

  int _id = 0;
  engine::Signal<QuizAnswerItem&> _onClicked;
  std::string _text;
  engine::Tween _tween;
  engine::Ref<engine::Button> _button;
};
