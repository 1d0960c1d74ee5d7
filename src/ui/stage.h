#pragma once

/// Makes the managers that stand behind and above every scene. Each is a root object of its own, as one that
/// survives scene loads should be.
void CreateStage();
