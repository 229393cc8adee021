// Makes the resource part's scene components (TemplateHolder) known to scene and template files.
// Call once at start-up, before the first scene is read; registering again is harmless.
#pragma once

namespace qlFW::Res {

void RegisterResComponents();

}  // namespace qlFW::Res
