// Pad buttons and sticks to the engine's keys.
#include "platform/app/SdlGamepad.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform {

namespace {
// Turns SDL controller events into key presses and releases on Input. Handle opens or closes pads
// on device events, and finds the pad of a button or axis event by its instance id. Press notes
// each key in the pad's held set as it passes it on, and Close uses that set to release what is
// still down. In this table the row is the axis (x, then y) and the negative direction comes
// first.
constexpr std::array<std::array<Key, 2>, 2> kStickKeys{{{Key::Left, Key::Right}, {Key::Up, Key::Down}}};
}  // namespace

// Pushes no key releases, and must run before SDL's game controller subsystem is shut down.
SdlGamepad::~SdlGamepad() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

std::optional<Key> SdlGamepad::KeyOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Enter;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_X: return Key::Digit1;
    case SDL_CONTROLLER_BUTTON_Y: return Key::Digit2;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::Digit3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::Tab;
    case SDL_CONTROLLER_BUTTON_START: return Key::P;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

void SdlGamepad::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("A game pad could not be opened: ") + SDL_GetError());
    return;
  }
  // The added event carries a device index, but later events name the pad by instance id, so the
  // map is keyed by that.
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.count(id)) {
    SDL_GameControllerClose(controller);  // opened already: SDL counts the opens
    return;
  }
  pads_[id].controller = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Message(std::string("Game pad: ") + (name ? name : "(no name)"));
}

void SdlGamepad::Close(SDL_JoystickID id, Input& input) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  // Keys are released before the erase below, which destroys the held set.
  for (int k = 0; k < kKeyCount; ++k)
    if (it->second.held.test(static_cast<size_t>(k))) input.PushKeyUp(static_cast<Key>(k));
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

// Past the press threshold the stick holds its arrow down; back below the release threshold it
// lets go, so a stick resting near the threshold does not chatter.
void SdlGamepad::MoveStick(Pad& pad, int axis, int value, Input& input) {
  int& held = pad.stick[static_cast<size_t>(axis)];
  // Between the thresholds the old state stays: on the x axis 17000 presses Right, 12000 keeps it
  // and 10000 releases it.
  int now = value >= kStickPress ? 1 : value <= -kStickPress ? -1 : held;
  if (held != 0 && value > -kStickRelease && value < kStickRelease) now = 0;
  if (now == held) return;
  const auto& keys = kStickKeys[static_cast<size_t>(axis)];
  // A jump from one side straight to the other releases the old arrow before pressing the opposite
  // one.
  if (held != 0) Press(pad, keys[held > 0 ? 1 : 0], false, input);
  if (now != 0) Press(pad, keys[now > 0 ? 1 : 0], true, input);
  held = now;
}

void SdlGamepad::Press(Pad& pad, Key key, bool down, Input& input) {
  pad.held.set(static_cast<size_t>(key), down);
  if (down)
    input.PushKeyDown(key);
  else
    input.PushKeyUp(key);
}

bool SdlGamepad::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which, input); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(e.cbutton.which);
      std::optional<Key> key = KeyOf(e.cbutton.button);
      if (it != pads_.end() && key) Press(it->second, *key, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      // True even for an unknown pad or unmapped button, so the caller does not try the event as
      // pointer or keyboard input.
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(e.caxis.which);
      // Other axes, such as the right stick and the triggers, give -1 and press nothing.
      int axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? 1 : -1;
      if (it != pads_.end() && axis >= 0) MoveStick(it->second, axis, e.caxis.value, input);
      return true;
    }
    default: return false;
  }
}

}  // namespace platform
