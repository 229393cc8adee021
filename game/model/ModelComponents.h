// Registration of the shared-state room's components.
#pragma once

void RegisterModelComponents();
