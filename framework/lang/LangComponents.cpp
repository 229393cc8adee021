// The localisation's scene components.
#include "framework/lang/LangComponents.h"

#include "framework/lang/LanguageText.h"
#include "platform/assets/ComponentRegistry.h"

namespace qlFW {

void RegisterLangComponents() { platform::ComponentRegistry::Register<LanguageText>("LanguageText"); }

}  // namespace qlFW
