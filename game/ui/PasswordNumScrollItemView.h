// One digit of a password wheel. A wheel marks its centred digit when it is the wheel's code digit:
// the digit 0..9 then shows as its letter A..J in the mark colour, yellow, on the item's "Mark"
// tile where it has one (the digits keep the colour the item's text was laid out with).
#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PasswordNumScrollItemView : public platform::Component {
 public:
  static const std::map<int, std::string> rightNumCodeDict;
  static constexpr platform::Color kMarkColor{1.0f, 0.882f, 0.302f, 1.0f};

  int Value = 0;

  void SetValue(int value);
  // True shows the mark letter of the digit; false the digit.
  void ChangeType(bool value);
  bool IsMarked() const { return marked; }
  platform::Text* TextOf() const { return txtValue.Get(); }

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  platform::Ref<platform::Text> txtValue;
  platform::Ref<platform::Image> imgMark;
  platform::Color digitColor = platform::Color::White();
  bool marked = false;
};
