// The window's keyboard as the engine's keys: the keys the game answers go to the input service
// as they go down and up (a key's own repeats are dropped); every other key is left alone.
#pragma once
#include <optional>

#include "platform/input/Key.h"

union SDL_Event;

namespace platform {

class Input;

namespace SdlKeys {

// The engine's key for an SDL key code; empty for a key the game does not answer.
std::optional<Key> KeyOf(int sdlKeyCode);
// Pushes a key event of the game's keys to `input`; answers whether it did.
bool Handle(const SDL_Event& event, Input& input);

}  // namespace SdlKeys
}  // namespace platform
