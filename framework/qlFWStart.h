// Starts the framework in a fixed order before the game touches it: the UI manager on "UIRoot",
// the framework pump with the main-thread context, then localisation, the template loader and
// the sound and vibration manager. Everything runs inside Init; the continuation comes last.
// It composes the framework's rooms, so it stands above them, beside their component registrations.
#pragma once
#include "platform/core/Component.h"
#include "platform/delegate/Delegate.h"

class qlFWStart : public platform::Component {
 public:
  // The fonts of the texts: Chinese, Japanese and Korean, and the Latin and Cyrillic one.
  static constexpr const char* kChineseFontPath = "Fonts/NotoSansCJK-Subset";
  static constexpr const char* kOtherFontPath = "Fonts/DejaVuSans";

  // Called once, by the game's entry component; `onInitialized` runs before Init returns.
  void Init(platform::Action<> onInitialized);

 private:
  void AfterDownLoadInit();

  platform::Action<> initializedCallBack;
};
