// A value in a range shown by a fill rectangle (and a handle) along one direction; pressing or
// dragging on it sets the value where the pointer is.
#pragma once
#include "platform/delegate/MulticastAction.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

class FieldReader;

class Slider : public Selectable, public IDragHandler {
 public:
  void ReadFields(const FieldReader& fields);
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return value_; }
  // Clamped to the range (and rounded for whole numbers); listeners hear a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    SetValue(value_);
  }
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
  }
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
  }
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
  }
  MulticastAction<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  void OnCreate() override;

 private:
  float Clean(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  MulticastAction<float> onValueChanged_;
};

}  // namespace platform
