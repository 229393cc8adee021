// The shake, the red flash and the line.
#include "game/ui/WrongToolCue.h"

#include <memory>

#include "framework/lang/LanguageManager.h"
#include "game/ui/UiShake.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace WrongToolCue {

// Turns the slot red at once, then tweens it back to white over the same time as the shake from
// UiShake, so both end together. ShowLine is a separate coroutine that the caller has to run for
// the text to appear.
void ShakeAndFlash(RectTransform& button, float restX, Image& slot) {
  UiShake::Sideways(button, restX);
  const Color red = Color::FromBytes(255, 77, 77);
  Ref<Image> image = &slot;
  slot.SetColor(red);
  auto t = std::make_shared<float>(0.0f);
  Tween::To<float>([t] { return *t; },
                   [t, image, red](float v) {
                     *t = v;
                     if (image) image->SetColor(Color::Lerp(red, Color::White(), v));
                   },
                   1.0f, UiShake::kSeconds)
      .SetTarget(slot);
}

Routine ShowLine(Text& label) {
  // Taken before the wait, because the label may be gone by the time the routine resumes.
  Ref<Text> text = &label;
  qlFW::LanguageManager::Instance().SetText(label, kTextKey, true);
  co_await WaitForSeconds{kLineSeconds};
  if (text) text->SetText("");
}

}  // namespace WrongToolCue
