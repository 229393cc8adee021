// The untyped item pool.
#include "framework/ui/UISimplePool.h"

#include "platform/core/SceneObject.h"

namespace qlFW {

// Items come back through their own pool pointer, and one without a pool ignores the call. An open
// pool deactivates and stacks them; a closed one destroys them, as Clear does with idle items.
void AbstractUISimplePoolObj::Recycle() {
  if (pool) pool->Recycle(*this);
}

void UISimplePool::Recycle(AbstractUISimplePoolObj& item) {
  if (isClosed) {
    item.GetSceneObject().Destroy();
    return;
  }
  item.GetSceneObject().SetActive(false);
  stackObjs.emplace_back(&item);
}

void UISimplePool::Clear() {
  isClosed = true;
  itemTemplate.reset();
  parent.Reset();
  while (!stackObjs.empty()) {
    if (AbstractUISimplePoolObj* item = stackObjs.back().Get()) item->GetSceneObject().Destroy();
    stackObjs.pop_back();
  }
}

}  // namespace qlFW
