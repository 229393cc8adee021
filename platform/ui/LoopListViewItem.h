// The part every item of a looping list carries: its index in the list and the template it
// came from.
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {

class LoopListViewItem : public Component {
 public:
  int ItemIndex() const { return itemIndex_; }
  const std::string& ItemName() const { return itemName_; }

 protected:
  bool TakesFrameHooks() const override { return false; }

 private:
  friend class LoopListView;
  int itemIndex_ = 0;
  std::string itemName_;
};

}  // namespace platform
