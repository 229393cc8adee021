// What a timer calls: a time in seconds.
#pragma once
#include "platform/delegate/Delegate.h"

namespace qlFW {

using TimerCallBack = platform::Action<float>;

}  // namespace qlFW
