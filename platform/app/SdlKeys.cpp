// SDL key codes to the engine's keys.
#include "platform/app/SdlKeys.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"

namespace platform::SdlKeys {

// These are SDL's layout-dependent key codes, not scancodes. The number pad's digits and Enter
// have codes of their own, so they are listed beside their main-block twins.
std::optional<Key> KeyOf(int code) {
  switch (code) {
    case SDLK_1:
    case SDLK_KP_1: return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2: return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3: return Key::Digit3;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_p: return Key::P;
    default: return std::nullopt;
  }
}

bool Handle(const SDL_Event& e, Input& input) {
  // SDL_Event is a union: e.key may be read only once the type is known to be a key event.
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  std::optional<Key> key = KeyOf(e.key.keysym.sym);
  if (!key) return false;
  if (e.type == SDL_KEYUP)
    input.PushKeyUp(*key);
  else if (!e.key.repeat)
    input.PushKeyDown(*key);
  // A dropped repeat also answers true, since the key is still one the game takes.
  return true;
}

}  // namespace platform::SdlKeys
