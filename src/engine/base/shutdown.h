#pragma once

#include <functional>

namespace engine {

/// Registers clean-up for process-wide state. Actions run once, newest first, when the application ends,
/// which leaves the process ready for another one (as tests need). Safe from any thread.
void AtShutdown(std::function<void()> action);

/// Runs and forgets the registered actions, including any that they register.
void RunShutdownActions();

}  // namespace engine
