// Makes the game's interface components (operation guides, and the panels' views as they come)
// known to scene and template files.
#pragma once

void RegisterUiGameComponents();
