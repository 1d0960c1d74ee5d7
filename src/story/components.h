/*
 * Declares the one call that registers the story feature's component types.
 */
#pragma once

void RegisterStoryComponents();
