// The three settings of every panel: the layer it sits in, when it is destroyed, and whether it
// hides the other open panels while it is open.
#pragma once
#include <cstdint>

namespace qlFW {

enum class EUILayer : int32_t { Bottom = 0, Normal = 1, Up = 2, Top = 3, Overlay = 4 };

// Close: destroyed when it closes. SceneChange and Never are handed back to the cache.
enum class EUIDestroy : int32_t { Close = 0, SceneChange = 1, Never = 2 };

// Stack: other panels stay visible. Exclusive: other open panels are hidden while it is open.
enum class EUIArrange : int32_t { Stack = 0, Exclusive = 1 };

}  // namespace qlFW
