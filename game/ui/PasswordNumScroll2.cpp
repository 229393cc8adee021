// The wheel's items, marks, clicks and rests.
#include "game/ui/PasswordNumScroll2.h"

#include "game/ui/PasswordNumScrollItemView.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {
// Feeds an endless list with digit items and turns its snap callbacks into the wheel's own events.
// A new nearest item updates the value and the marks, and a finished snap reports the digit. Items
// without a digit component get one on first use.
PasswordNumScrollItemView* ItemViewOf(LoopListViewItem& item) {
  auto* view = item.GetSceneObject().GetComponent<PasswordNumScrollItemView>();
  return view ? view : item.GetSceneObject().AddComponent<PasswordNumScrollItemView>();
}
}  // namespace

void PasswordNumScroll2::OnCreate() { listView = GetSceneObject().GetComponent<LoopListView>(); }

void PasswordNumScroll2::InitLoopList() {
  LoopListView* view = listView.Get();
  if (!view) return;
  // Set before InitListView, so that a snap report made during the first placement is not missed.
  view->onSnapNearestChanged = [this](LoopListView& v, LoopListViewItem& item) { OnSnapTargetChanged(v, item); };
  view->InitListView(-1, [this](LoopListView& v, int index) { return OnGetItemByIndex(v, index); });
  view->onSnapItemFinished = [this](LoopListView& v, LoopListViewItem& item) { OnSnapItemFinished(v, item); };
}

LoopListViewItem* PasswordNumScroll2::OnGetItemByIndex(LoopListView& view, int index) {
  LoopListViewItem* item = view.NewListViewItem(kItemTemplate);
  // Index -3 shows 7: the remainder -3 plus 10. SetValue also takes off a mark the item may still
  // carry.
  if (item) ItemViewOf(*item)->SetValue(DigitOf(index));
  return item;
}

void PasswordNumScroll2::OnSnapTargetChanged(LoopListView& view, LoopListViewItem& item) {
  int k = view.IndexOfShown(item);
  if (k < 0) return;
  _value = ItemViewOf(item)->Value;
  // All shown items are redone, so the digit that left the centre loses its letter. The position
  // test matters because the same digit can be shown twice.
  for (int j = 0; j < view.ShownItemCount(); ++j) {
    LoopListViewItem* shown = view.GetShownItemByIndex(j);
    if (!shown) continue;
    PasswordNumScrollItemView* digit = ItemViewOf(*shown);
    digit->ChangeType(j == k && targetValue == digit->Value);
  }
  if (isInited)
    OnOneStep.Invoke();
  else
    isInited = true;
}

void PasswordNumScroll2::OnSnapItemFinished(LoopListView&, LoopListViewItem& item) {
  OnPickNum.Invoke(ItemViewOf(item)->Value);
}

void PasswordNumScroll2::ResetNum() {
  if (isInited && listView) listView->SetSnapTargetItemIndex(0);
}
