// Makes the UI framework's scene components (the two screen-fitting ones) known to scene and
// template files. Call once at start-up, before the first scene is read; registering again is
// harmless.
#pragma once

namespace qlFW {

void RegisterUiComponents();

}  // namespace qlFW
