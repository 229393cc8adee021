// The untyped pool's items going back.
#include "framework/ui/UISimplePool.h"

namespace qlFW {

// Items come back through their own pool pointer, and one without a pool ignores the call. An open
// pool deactivates and stacks them; a closed one destroys them, as Clear does with idle items.
void AbstractUISimplePoolObj::Recycle() {
  if (pool) pool->Recycle(*this);
}

}  // namespace qlFW
