#pragma once

#include <functional>

#include "app/options.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "host/desktop.h"

/// One run of the game, from the splash to the quit, with no window of its own: the real program and the
/// playtest each give it frames.
class Game {
 public:
  /// Throws when the data folder or the assets cannot be used.
  explicit Game(const GameOptions& options);
  /// Pauses and quits, as closing the window does.
  ~Game();

  /// Runs one frame of `seconds`; `draw` is called when the picture is due. Nothing moves while paused.
  void Frame(double seconds, const std::function<void()>& draw = {});

  bool paused() const { return _paused; }
  /// Takes the focus away or gives it back.
  void SetPaused(bool paused);

  host::Desktop& desktop() { return _desktop; }

 private:
  /// Sets chance and the calendar, which the desktop reads from its first moment.
  struct Circumstances {
    explicit Circumstances(const GameOptions& options);
  };

  Circumstances _circumstances;
  engine::DataFolder _dataFolder;
  host::Desktop _desktop;
  engine::World _world;
  bool _paused = false;
};
