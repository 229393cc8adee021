// A vertical list that can run without end (item count -1), building its items on demand from
// named item templates through a provider, and reusing the items that scroll out. A drag scrolls
// it, a flick carries on with inertia, and when it slows down it snaps the item nearest its centre
// into the centre. It tells when the item nearest the centre changes and when a snap finishes.
// Index 0 starts in the centre; larger indices lie below it.
// A notch of the mouse wheel, or a step asked for by keys, snaps one item further.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/core/Component.h"
#include "platform/ui/LoopListViewItem.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class FieldReader;
class RectTransform;

class LoopListView : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  using ItemProvider = std::function<LoopListViewItem*(LoopListView& view, int index)>;
  using ItemCallback = std::function<void(LoopListView& view, LoopListViewItem& item)>;

  void ReadFields(const FieldReader& fields);

  void SetItemTemplate(const std::string& name, std::shared_ptr<const Template> blueprint);
  float ItemSize() const { return itemSize_; }
  void SetItemSize(float size) { itemSize_ = size; }
  float Padding() const { return padding_; }
  void SetPadding(float padding) { padding_ = padding; }

  // itemCount -1: without end. Builds the items around the centre at once.
  void InitListView(int itemCount, ItemProvider provider);
  // An item from the named template: a reused one, or a new one under the list.
  LoopListViewItem* NewListViewItem(const std::string& templateName);

  std::function<void(LoopListView&, LoopListViewItem&)> onSnapNearestChanged;
  std::function<void(LoopListView&, LoopListViewItem&)> onSnapItemFinished;

  int ShownItemCount() const { return static_cast<int>(shown_.size()); }
  // The shown items in index order.
  LoopListViewItem* GetShownItemByIndex(int shownIndex) const;
  // Where the item stands among the shown ones; negative when it is not shown.
  int IndexOfShown(const LoopListViewItem& item) const;
  // The index of the item nearest the centre.
  int NearestItemIndex() const;
  // Scrolls (smoothly) until that item rests in the centre.
  void SetSnapTargetItemIndex(int index);
  // Snaps `items` items further than the one it rests on or is snapping to (positive: scrolled
  // up, the later items coming into the centre); nothing while a finger drags it.
  void SnapBy(int items);
  bool IsSnapping() const { return snapping_; }
  float ScrollOffset() const { return offset_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override { SnapBy(e.scrollSteps); }

 protected:
  void OnFrame() override;

 private:
  float Step() const { return itemSize_ + padding_; }
  float ClampOffset(float offset) const;
  void Refresh();
  void ShowRange(int first, int last);
  void Recycle(LoopListViewItem& item);
  void FinishSnap();

  std::map<std::string, std::shared_ptr<const Template>> templates_;
  std::map<std::string, std::vector<Ref<LoopListViewItem>>> idle_;
  std::vector<Ref<LoopListViewItem>> shown_;
  ItemProvider provider_;
  int itemCount_ = -1;
  bool inited_ = false;
  float itemSize_ = 100;
  float padding_ = 0;
  float offset_ = 0;    // how far the list has scrolled up, in its own units
  float velocity_ = 0;  // units per second
  bool dragging_ = false;
  bool draggedThisFrame_ = false;
  bool snapping_ = false;
  float snapTarget_ = 0;
  int nearest_ = INT32_MIN;
  float decelerationRate_ = 0.135f;  // share of the speed left after a second of coasting
  float snapStartSpeed_ = 100;       // below this coasting speed the snap begins
  float snapSpeed_ = 10;             // the snap closes this share of the gap per second
};

}  // namespace platform
