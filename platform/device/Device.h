// Facts about the device and screen, each of which tests can override: screen size in pixels,
// dots per inch, safe area, platform kind, model, unique id, system language, the application's
// version. Also the two application settings the entry component makes: target frame rate and
// screen sleep.
#pragma once
#include <string>

#include "platform/math/Rect.h"

namespace platform {

enum class PlatformKind { Android, IPhone, Desktop, Editor };

// The platform's language numbers. The game has texts in ChineseSimplified (40, also for Chinese
// 6 and ChineseTraditional 41), English (10), French (14), German (15), Indonesian (20),
// Japanese (22), Korean (23), Portuguese (28, Brazilian), Russian (30), Spanish (34) and
// Turkish (37); the desktop reads the language from the locale, the browser from its preferred
// languages (SystemLanguage.h).
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42
};

struct DeviceInfo {
  int screenWidth = 750;
  int screenHeight = 1334;
  float dpi = 326;
  Rect safeArea{0, 0, 750, 1334};
  PlatformKind platform = PlatformKind::Desktop;
  std::string model = "Desktop";
  std::string uniqueId;
  SystemLanguage language = SystemLanguage::English;
  std::string dataPath;    // the application's own data folder, as the platform names it
  std::string appVersion;  // the build's version (the project's in CMakeLists.txt)
};

class Device {
 public:
  static const DeviceInfo& Info();
  static void Set(const DeviceInfo& info);
  // The screen changed size (window resized): safe area follows when it covered the screen.
  static void SetScreenSize(int width, int height);
  static void Reset();

  static int ScreenWidth() { return Info().screenWidth; }
  static int ScreenHeight() { return Info().screenHeight; }
  static float Dpi() { return Info().dpi; }
  static Rect SafeArea() { return Info().safeArea; }
  static PlatformKind Platform() { return Info().platform; }
  static const std::string& Model() { return Info().model; }
  static const std::string& UniqueId() { return Info().uniqueId; }
  static SystemLanguage Language() { return Info().language; }
  static const std::string& AppVersion() { return Info().appVersion; }

  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Seconds until the screen dims; -1 never.
  static int SleepTimeout();
  static void SetSleepTimeout(int seconds);
};

}  // namespace platform
