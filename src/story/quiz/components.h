/*
 * Declares the call that registers the quiz's component types.
 */
#pragma once

void RegisterQuizComponents();
