#pragma once

/// The input gate of a screen or board: it takes touches only while `Enable`.
enum class CommonStatus { Disable, Ready, Enable };

/// How far content that is loaded once has come. A failed load is `Loaded` too.
enum class LoadingStatus { Idle, Loading, Loaded };
