// What the run could not load that it needed: a scene, a template, a table. Loaders report here
// besides logging the error, from any thread; the runner decides what a failure means for the
// run (a headless run ends with status 2 and the message; a window keeps showing what the game
// shows about it).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::LoadFailures {

void Report(std::string_view message);
// The failures reported since the last Clear, oldest first.
std::vector<std::string> Messages();
bool Any();
void Clear();

}  // namespace platform::LoadFailures
