// The code, the wheels' rests and the success.
#include "game/ui/PasswordOperation2.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"
#include "game/ui/PasswordNumScroll2.h"
#include "game/ui/PasswordWheelHint.h"
#include "platform/core/Random.h"

using namespace platform;

// Three wheels report here each digit they pass and each digit they rest on. Every slide-in clears
// the counts and picks a new code, whose digits become the wheels' targets. The rests are compared
// with the code as a whole, and the step counts later tell whether it was found without a detour.
void PasswordOperation2::Init() {
  BaseOperation::Init();
  for (size_t i = 0; i < kWheels; ++i) {
    PasswordNumScroll2* wheel = Find<PasswordNumScroll2>("ScrollView" + std::to_string(i));
    int index = static_cast<int>(i);
    wheel->OnPickNum.Add([this, index](int v) { ScrollSelectNum(index, v); });
    wheel->OnOneStep.Add([this, i] { OnOneStep(i); });
    numScrolls[i] = wheel;
    if (Transform* hint = FindTransform("Hint" + std::to_string(i)))
      hints[i] = hint->GetSceneObject().GetComponent<Text>();
  }
}

// The hints follow the digit nearest each window as the wheel turns.
void PasswordOperation2::OnFrame() {
  for (size_t i = 0; i < kWheels; ++i) {
    PasswordNumScroll2* wheel = numScrolls[i].Get();
    Text* hint = hints[i].Get();
    if (!wheel || !hint) continue;
    // A wheel that has not been placed yet gets direction 0, which gives an empty hint.
    int direction = wheel->IsInited() ? PasswordWheelHint::Direction(wheel->Value(), wheel->targetValue) : 0;
    std::string arrow(PasswordWheelHint::Arrow(direction));
    if (hint->GetText() != arrow) hint->SetText(arrow);
  }
}

void PasswordOperation2::OnReadyShow() {
  selectNums = {};
  steps = {};
  found = false;
  CreateCode();
}

void PasswordOperation2::CreateCode() {
  for (size_t i = 0; i < kWheels; ++i) {
    // Code digits run from 1 to 9, so the zeros in a freshly cleared selectNums match on no wheel.
    codeNums[i] = Random::Range(1, 10);
    if (PasswordNumScroll2* wheel = numScrolls[i].Get()) wheel->targetValue = codeNums[i];
  }
}

void PasswordOperation2::ScrollSelectNum(int index, int num) {
  selectNums[static_cast<size_t>(index)] = num;
  if (selectNums != codeNums) {
    // This wheel is right but another is not: with code 3 7 5 and rests 3 0 0, the first wheel's
    // rest plays the letter sound.
    if (num == codeNums[static_cast<size_t>(index)])
      qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::WheelLetter);
    return;
  }
  found = true;
  OnPasswordCorrect.Invoke();
}

bool PasswordOperation2::IsTopResult() const {
  if (!found) return false;
  for (size_t i = 0; i < kWheels; ++i)
    if (steps[i] != codeNums[i] && steps[i] != 10 - codeNums[i]) return false;
  return true;
}

void PasswordOperation2::OnOneStep(size_t wheel) {
  ++steps[wheel];
  if (!OnStepUp.Empty()) OnStepUp.Invoke();
}

void PasswordOperation2::OnSlideHide() {
  for (auto& wheel : numScrolls)
    if (wheel) wheel->ResetNum();
  keyFrame.Remove();
  keyWheel = 0;
}

bool PasswordOperation2::OnKey(Key key) {
  if (key != Key::Tab && key != Key::Up && key != Key::Down) return false;
  bool framed = keyFrame.Around() != nullptr;
  // The first Tab only shows the frame on the current wheel; later ones move it 0, 1, 2 and back
  // to 0. Up and down turn the wheel even on the press that first shows the frame.
  if (key == Key::Tab && framed) keyWheel = (keyWheel + 1) % kWheels;
  PasswordNumScroll2* wheel = numScrolls[keyWheel].Get();
  if (key != Key::Tab && wheel && wheel->ListView()) wheel->ListView()->SnapBy(key == Key::Up ? 1 : -1);
  keyFrame.Put(FindSceneObject("Center" + std::to_string(keyWheel)));
  return true;
}
