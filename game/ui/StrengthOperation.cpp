// The strength gauge's rest.
#include "game/ui/StrengthOperation.h"

#include "platform/routine/RoutineWaits.h"

// Rests equally long whatever the result, then lets the needle swing again.
platform::Routine StrengthOperation::DealyBeat(int) {
  co_await platform::WaitForSeconds{interval + OperationTimings::GaugeRearmSeconds};
  isReady = true;
}
