#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace QRN2::DC {

struct DCQuizBean;
struct DCQuizProgress;
class DCQuizAnswerItem;

/// One question with its four answers.
class DCQuizQAPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> questionText;
  engine::Ref<engine::Object> answerGroup;
  std::vector<engine::Ref<DCQuizAnswerItem>> answerItems;

  /// Without `useMove` the question is there, and `onMoveIn` runs, at once.
  void Init(const DCQuizBean& quizBean, const DCQuizProgress& progress, engine::Callback<> onMoveIn,
            bool useMove);
  void MoveIn(engine::Callback<> onMoveIn);
  void MoveOut(engine::Callback<> onMoveOut = {});
  void RemoveAnswer(int index);
  void OnAnswerClick(DCQuizAnswerItem& item);

  void Describe(engine::Fields& fields) override;

 private:
  int _rightIndex = 0;
};

}  // namespace QRN2::DC
