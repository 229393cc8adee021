// Makes every framework component that scene and template files may name known to them: the
// core's, the resource part's and the UI's. The runner calls it once, before the first scene.
#pragma once

namespace qlFW {

void RegisterFrameworkComponents();

}  // namespace qlFW
