// The password door's combination lock: three digit wheels ("ScrollView0".."ScrollView2") and a
// new hidden code of three digits 1..9 at every slide-in. A wheel marks its digit when it is centred
// on its code digit; all three resting on the code report the password correct. Every digit that
// passes a wheel's centre clicks. An arrow over each wheel ("Hint0".."Hint2", where the template
// has them) points the shorter way to its mark. Tab moves the keys' frame from wheel to wheel (it
// sits on the wheel's centre window "CenterN"), and up and down turn the framed wheel a digit.
#pragma once
#include <array>

#include "game/ui/BaseOperation.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/Text.h"

class PasswordNumScroll2;

class PasswordOperation2 : public BaseOperation {
 public:
  static constexpr size_t kWheels = OperationTimings::PasswordWheels;

  platform::MulticastAction<> OnPasswordCorrect;
  platform::MulticastAction<> OnStepUp;

  void CreateCode();
  void ScrollSelectNum(int index, int num);
  const std::array<int, kWheels>& CodeNums() const { return codeNums; }
  PasswordNumScroll2* Wheel(size_t index) const { return numScrolls[index].Get(); }
  // The code was found without a wasted step: each wheel turned one way straight to its digit
  // (a player cannot see the code, so either way round counts), never past it and back.
  bool IsTopResult() const override;
  bool OnKey(platform::Key key) override;

 protected:
  void Init() override;
  void OnReadyShow() override;
  void OnSlideHide() override;
  void OnFrame() override;

 private:
  void OnOneStep(size_t wheel);

  std::array<int, kWheels> codeNums{};
  std::array<int, kWheels> selectNums{};
  std::array<int, kWheels> steps{};  // digits each wheel has turned past since the slide-in
  bool found = false;
  std::array<platform::Ref<PasswordNumScroll2>, kWheels> numScrolls;
  std::array<platform::Ref<platform::Text>, kWheels> hints;
  size_t keyWheel = 0;  // the wheel the keys turn
  platform::FocusFrame keyFrame;
};
