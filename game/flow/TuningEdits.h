// The values a designer may change while the game runs, from the debug view: the roles' road
// speeds, the rival's thinking times, the boost and the level index. An edit is one line,
// "name value"; the runner hands it to the engine's input as a note, so that it takes effect at
// the start of the next frame and a recording keeps it with that frame's input: a replay makes the
// same change on the same frame and stays equal to its run.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct TuningValue {
  const char* name;   // the edit's first word
  const char* label;  // what the debug view calls it
  float min, max;
  bool whole;  // an integer (the level index)
};

namespace TuningEdits {

std::span<const TuningValue> Values();
// The value as the running game holds it; empty while nothing holds it (no level scene yet).
std::optional<float> Current(std::string_view name);
// The edit's line.
std::string Line(std::string_view name, float value);
// Makes the change an edit's line asks for; false, logged, for a line that names no value, has no
// number, or whose value nothing holds now. A value is kept within its range.
bool Apply(const std::string& line);

}  // namespace TuningEdits
