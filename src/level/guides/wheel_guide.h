#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "level/board/answer_type.h"
#include "level/guides/guide_path_move.h"

class GuideDialog;
class LetterContent;

/// The help that the wheel gives a new player: the first level's tutorial, and in the first two stories a
/// hand that traces a word for one who seems stuck.
class WheelGuide : public engine::Behaviour {
 public:
  /// The wheel takes no touches while the tutorial is being opened.
  bool isLevel1GuideIntroing() const { return _isLevel1GuideIntroing; }

  /// Has a word judged: by the tutorial while that is open, otherwise by the board.
  AnswerType CheckAnswer(const std::string& word);
  /// The wheel has come to rest: begins or resumes the tutorial, or starts waiting for the player to idle.
  void Check();
  /// `Check` for a word just handed over, which the first level lets sink in for a moment.
  void CheckAfterWord();
  /// Traces the first word still to be found, if the player is new enough.
  void StartReGuide();
  void GuideStop();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  engine::Routine OpenTutorial();
  void OnTutorialOpened(GuideDialog& dialog);
  void OnTutorialStarted();
  void Trace(std::string_view word, int loops);

  engine::Ref<LetterContent> _wheel;
  engine::Ref<engine::Object> _handTransform;

  std::optional<GuidePathMove> _guidPathMove;
  engine::Ref<GuideDialog> _preparedDialog, _guideDialog;
  engine::RoutineHandle _waitGuideTask;
  bool _isLevel1GuideIntroing = false;
};
