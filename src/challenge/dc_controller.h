#pragma once

#include <string_view>

#include "core/common_status.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}
class MoveView;

namespace QRN2::DC {

struct DCBean;
class DCMenuController;
class DCQuizController;
class DCStarPanel;
class DCTopMenu;

/// The "DailyChallenge" scene. It opens on today's quiz, on the month's menu once that is done, or on the
/// close of last month; and it hands a finished day's stars to the pictures.
class DCController : public engine::Behaviour {
 public:
  /// Empty outside the scene.
  static inline engine::Ref<DCController> instance;

  engine::Ref<DCTopMenu> dcTopMenu;
  engine::Ref<DCStarPanel> starPanel;
  engine::Ref<DCMenuController> menuController;
  engine::Ref<DCQuizController> quizController;
  engine::Ref<MoveView> noteInfoView;
  engine::Ref<engine::Text> noteInfoText;

  CommonStatus status = CommonStatus::Disable;

  /// How far to the side a panel is out of sight.
  static int rollInWidth();
  /// Flies coins that wait in the cache to the coin bar, as a reward of the challenge.
  static void FlyCoins(int cached, engine::Vec2 from);

  /// That of the day on which the scene was entered.
  int month() const { return _month; }
  const DCBean* dcBean() const;
  bool isInQuiz() const { return _isInQuiz; }
  /// Whether the scene, and the part of it that shows, take input.
  bool isStatusReady() const;

  void ShowDCMenu(bool keepStarBar);
  void ShowDCQuiz();
  /// Ends the day's quiz.
  void ShowClearingStar(int star);
  void ShowNoteInfo(std::string_view message);
  /// `wait` runs under the transition's cover.
  void Leave(std::string_view scene, engine::Routine wait = {});

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void Ready();
  /// Pays out the month last entered, if its pack is at hand; so it runs while that month is still recorded.
  bool CloseLastMonth();
  void OpenToday();

  engine::Routine DoClearingStar(float delay);
  void FlyStars(int picture, int count);
  void ShowCollectGuide(int picture);
  void OnClearingStarFinish();

  int _month = 0;
  /// The month's total before the day's stars were handed out.
  int _lastStar = 0;
  bool _isInQuiz = false;
};

}  // namespace QRN2::DC
