// Makes the localisation's scene component (LanguageText) known to scene and template files.
// Call once at start-up, before the first scene is read; registering again is harmless.
#pragma once

namespace qlFW {

void RegisterLangComponents();

}  // namespace qlFW
