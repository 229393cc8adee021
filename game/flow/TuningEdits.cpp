// The editable tuning values and how an edit reaches each.
#include "game/flow/TuningEdits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

#include "game/flow/GamePlay.h"
#include "game/model/LevelModel.h"
#include "game/model/SimpleConfig.h"
#include "game/roles/LevelPlayerRoleV2.h"
#include "game/roles/PlayerMovePart.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Turns a one-line edit into a change of a value the running game holds. Apply matches the name
// against this table, parses the number, asks PlaceOf for a getter and a setter, and writes only
// when the getter finds a holder. No holder is kept between calls: the role, config or model is
// looked up anew each time, so an edit follows whatever is live then. A row added here needs a
// branch of the same name in PlaceOf, because Apply calls the getter it returns.
constexpr std::array<TuningValue, 7> kValues{{
    {"player.speed", "player's road speed", 0.5f, 30, false},
    {"rival.speed", "rival's road speed", 0.5f, 30, false},
    {"rival.thinkMin", "rival thinks at least (s)", 0, 20, false},
    {"rival.thinkMax", "rival thinks at most (s)", 0, 20, false},
    {"boost.seconds", "boost lasts (s)", 0, 10, false},
    {"boost.multiple", "boost multiplies speed by", 1, 5, false},
    {"level.index", "level index (from the next level on)", 1, 9999, true},
}};

// A component of a role of the level scene, by the role's name.
template <class T>
T* OfRole(const char* name) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// Where each value lives: a pointer to the float of the tuning component, or a reader and a
// writer for the values the roles and the level model hold.
struct Place {
  std::function<std::optional<float>()> get;
  std::function<void(float)> set;
};

// The lambdas capture only which member is meant and fetch the config object at each call, so a
// Place stays usable when the config appears or goes in between.
Place TuningField(float TuningValues::*field) {
  return {[field]() -> std::optional<float> {
            if (SimpleConfig* tuning = SimpleConfig::Instance.Get()) return tuning->*field;
            return std::nullopt;
          },
          [field](float v) {
            if (SimpleConfig* tuning = SimpleConfig::Instance.Get()) tuning->*field = v;
          }};
}

Place PlaceOf(std::string_view name) {
  if (name == "player.speed")
    return {[]() -> std::optional<float> {
              if (auto* player = OfRole<LevelPlayerRoleV2>(GamePlay::kPlayerName)) return player->BaseSpeed();
              return std::nullopt;
            },
            [](float v) {
              if (auto* player = OfRole<LevelPlayerRoleV2>(GamePlay::kPlayerName)) player->SetBaseSpeed(v);
            }};
  if (name == "rival.speed")
    return {[]() -> std::optional<float> {
              if (PlayerMovePart* mover = OfRole<PlayerMovePart>(GamePlay::kNpcName)) return mover->MoveSpeed;
              return std::nullopt;
            },
            [](float v) {
              if (PlayerMovePart* mover = OfRole<PlayerMovePart>(GamePlay::kNpcName)) mover->MoveSpeed = v;
            }};
  if (name == "rival.thinkMin") return TuningField(&TuningValues::NpcWaitMin);
  if (name == "rival.thinkMax") return TuningField(&TuningValues::NpcWaitMax);
  if (name == "boost.seconds") return TuningField(&TuningValues::SpeedUpSeconds);
  if (name == "boost.multiple") return TuningField(&TuningValues::SpeedUpMultiple);
  // The level index is written through JumpToLevel rather than straight into the field, because a
  // jump must also save the index and clear the pass and retry marks.
  if (name == "level.index")
    return {[]() -> std::optional<float> {
              if (LevelModel* model = LevelModel::ExistingInstance()) return static_cast<float>(model->LevelIndex);
              return std::nullopt;
            },
            [](float v) {
              if (LevelModel* model = LevelModel::ExistingInstance()) model->JumpToLevel(static_cast<int>(v));
            }};
  // An unknown name yields two empty functions. Current tests for that before it calls; Apply has
  // already turned such names away through ValueNamed.
  return {};
}

const TuningValue* ValueNamed(std::string_view name) {
  for (const TuningValue& value : kValues)
    if (value.name == name) return &value;
  return nullptr;
}

}  // namespace

namespace TuningEdits {

std::span<const TuningValue> Values() { return kValues; }

std::optional<float> Current(std::string_view name) {
  Place place = PlaceOf(name);
  return place.get ? place.get() : std::nullopt;
}

std::string Line(std::string_view name, float value) {
  char number[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale, so Apply recovers exactly the value given here.
  auto [end, ec] = std::to_chars(number, number + sizeof number, value);
  return std::string(name) + " " + std::string(number, ec == std::errc() ? end : number);
}

bool Apply(const std::string& line) {
  const size_t space = line.find(' ');
  const std::string_view name = std::string_view(line).substr(0, space);
  const TuningValue* value = ValueNamed(name);
  float number = 0;
  // A line without a space is taken whole as the name, and the number then starts at the line's
  // end, so from_chars finds nothing and the edit is refused.
  const char* first = space == std::string::npos ? line.data() + line.size() : line.data() + space + 1;
  auto [end, ec] = std::from_chars(first, line.data() + line.size(), number);
  // The number must reach the end of the line, so "boost.seconds 3x" is refused. from_chars also
  // accepts "inf" and "nan", which the finite test stops; a NaN would pass through the clamp
  // unchanged.
  if (!value || ec != std::errc() || end != line.data() + line.size() || !std::isfinite(number)) {
    platform::Log::Warning("tuning edit '" + line + "': expected one of the tuning names and a number");
    return false;
  }
  Place place = PlaceOf(name);
  // The setter silently does nothing without a holder, so the getter is tried first; otherwise a
  // lost edit would be logged as made.
  if (!place.get()) {
    platform::Log::Warning("tuning edit '" + line + "': nothing holds that value now");
    return false;
  }
  number = std::clamp(number, value->min, value->max);
  // Rounding comes before the setter's cast to int, which would cut 3.6 to 3 instead of giving 4.
  // The range's ends are whole numbers, so rounding after the clamp cannot leave it.
  if (value->whole) number = std::round(number);
  place.set(number);
  platform::Log::Message("tuning edit: " + Line(name, number));
  return true;
}

}  // namespace TuningEdits
