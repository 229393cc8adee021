// Game pads through SDL's game controller API, as the engine's keys: A is Enter, B and Back are
// Escape, X and Y pick the first and second tool and the right shoulder the third, the left
// shoulder is Tab, Start is P (pause), and the d-pad and the left stick are the arrows (the
// stick past half its travel, let go below a third). Pads plugged in while the game runs are
// opened as they come; a pad pulled out lets go of every key it held.
#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <bitset>
#include <map>
#include <optional>

#include "platform/input/Key.h"

namespace platform {

class Input;

class SdlGamepad {
 public:
  static constexpr int kStickPress = 16384;    // of 32767: half the travel
  static constexpr int kStickRelease = 10923;  // a third

  SdlGamepad() = default;
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // The engine's key for a pad button; empty for a button the game does not use.
  static std::optional<Key> KeyOf(int sdlButton);
  // Opens, closes and reads pads; answers whether the event was a pad's.
  bool Handle(const SDL_Event& event, Input& input);
  int OpenPads() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    std::array<int, 2> stick{};  // the arrow each stick axis holds down now: -1, 0 or +1
    std::bitset<kKeyCount> held;
  };
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id, Input& input);
  void MoveStick(Pad& pad, int axis, int value, Input& input);
  static void Press(Pad& pad, Key key, bool down, Input& input);

  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace platform
