/*
 * Registers the quiz medal's two component types with the engine's component registry.
 */
#include "story/quiz/components.h"

#include "engine/scene/component_registry.h"
#include "story/quiz/quiz_medal_panel.h"

void RegisterQuizComponents() { engine::ComponentRegistry::Add<QuizMedalPanel, QuizMedalIcon>(); }
