/*
 * Declares the registration of the challenge's components, called from RegisterAllComponents.
 */
#pragma once

void RegisterChallengeComponents();
