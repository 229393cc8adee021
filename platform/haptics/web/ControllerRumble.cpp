// Haptics in the web build: the phone's vibration motor through the page's vibrate call, where the
// browser has one (most phones' browsers; desktops and some phones have none). The motor has a
// single strength, so only the length of the request is felt.
#include "platform/haptics/ControllerRumble.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(int, VibrateFor, (int milliseconds), {
  return typeof navigator !== 'undefined' && navigator.vibrate && navigator.vibrate(milliseconds) ? 1 : 0;
});

}  // namespace

ControllerRumble::~ControllerRumble() = default;

bool ControllerRumble::Rumble(float low, float high, float seconds) {
  if (low <= 0 && high <= 0) return false;
  const int milliseconds = static_cast<int>(seconds * 1000);
  return milliseconds > 0 && VibrateFor(milliseconds) != 0;
}

}  // namespace platform
