// Looping list: scrolling, coasting, snapping, and the items shown for the scroll offset.
#include "platform/ui/LoopListView.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// "itemTemplates": [{"name": "Item0", "template": {"asset": "UI/..."}}], "itemSize", "padding".
void LoopListView::ReadFields(const FieldReader& f) {
  FieldValue list = f.Field("itemTemplates");
  for (size_t i = 0; list && i < list.Size(); ++i) {
    std::string name;
    std::shared_ptr<Template> blueprint;
    // An entry that lacks a readable name or template is passed over; a later entry with the same
    // name replaces the earlier one.
    if (list[i].Member("name").Read(name) && list[i].Member("template").Read(blueprint)) templates_[name] = blueprint;
  }
  f.Read("itemSize", itemSize_);
  f.Read("padding", padding_);
}

void LoopListView::SetItemTemplate(const std::string& name, std::shared_ptr<const Template> blueprint) {
  templates_[name] = std::move(blueprint);
}

void LoopListView::InitListView(int itemCount, ItemProvider provider) {
  // The old items go to the idle pool and shown_ is emptied, so Refresh asks the new provider for
  // each index in view, and the provider can reuse them.
  for (auto& ref : shown_)
    if (LoopListViewItem* item = ref.Get()) Recycle(*item);
  shown_.clear();
  itemCount_ = itemCount;
  provider_ = std::move(provider);
  offset_ = ClampOffset(0);
  velocity_ = 0;
  snapping_ = false;
  // No real index has this value, so the Refresh below reports the first nearest item.
  // onSnapNearestChanged has to be set before this call to hear it.
  nearest_ = INT32_MIN;
  inited_ = true;
  Refresh();
}

LoopListViewItem* LoopListView::NewListViewItem(const std::string& templateName) {
  auto& idle = idle_[templateName];
  // Pooled items may have been destroyed meanwhile; their empty references are dropped on the way
  // to a live one.
  while (!idle.empty()) {
    LoopListViewItem* item = idle.back().Get();
    idle.pop_back();
    if (!item) continue;
    // Only the active state is restored. The item keeps its former contents and index until the
    // provider fills it and ShowRange numbers it.
    item->GetSceneObject().SetActive(true);
    return item;
  }
  auto it = templates_.find(templateName);
  if (it == templates_.end() || !it->second) {
    Log::Error("LoopListView '" + GetSceneObject().Name() + "': no item template '" + templateName + "'");
    return nullptr;
  }
  SceneObject* object = it->second->Instantiate(&GetTransform());
  if (!object) return nullptr;
  object->SetActive(true);
  auto* item = object->GetComponent<LoopListViewItem>();
  if (!item) item = object->AddComponent<LoopListViewItem>();
  // Recycle files the item under this name, which brings it back to requests for the same
  // template.
  item->itemName_ = templateName;
  return item;
}

LoopListViewItem* LoopListView::GetShownItemByIndex(int shownIndex) const {
  if (shownIndex < 0 || shownIndex >= ShownItemCount()) return nullptr;
  return shown_[static_cast<size_t>(shownIndex)].Get();
}

int LoopListView::IndexOfShown(const LoopListViewItem& item) const {
  for (size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].Get() == &item) return static_cast<int>(i);
  return -1;
}

// Item i is centred at offset i * Step(), so the step must not be zero. With a step of 120, offset
// 290 gives 2.42 and so item 2; the halfway offset 300 rounds away from zero to item 3.
int LoopListView::NearestItemIndex() const { return static_cast<int>(std::lround(offset_ / Step())); }

float LoopListView::ClampOffset(float offset) const {
  if (itemCount_ < 0) return offset;
  // Five items with a step of 100 allow 0 to 400. The inner max keeps the upper bound at 0 for an
  // empty list, as std::clamp needs bounds in order.
  return std::clamp(offset, 0.0f, std::max(0, itemCount_ - 1) * Step());
}

void LoopListView::SetSnapTargetItemIndex(int index) {
  if (itemCount_ >= 0) index = std::clamp(index, 0, std::max(0, itemCount_ - 1));
  snapTarget_ = static_cast<float>(index) * Step();
  snapping_ = true;
  velocity_ = 0;
}

void LoopListView::SnapBy(int items) {
  if (!inited_ || dragging_ || items == 0) return;
  // Counts from the target while a snap runs, so quick notches add up: heading for item 3, one
  // more step goes to 4 even if item 1 is still in the centre.
  int from = snapping_ ? static_cast<int>(std::lround(snapTarget_ / Step())) : NearestItemIndex();
  SetSnapTargetItemIndex(from + items);
}

void LoopListView::OnInitializePotentialDrag(PointerEventData&) {
  // A press stops the list where it is. If no drag follows, OnFrame finds it off its resting place
  // and snaps it to the nearest item.
  velocity_ = 0;
  snapping_ = false;
}

void LoopListView::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = 0;
  snapping_ = false;
}

void LoopListView::OnDrag(PointerEventData& e) {
  Canvas* canvas = CanvasSpace::CanvasOf(GetTransform());
  // Screen pixels per list unit: the canvas scale times the list's own scale relative to the
  // canvas. At 2, a drag of 30 pixels scrolls 15 units.
  float scale =
      canvas ? canvas->ScaleFactor() * GetTransform().LossyScale().y / canvas->GetTransform().LossyScale().y : 1;
  float dy = e.delta.y / (scale > 0 ? scale : 1);
  offset_ = ClampOffset(offset_ + dy);
  float dt = Time::UnscaledDeltaTime();
  // Blends towards the latest speed to even out jitter. Moving 10 units in 0.02 s is 500 per
  // second with a weight of 0.2, so a list at rest goes to 100. A zero frame time is skipped, as
  // it would divide by zero.
  if (dt > 0) velocity_ = velocity_ + (dy / dt - velocity_) * std::min(1.0f, dt * 10);
  draggedThisFrame_ = true;
  Refresh();
}

