// Makes every game component that scene and template files may name known to them, room by room.
// The runner calls it once, after the framework's registrations and before the first scene.
#pragma once

void RegisterGameComponents();
