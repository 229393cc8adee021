// Makes the level cameras' components known to scene and template files.
#pragma once

void RegisterCameraComponents();
