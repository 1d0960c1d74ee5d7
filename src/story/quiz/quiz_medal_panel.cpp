/*
 * Drives one pooled medal rig, and swaps the picture of a medal icon. PlayAnimation resets the
 * rig, picks the skin and starts a clip, while PlaceUnder moves the view to a new parent and
 * replaces its tap handler, so a view already in use can be placed and played again.
 */
#include "story/quiz/quiz_medal_panel.h"

#include "engine/rig/rig_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/extensions/object_extension.h"
#include "framework/text/format.h"

using namespace engine;
using namespace BaseFramework;

std::string QuizMedalPanel::GetAnimationNameByType(AnimType type) {
  // The enum's order is part of the clip names: STORY is 3 and gives "eff_quiz_appear_3", so a
  // value inserted before it would shift the names that follow.
  return type == AnimType::NONE ? "" : Format("eff_quiz_appear_{0}", static_cast<int>(type));
}

std::string QuizMedalPanel::SkinOf(int storyIndex) { return Format("{0:D2}", storyIndex); }

void QuizMedalPanel::PlayAnimation(AnimType type, const std::string& skinName, bool loop,
                                   Callback<> onCompleted) {
  RigPlayer& player = graphic->player();
  player.Reset(graphic->rig());
  player.SetSkin(skinName);
  player.onComplete.Clear();
  if (type != AnimType::NONE) graphic->Play(GetAnimationNameByType(type), loop);
  if (!onCompleted) return;
  player.onComplete.Add(this, [&player, onCompleted](std::string_view) {
    player.onComplete.Clear();
    onCompleted();
  });
}

void QuizMedalPanel::PlaceUnder(Object& node, Callback<> onTap) {
  object().SetParent(&node);
  object().set_anchoredPosition({0, 0});
  object().set_localScale(1);
  object().SetActive(true);
  _button->object().SetActive(static_cast<bool>(onTap));
  _button->onClick.Clear();
  _button->onClick.Add(std::move(onTap));
}

void QuizMedalPanel::OnDisable() {
  graphic->player().ClearTracks();
  // StoryQuiz::RestMedal slows the player to half speed, which would otherwise follow the pooled
  // view to its next user.
  graphic->player().set_timeScale(1);
}

void QuizMedalPanel::OnRecycle() {
  tween::KillAll(object());
  ComponentExtension::ChangeCanvasUnsorting(object());
  MonoRecycleItem::OnRecycle();
}

void QuizMedalPanel::Describe(Fields& fields) { fields("graphic", graphic)("button", _button); }

void QuizMedalIcon::OnAttached() { _icon = object().GetComponent<Image>(); }

void QuizMedalIcon::SetSprite(int id) { _icon->set_sprite(sprites.at(id)); }
