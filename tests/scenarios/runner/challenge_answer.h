#pragma once

#include "playtest/session.h"
#include "playtest/words.h"

/// The command "answer right|wrong [N]": taps such an answer to each of the daily challenge's next N
/// questions.
void AnswerChallenge(playtest::Session& session, playtest::Words& words);
