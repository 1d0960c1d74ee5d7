#pragma once

/// Lets templates name the views of the quests and achievements.
void RegisterTaskComponents();
