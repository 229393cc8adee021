// JSON reading of clips and controllers. Reading throws a FormatError with a path into the file
// ("states[2].clip.tracks[0].keys[3].time"); the decoders turn it into one log line.
#include "platform/anim/AnimationDecoders.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/JsonTextCheck.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Builds clips and controllers through nested readers: ReadController calls ReadState, which may
// call ReadClip, which calls ReadTrack, down to the small readers for numbers, triples and
// property names. Each reader receives its position as `where` and extends it for its children. A
// fault at any depth abandons the whole file, since the exception passes through the readers up to
// Decode, where it becomes an empty pointer.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets Property end with a call to it and no return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw FormatError(where + ": " + what); }

// A missing field reaches this as null, through the callers' default of Json(), and fails just
// like a value of the wrong type.
float Number(const Json& j, const std::string& where) {
  if (!j.is_number()) Fail(where, "expected a number");
  return j.get<float>();
}

Vector3 Triple(const Json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 3) Fail(where, "expected [x, y, z]");
  return {Number(j[0], where + "[0]"), Number(j[1], where + "[1]"), Number(j[2], where + "[2]")};
}

// The match is exact and case-sensitive: "Position" fails, and so does a missing property, which
// arrives as null.
AnimatedProperty Property(const Json& j, const std::string& where) {
  if (j == "position") return AnimatedProperty::Position;
  if (j == "rotation") return AnimatedProperty::Rotation;
  if (j == "scale") return AnimatedProperty::Scale;
  Fail(where, "expected \"position\", \"rotation\" or \"scale\"");
}

AnimationTrack ReadTrack(const Json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  AnimationTrack track;
  // Without a path the text stays empty, which stands for the animated object itself.
  if (j.contains("path")) {
    if (!j["path"].is_string()) Fail(where + ".path", "expected text");
    track.path = j["path"].get<std::string>();
  }
  track.property = Property(j.value("property", Json()), where + ".property");
  // value() returns a copy; binding it to a const reference keeps that copy alive for the rest of
  // the function.
  const Json& keys = j.value("keys", Json());
  if (!keys.is_array() || keys.empty()) Fail(where + ".keys", "expected a list of at least one key");
  // Lies below every permitted time, so a first key at 0 passes. Equal neighbours pass too: 0,
  // 0.5, 0.5 is accepted, while 0.5, 0.2 fails at the second key.
  float last = -1;
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string at = where + ".keys[" + std::to_string(i) + "]";
    if (!keys[i].is_object()) Fail(at, "expected {\"time\": t, \"value\": [x, y, z]}");
    float time = Number(keys[i].value("time", Json()), at + ".time");
    if (time < 0 || time < last) Fail(at + ".time", "times start at 0 and do not go back");
    last = time;
    Vector3 value = Triple(keys[i].value("value", Json()), at + ".value");
    // Both lists grow together, and only after time and value have been checked, so times[i]
    // always belongs to values[i].
    track.times.push_back(time);
    track.values.push_back(value);
  }
  return track;
}

std::shared_ptr<AnimationClip> ReadClip(const Json& j, const std::string& name, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  std::vector<AnimationTrack> tracks;
  // A clip without tracks is accepted and simply animates nothing.
  const Json& list = j.value("tracks", Json::array());
  if (!list.is_array()) Fail(where + ".tracks", "expected a list");
  float lastKey = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    tracks.push_back(ReadTrack(list[i], where + ".tracks[" + std::to_string(i) + "]"));
    // back() is valid here because ReadTrack rejects a track without keys, and it is the track's
    // latest time because times never go back.
    lastKey = std::max(lastKey, tracks.back().times.back());
  }
  // Without a stated length the clip ends at its latest key: tracks ending at 0.8 and 1.2 give
  // 1.2, and no tracks give 0. A stated length is not compared with the keys.
  float length = j.contains("length") ? Number(j["length"], where + ".length") : lastKey;
  if (length < 0) Fail(where + ".length", "a length is not negative");
  bool loop = false;
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) Fail(where + ".loop", "expected true or false");
    loop = j["loop"].get<bool>();
  }
  return std::make_shared<AnimationClip>(name, length, loop, std::move(tracks));
}

AnimatorState ReadState(const Json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  AnimatorState state;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    Fail(where + ".name", "expected the state's name");
  state.name = j["name"].get<std::string>();
  if (j.contains("speed")) state.speed = Number(j["speed"], where + ".speed");
  // Text is kept as a path to be loaded later, and anything else is read as an inline clip named
  // after the state. A state with neither is valid and has no clip.
  if (j.contains("clip")) {
    const Json& clip = j["clip"];
    if (clip.is_string())
      state.clipPath = clip.get<std::string>();
    else
      state.clip = ReadClip(clip, state.name, where + ".clip");
  }
  return state;
}

std::shared_ptr<AnimatorController> ReadController(const Json& j) {
  if (!j.is_object()) Fail("the file", "expected an object");
  const Json& list = j.value("states", Json());
  if (!list.is_array() || list.empty()) Fail("states", "expected a list of at least one state");
  std::vector<AnimatorState> states;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string where = "states[" + std::to_string(i) + "]";
    AnimatorState state = ReadState(list[i], where);
    // States are looked up by name, so names must be unique: "Idle", "Walk", "Idle" fails at
    // states[2].name.
    for (const AnimatorState& earlier : states)
      if (earlier.name == state.name) Fail(where + ".name", "a second state named '" + state.name + "'");
    states.push_back(std::move(state));
  }
  // The first state is the default unless the file names another. A defaultState that is not text
  // equals no name and fails as well.
  size_t defaultState = 0;
  if (j.contains("defaultState")) {
    auto it =
        std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return j["defaultState"] == s.name; });
    if (it == states.end()) Fail("defaultState", "names no state");
    defaultState = static_cast<size_t>(it - states.begin());
  }
  return std::make_shared<AnimatorController>(std::move(states), defaultState);
}

// The file's name without its double extension: "Walk.anim.json" is "Walk".
std::string AssetName(const std::string& filePath) {
  std::string name = std::filesystem::path(filePath).filename().string();
  // Cuts at the first dot, so "Walk.fast.anim.json" also gives "Walk"; a name without a dot is
  // kept whole.
  return name.substr(0, name.find('.'));
}

// The return type is taken from `read`, so one body serves both kinds of asset and nullptr turns
// into an empty pointer of the right type.
template <class F>
auto Decode(const std::vector<uint8_t>& bytes, const std::string& filePath, F read) -> decltype(read(Json())) {
  try {
    // Thrown inside the try, so a fault in the raw text ends in the same log line as a parse error
    // or a wrong field.
    if (auto fault = JsonTextFault(bytes)) throw std::invalid_argument(*fault);
    return read(Json::parse(bytes.begin(), bytes.end()));
  } catch (const std::exception& e) {  // a JSON syntax error or a FormatError
    Log::Error("animation file '" + filePath + "' is damaged: " + e.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<AnimationClip> DecodeAnimationClip(const std::vector<uint8_t>& bytes, const std::string& filePath) {
  // A clip in its own file is named after the file, while an inline one takes its state's name in
  // ReadState.
  return Decode(bytes, filePath, [&](const Json& j) { return ReadClip(j, AssetName(filePath), "the clip"); });
}

std::shared_ptr<AnimatorController> DecodeAnimatorController(const std::vector<uint8_t>& bytes,
                                                             const std::string& filePath) {
  return Decode(bytes, filePath, [](const Json& j) { return ReadController(j); });
}

}  // namespace platform
