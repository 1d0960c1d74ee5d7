/*
 * Asks OpenGL for its renderer string only while a context is current, and SDL for the size of
 * memory.
 */
#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace engine::GraphicsDevice {

std::string name() {
  const GLubyte* renderer = SDL_GL_GetCurrentContext() ? glGetString(GL_RENDERER) : nullptr;
  return renderer ? reinterpret_cast<const char*>(renderer) : "offscreen";
}

int memorySize() { return SDL_GetSystemRAM(); }

}  // namespace engine::GraphicsDevice
