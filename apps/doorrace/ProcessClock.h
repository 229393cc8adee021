// Milliseconds since the runner's process started, for the start-up measure (--exit-when-ready).
#pragma once

namespace doorrace {

double MillisecondsSinceProcessStart();

}  // namespace doorrace
