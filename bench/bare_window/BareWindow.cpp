// The least a windowed start can cost, for the start-up benchmark to compare the game with: an
// SDL window of the game's size with the same OpenGL 3.3 core context, cleared and shown once.
// Prints "ready <milliseconds since process start>" as the game's runner does.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "apps/doorrace/ProcessClock.h"
#include "platform/app/SdlGlAttributes.h"

int main(int, char**) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  platform::SetSdlGlAttributes();
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 750, 1334,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no OpenGL 3.3 core context: %s\n", SDL_GetError());
    return 1;
  }
  glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::printf("ready %.1f\n", doorrace::MillisecondsSinceProcessStart());
  std::fflush(stdout);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