void LoopListView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void LoopListView::OnFrame() {
  float dt = Time::UnscaledDeltaTime();
  if (dragging_) {
    // A finger held still slows the list, so letting go then does not fling it.
    if (!draggedThisFrame_) velocity_ -= velocity_ * std::min(1.0f, dt * 10);
    draggedThisFrame_ = false;
    return;
  }
  if (!inited_) return;
  if (!snapping_ && velocity_ != 0) {
    offset_ = ClampOffset(offset_ + velocity_ * dt);
    // The power makes the slowing independent of the frame rate: 1000 units per second falls to
    // 135 after one second, however many frames that took.
    velocity_ *= std::pow(decelerationRate_, dt);
    if (std::fabs(velocity_) < snapStartSpeed_) {
      velocity_ = 0;
      SetSnapTargetItemIndex(NearestItemIndex());
    }
  } else if (!snapping_ && std::fabs(offset_ - std::round(offset_ / Step()) * Step()) > 1e-3f) {
    SetSnapTargetItemIndex(NearestItemIndex());  // let go without a flick
  }
  if (snapping_) {
    float gap = snapTarget_ - offset_;
    // A gap of 50 at 0.02 s closes by a fifth, 10 units. For a gap of 1 that would be 0.2, so the
    // minimum of 20 units per second raises it to 0.4.
    float stepBy = gap * std::min(1.0f, snapSpeed_ * dt);
    if (std::fabs(gap) < 0.5f || std::fabs(stepBy) >= std::fabs(gap))
      offset_ = snapTarget_;
    else
      offset_ += std::copysign(std::max(std::fabs(stepBy), 20.0f * dt), gap);  // never crawls
    // The minimum step can pass the target: a gap of 0.6 at 0.04 s moves 0.8. The changed sign
    // shows it, and the offset lands on the target.
    if ((snapTarget_ - offset_) * gap <= 0) offset_ = snapTarget_;
  }
  // Runs before FinishSnap, so the target item is built and in place when the callback gets it.
  // The snap is tested again afterwards because a callback in here may have chosen another target.
  Refresh();
  if (snapping_ && offset_ == snapTarget_) FinishSnap();
}

void LoopListView::FinishSnap() {
  // Cleared before the callback, so a snap started from there is kept.
  snapping_ = false;
  int index = NearestItemIndex();
  for (auto& ref : shown_)
    if (LoopListViewItem* item = ref.Get(); item && item->itemIndex_ == index) {
      if (onSnapItemFinished) onSnapItemFinished(*this, *item);
      return;
    }
}

void LoopListView::Recycle(LoopListViewItem& item) {
  // Hidden and kept for reuse, not destroyed. The caller has to take the item out of shown_.
  item.GetSceneObject().SetActive(false);
  idle_[item.itemName_].emplace_back(&item);
}

void LoopListView::Refresh() {
  auto* viewport = dynamic_cast<RectTransform*>(&GetTransform());
  float half = viewport ? viewport->GetRect().height * 0.5f : 0;
  float step = Step();
  // The extra half step covers items whose centre is outside but whose edge may show. Offset 0,
  // height 300 and step 100 give -2 to 2; a list with a known count then starts at 0.
  int first = static_cast<int>(std::floor((offset_ - half - step * 0.5f) / step));
  int last = static_cast<int>(std::ceil((offset_ + half + step * 0.5f) / step));
  if (itemCount_ >= 0) {
    first = std::max(first, 0);
    last = std::min(last, itemCount_ - 1);
  }
  ShowRange(first, last);
  // At offset 300 with a step of 100, item 3 gets y 0 and item 4 gets -100, below it. The x is
  // left as it is.
  for (auto& ref : shown_)
    if (LoopListViewItem* item = ref.Get())
      if (auto* rect = dynamic_cast<RectTransform*>(&item->GetTransform()))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, offset_ - static_cast<float>(item->itemIndex_) * step});
  int nearest = NearestItemIndex();
  if (nearest == nearest_) return;
  for (auto& ref : shown_)
    if (LoopListViewItem* item = ref.Get(); item && item->itemIndex_ == nearest) {
      // Stored only once an item for that index is found, so a missing one is tried again at the
      // next Refresh, and stored before the callback so a nested Refresh does not report it twice.
      nearest_ = nearest;
      if (onSnapNearestChanged) onSnapNearestChanged(*this, *item);
      // Leaves at once, since the callback may change shown_, for instance through InitListView.
      return;
    }
}

void LoopListView::ShowRange(int first, int last) {
  std::vector<Ref<LoopListViewItem>> kept;
  for (auto& ref : shown_) {
    LoopListViewItem* item = ref.Get();
    if (!item) continue;
    if (item->itemIndex_ < first || item->itemIndex_ > last)
      Recycle(*item);
    else
      kept.push_back(ref);
  }
  shown_ = std::move(kept);
  for (int index = first; index <= last && provider_; ++index) {
    bool present = std::any_of(shown_.begin(), shown_.end(), [&](auto& r) { return r && r->itemIndex_ == index; });
    if (present) continue;
    LoopListViewItem* item = provider_(*this, index);
    // A null answer leaves a gap, and the provider is asked again at the next Refresh.
    if (!item) continue;
    item->itemIndex_ = index;
    shown_.emplace_back(item);
  }
  // New items are appended even when they belong in front, as when scrolling back;
  // GetShownItemByIndex relies on index order.
  std::sort(shown_.begin(), shown_.end(), [](auto& a, auto& b) { return a->itemIndex_ < b->itemIndex_; });
}

}  // namespace platform
