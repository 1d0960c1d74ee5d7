#pragma once

#include "playtest/driver.h"

/// `quiz right|wrong [N]`: waits for each of the story quiz's next N questions, and taps such an answer.
void AnswerStoryQuiz(playtest::Session& session, playtest::Words& words);
