// The game's pages of the debug view.
#include "apps/doorrace/DebugPages.h"

#include <cxxabi.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "framework/core/EventManager.h"
#include "framework/lang/LanguageCodes.h"
#include "framework/lang/LanguageManager.h"
#include "game/flow/TuningEdits.h"
#include "game/model/EventDispatch.h"
#include "game/model/LevelModel.h"
#include "platform/core/Time.h"
#include "platform/debugview/DebugView.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace doorrace {
namespace {

// Gives a readable type name, or the raw name from typeid when demangling fails.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer that the caller owns, hence std::free as the deleter.
  // The return below copies the text into a std::string before the buffer goes.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string WeaponText(const WeaponChangePayload& weapon) {
  // The payload can be empty, so it is tested before Id and Icon are read.
  if (!weapon) return "no tool";
  return "tool " + std::to_string(weapon->Id) + " (" + weapon->Icon + ")";
}

// The payload types the game's events carry (EventDispatch.h); others by their type's name.
std::string PayloadText(const std::type_info* type, const void* payload) {
  // No type means the event carried nothing, and the payload pointer is not touched.
  if (!type) return "";
  // Each cast below is valid only because the exact type was matched first. A type without a
  // branch here falls through to the last line, which prints its name and leaves the payload
  // unread.
  if (*type == typeid(HitDoorPayload))
    return "door type " + std::to_string(static_cast<int>(*static_cast<const HitDoorPayload*>(payload)));
  if (*type == typeid(WeaponChangePayload)) return WeaponText(*static_cast<const WeaponChangePayload*>(payload));
  if (*type == typeid(bool)) return *static_cast<const bool*>(payload) ? "true" : "false";
  if (*type == typeid(int)) return std::to_string(*static_cast<const int*>(payload));
  if (*type == typeid(float)) return std::to_string(*static_cast<const float*>(payload));
  if (*type == typeid(std::string)) return "\"" + *static_cast<const std::string*>(payload) + "\"";
  return "(" + TypeName(*type) + ")";
}

}  // namespace

// The tap and the Events page capture `this` and read events_; the other three pages call static
// functions and need no instance.
DebugPages::DebugPages(platform::DebugView& view) {
  qlFW::EventManager::Instance().SetTap([this](std::string_view name, const std::type_info* type, const void* payload) {
    // The payload becomes text during the call, so the kept list holds only its own strings and no
    // pointer into an event.
    events_.push_back({platform::Time::FrameCount(), std::string(name), PayloadText(type, payload)});
    // Each event adds one entry, so dropping one is enough: the 21st makes the size 21, and the
    // oldest goes to bring it back to 20.
    if (events_.size() > kEventsKept) events_.pop_front();
  });
  view.SetAbout("Door Race " + platform::Device::AppVersion());
  view.AddPage("Events", [this] { DrawEvents(); });
  view.AddPage("Level", [] { DrawLevel(); });
  view.AddPage("Tuning", [] { DrawTuning(); });
  view.AddPage("Language", [] { DrawLanguage(); });
}

// An empty tap replaces the one that captured `this`; otherwise the next event raised would call
// into a destroyed object.
DebugPages::~DebugPages() { qlFW::EventManager::Instance().SetTap({}); }

void DebugPages::DrawEvents() const {
  if (events_.empty()) ImGui::TextDisabled("no named event raised yet");
  // EndTable may be called only after BeginTable returned true, so both the empty list and a table
  // that is not shown leave here.
  if (events_.empty() || !ImGui::BeginTable("events", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp))
    return;
  ImGui::TableSetupColumn("frame");
  ImGui::TableSetupColumn("event");
  ImGui::TableSetupColumn("payload");
  ImGui::TableHeadersRow();
  // Walks backwards so that the newest event is the top row.
  for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    ImGui::Text("%ld", it->frame);
    ImGui::TableSetColumnIndex(1);
    // Names and payloads are drawn unformatted: a percent sign in them is shown as it is and not
    // read as a format.
    ImGui::TextUnformatted(it->name.c_str());
    ImGui::TableSetColumnIndex(2);
    ImGui::TextUnformatted(it->payload.c_str());
  }
  ImGui::EndTable();
}

void DebugPages::DrawLevel() {
  LevelModel* existing = LevelModel::ExistingInstance();
  // The page can be drawn before the model exists, so everything below depends on this check.
  if (!existing) {
    ImGui::TextDisabled("no level model yet");
    return;
  }
  LevelModel& model = *existing;
  ImGui::Text("level index %d, diamonds %d", model.LevelIndex, model.diamond);
  const auto& level = model.CurLevelConfig();
  // The temporary string lives until the end of the whole statement, so its c_str() stays valid
  // for the call.
  ImGui::Text("level config %s", level ? std::to_string(level->Id).c_str() : "none");
  const auto& door = model.CurrDoorCfg;
  std::string doorText = door ? "type " + std::to_string(static_cast<int>(door->Id)) + " (" + door->Res + "), hp " +
                                    std::to_string(door->Hp)
                              : "none";
  ImGui::Text("door %d: %s", model.DoorIndex, doorText.c_str());
  ImGui::Text("%s", WeaponText(model.CurrWeaponCfg()).c_str());
  // LevelProgress is a fraction: 0.25 is shown as 25 %.
  ImGui::Text("progress %.0f %%, score %d x %d%s", static_cast<double>(model.LevelProgress * 100), model.Score,
              model.Multiple, model.isFailLevel ? ", retrying a failed level" : "");
}

// Each value as the game holds it now; each change is handed on as it is made (a drag of a
// slider, a step or an entered level), to hold from the next frame.
void DebugPages::DrawTuning() {
  ImGui::TextWrapped("A change holds from the next frame on; a recording keeps it.");
  for (const TuningValue& value : TuningEdits::Values()) {
    // Read again on every draw, so the widgets follow the game's value and this page keeps no copy
    // between frames.
    std::optional<float> current = TuningEdits::Current(value.name);
    if (!current) {
      ImGui::TextDisabled("%s: not in play", value.label);
      continue;
    }
    float edited = *current;
    bool changed = false;
    if (value.whole) {
      // InputInt needs an int, so a fraction is cut off: 7.9 is shown as 7. Nothing is sent unless
      // the user changes it.
      int whole = static_cast<int>(edited);
      // The buttons step by 1, or by 10 with Ctrl held. Typed digits count only on Enter, so
      // typing 12 does not send 1 on the way.
      changed = ImGui::InputInt(value.label, &whole, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue);
      edited = static_cast<float>(whole);
    } else {
      changed = ImGui::SliderFloat(value.label, &edited, value.min, value.max, "%.2f");
    }
    // The game's value is not written here. The note goes through the input to the reader set in
    // GameSession::Start, which hands it to TuningEdits::Apply, so live and replayed edits take
    // the same path.
    if (changed) platform::Input::Get().PushNote(TuningEdits::Line(value.name, edited));
  }
}

// Every text and picture that holds words in another language at once, to check a translation
// on the screens it is read on.
void DebugPages::DrawLanguage() {
  qlFW::LanguageManager& language = qlFW::LanguageManager::Instance();
  const std::string current(qlFW::CodeOfLanguage(language.Language));
  // A closed list returns false and must not reach EndCombo. While it is open, picking an entry
  // changes the language directly, without an input note.
  if (!ImGui::BeginCombo("language", current.c_str())) return;
  for (const qlFW::GameLanguage& game : qlFW::GameLanguages())
    if (ImGui::Selectable(std::string(game.code).c_str(), game.language == language.Language))
      language.ChangeLanguage(game.language);
  ImGui::EndCombo();
}

}  // namespace doorrace
