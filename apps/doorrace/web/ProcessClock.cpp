// The page's start: the browser counts its performance clock from the navigation.
#include "apps/doorrace/ProcessClock.h"

#include <emscripten/html5.h>

namespace doorrace {

double MillisecondsSinceProcessStart() { return emscripten_performance_now(); }

}  // namespace doorrace
