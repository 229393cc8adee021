// A menu that folds its entries away behind a shrinking background. Folded, the background has
// the view's own laid-out size; unfolded, its own laid-out size. Folding shrinks the entries in the
// order they were added (0.05 s apart), then the background; unfolding grows the background at
// once and the entries from the last added to the first. Both run on unscaled time.
#pragma once
#include <vector>

#include "framework/ui/ViewBase.h"
#include "platform/math/Vector2.h"

class FoldMenuView : public qlFW::ViewBase {
 public:
  void AddSubRect(platform::RectTransform* rect) { subRectList.emplace_back(rect); }
  void Fold();
  void Unfold();
  void Swith() { isFold ? Unfold() : Fold(); }
  void FoldWithoutTween();
  bool IsFold() const { return isFold; }
  platform::Vector2 FullSize() const { return fullSize; }
  platform::Vector2 MiniSize() const { return miniSize; }

 protected:
  void Init() override;

  bool isFold = false;

 private:
  platform::Ref<platform::RectTransform> rectSelf;
  platform::Ref<platform::RectTransform> rectBg;
  std::vector<platform::Ref<platform::RectTransform>> subRectList;
  platform::Vector2 fullSize;
  platform::Vector2 miniSize;
};
