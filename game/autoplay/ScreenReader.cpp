// Reading the screen: panels through the UI manager, views by their names in the panel templates.
#include "game/autoplay/ScreenReader.h"

#include <cmath>

#include "framework/lang/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "game/autoplay/PanelLookup.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/PasswordWheelHint.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/WrongToolCue.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLocator.h"
#include "platform/vcam/CameraBrain.h"

namespace {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

constexpr const char* kWeaponView = "LevelWeaponView";
constexpr const char* kAdCardPath = "UIRoot/Canvas/Top/AdCard";
// A view's first sighting counts 0, and each Update() that finds it unmoved adds 1, so a view that
// appears already at rest is in place on its third Update().
constexpr int kStillFramesInPlace = 2;
constexpr float kRaceShotSeconds = 1.5f;

constexpr EUIName kPanels[] = {EUIName::Load, EUIName::Start, EUIName::Level, EUIName::Win,
                               EUIName::Lose, EUIName::GM,    EUIName::Shop};

RectTransform* RectOf(SceneObject* object) {
  return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

// A missing or inactive object also reads 0, the same as one standing upright, so a caller that
// must tell the two apart has to look the object up itself, as LockWindowAngle() does.
float LocalZ(EUIName panel, const std::string& path) {
  SceneObject* object = PanelLookup::Find(panel, path);
  return object ? ScreenReader::Normalised(object->GetTransform().LocalEulerAngles().z) : 0.0f;
}

// PanelLookup only finds active objects in an open panel, so a hidden button fails here as well as
// one that is shown but not interactable.
bool ButtonTakesInput(EUIName panel, const std::string& path) {
  auto* button = PanelLookup::Component<platform::Button>(panel, path);
  return button && button->IsInteractable();
}

bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(platform::Device::ScreenWidth()) &&
         p.y <= static_cast<float>(platform::Device::ScreenHeight());
}

}  // namespace

// An operation without an entry in DoorKinds gives an empty path.
std::string ScreenReader::ViewPath(Operation operation) {
  const OperationKind* kind = DoorKinds::Operation(operation);
  return kind ? std::string("LevelOperation/") + kind->view : std::string();
}

std::string ScreenReader::ChildPath(Operation operation, const std::string& child) {
  return ViewPath(operation) + "/" + child;
}

// fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough to
// bring it into (-180, 180]. For example 350 becomes -10, -190 becomes 170, and -180 becomes 180.
float ScreenReader::Normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

// Works on the path's own entry in watches_, creating it at first use. A view that goes away has
// its entry cleared, so it must come to rest anew when it returns, even at the same position.
void ScreenReader::Track(const std::string& path) {
  Watch& watch = watches_[path];
  RectTransform* rect = RectOf(PanelLookup::Find(EUIName::Level, path));
  if (!rect) {
    watch = {};
    return;
  }
  Vector2 at = rect->AnchoredPosition();
  // Must run before `last` and `active` are overwritten below. The comparison is exact: the
  // slightest move, or a view that was not there last time, starts the count again at 0.
  watch.stillFrames = watch.active && at == watch.last ? watch.stillFrames + 1 : 0;
  watch.last = at;
  watch.active = true;
}

// Stillness is counted in calls, not in time, so this belongs in each frame once; a second call in
// the same frame would count an unmoved view as still for a frame more.
void ScreenReader::Update() {
  Track(kWeaponView);
  for (const OperationKind& kind : DoorKinds::Operations()) Track(ViewPath(kind.operation));
  bool levelOpen = PanelLookup::Panel(EUIName::Level) != nullptr;
  // -1 stands for a closed panel. The opening time is taken only at the first Update() that sees
  // the panel open and kept until it closes.
  if (!levelOpen)
    levelPanelOpenedAt_ = -1;
  else if (levelPanelOpenedAt_ < 0)
    levelPanelOpenedAt_ = platform::Time::UnscaledTime();
}

// Only paths that Update() tracks can be in place: the weapon view and the operation views. The
// position is read again here, because the stored one says nothing about whether the view rests on
// the screen or outside it.
bool ScreenReader::InPlace(const std::string& path) const {
  auto it = watches_.find(path);
  if (it == watches_.end() || !it->second.active || it->second.stillFrames < kStillFramesInPlace) return false;
  std::optional<Vector2> at = PointOn(EUIName::Level, path);
  return at && OnScreen(*at);
}

float ScreenReader::LevelPanelSeconds() const {
  return levelPanelOpenedAt_ < 0 ? -1.0f : platform::Time::UnscaledTime() - static_cast<float>(levelPanelOpenedAt_);
}

// A panel still loading holds the answer at false even if another is already open, and with a UI
// manager present at least one of the listed panels must be open.
bool ScreenReader::FirstScreenComplete() const {
  platform::Engine* engine = platform::Engine::TryCurrent();
  if (!engine || engine->Scenes().ActiveScene().Name() == "Untitled") return false;
  // Without a UI manager there are no panels to wait for, so the named scene alone is enough.
  if (!PanelLookup::Manager()) return true;
  bool anyOpen = false;
  for (EUIName name : kPanels) {
    if (PanelLookup::Loading(name)) return false;
    anyOpen = anyOpen || PanelLookup::Panel(name);
  }
  return anyOpen;
}

bool ScreenReader::StartPanelTakesInput() const { return PanelLookup::Find(EUIName::Start, "PlayBtn") != nullptr; }

// An active button may still be partly transparent; it counts once its image is all but opaque.
bool ScreenReader::PlayButtonShown() const {
  auto* image = PanelLookup::Component<platform::Image>(EUIName::Start, "PlayBtn/Image");
  return StartPanelTakesInput() && image && image->Alpha() >= 0.99f;
}

bool ScreenReader::Shows(const Shot& shot) const {
  switch (shot.moment) {
    case ShotMoment::Start: return PlayButtonShown();
    case ShotMoment::Weapons: return OfferedIcons().has_value();
    case ShotMoment::Operation: return OperationInPlace() == shot.operation;
    case ShotMoment::Race:  // both roles on the road, no door being worked, no choice to make
      // The time check also rules out a closed level panel, which reads -1 seconds. The two checks
      // after it would pass there, since nothing is found in a closed panel.
      return LevelPanelSeconds() >= kRaceShotSeconds && !AnyOperationShown() &&
             !PanelLookup::Find(EUIName::Level, kWeaponView);
    case ShotMoment::Rival: return RivalWinsShown() && ViewSettled();
    case ShotMoment::Win: return WinContinueReady();
    case ShotMoment::Lose: return LoseContinueReady();
    case ShotMoment::Advert: return AdCardShown();
    case ShotMoment::Shop: return ShopCardLabels().has_value();
  }
  return false;
}

// All or nothing: one item without a sprite, or whose button does not take input yet, empties the
// whole answer. The array counts from 0 and the items from 1, so icons[0] is the sprite name of
// Item1.
std::optional<std::array<std::string, 3>> ScreenReader::OfferedIcons() const {
  if (!InPlace(kWeaponView)) return std::nullopt;
  std::array<std::string, 3> icons;
  for (int i = 0; i < 3; ++i) {
    std::string item = std::string(kWeaponView) + "/Item" + std::to_string(i + 1);
    auto* icon = PanelLookup::Component<platform::Image>(EUIName::Level, item + "/Icon");
    if (!icon || !icon->GetSprite() || !ButtonTakesInput(EUIName::Level, item)) return std::nullopt;
    icons[static_cast<size_t>(i)] = icon->GetSprite()->Name();
  }
  return icons;
}

// Answers with the first view in place in the order of DoorKinds, and with None while a view is
// still sliding.
ScreenReader::Operation ScreenReader::OperationInPlace() const {
  for (const OperationKind& kind : DoorKinds::Operations())
    if (InPlace(ViewPath(kind.operation))) return kind.operation;
  return Operation::None;
}

// The line is recognised by its wording, compared with the language manager's text for the same
// key, so the object being active is not enough.
bool ScreenReader::WrongToolShown() const {
  auto* line = PanelLookup::Component<platform::Text>(EUIName::Level, std::string(kWeaponView) + "/Wrong");
  return line && line->GetText() == qlFW::LanguageManager::Instance().GetText(WrongToolCue::kTextKey);
}

// The line counts as shown only when it has grown to practically full size.
bool ScreenReader::RivalWinsShown() const {
  SceneObject* line = PanelLookup::Find(EUIName::Level, LevelPanel::kRivalWinsPath);
  return line && line->GetTransform().LocalScale().x >= 0.99f;
}

// Without a main camera, or without a brain on it, the view never counts as settled, and the Rival
// shot is then not reported.
bool ScreenReader::ViewSettled() const {
  platform::Camera* camera = platform::Camera::Main();
  auto* brain = camera ? camera->GetSceneObject().GetComponent<platform::CameraBrain>() : nullptr;
  return brain && !brain->IsBlending();
}

// Unlike OperationInPlace() this is true from the moment a view is active, also while it slides,
// which is what the Race shot needs to rule out.
bool ScreenReader::AnyOperationShown() const {
  for (const OperationKind& kind : DoorKinds::Operations())
    if (PanelLookup::Find(EUIName::Level, ViewPath(kind.operation))) return true;
  return false;
}

bool ScreenReader::WinContinueReady() const { return ButtonTakesInput(EUIName::Win, "NextBtn"); }
bool ScreenReader::LoseContinueReady() const { return ButtonTakesInput(EUIName::Lose, "NextBtn"); }
bool ScreenReader::VideoOfferReady() const { return ButtonTakesInput(EUIName::Win, "VideoBtn"); }

// The card is looked up by its full scene path and not through a panel, so its own active state
// has to be checked here.
bool ScreenReader::AdCardShown() const {
  platform::SceneObject* card = platform::Engine::Current().Scenes().Find(kAdCardPath);
  return card && card->ActiveInHierarchy();
}

bool ScreenReader::SkinsButtonReady() const { return ButtonTakesInput(EUIName::Start, "SkinsBtn"); }
bool ScreenReader::ShopShown() const { return ButtonTakesInput(EUIName::Shop, "CloseBtn"); }

namespace {
// Cards count from 0 and their objects from 1: card 0 is "Items/Item1".
std::string ShopCard(int card) { return "Items/Item" + std::to_string(card + 1); }
}  // namespace

std::string ScreenReader::ShopCardButton(int card) { return ShopCard(card) + "/Btn"; }

// Each label carries its card number because absent cards are skipped: with Item2 absent, the
// second entry is card 2, not card 1. A card that is there but has no usable button empties the
// whole answer, while an open shop without cards gives an empty list.
std::optional<std::vector<std::pair<int, std::string>>> ScreenReader::ShopCardLabels() const {
  if (!ShopShown()) return std::nullopt;
  std::vector<std::pair<int, std::string>> labels;
  for (int card = 0; card < static_cast<int>(ShopPanel::kCards); ++card) {
    if (!PanelLookup::Find(EUIName::Shop, ShopCard(card))) continue;  // no outfit there
    auto* text = PanelLookup::Component<platform::Text>(EUIName::Shop, ShopCardButton(card) + "/Text");
    if (!text || !ButtonTakesInput(EUIName::Shop, ShopCardButton(card))) return std::nullopt;
    labels.emplace_back(card, text->GetText());
  }
  return labels;
}

std::optional<int> ScreenReader::DiamondsShown(EUIName panel) const {
  auto* number = PanelLookup::Component<platform::Text>(panel, "Diamond/Num");
  if (!number || number->GetText().empty()) return std::nullopt;
  try {
    return std::stoi(number->GetText());
  } catch (const std::exception&) {
    // stoi throws for text that does not begin with a number and for one too large for an int;
    // both read as no number shown.
    return std::nullopt;
  }
}

float ScreenReader::GaugeNeedleAngle(Operation gauge) const {
  return LocalZ(EUIName::Level, ViewPath(gauge) + "/Pointer");
}

// LockPlayer takes a reading within half a degree of 0 as an open lock, so it also leaves the lock
// alone when the board is not there.
float ScreenReader::LockBoardAngle() const { return LocalZ(EUIName::Level, ViewPath(Operation::Lock) + "/Board"); }

// The lookup comes first because LocalZ() would give 0 for an absent window, which is also a valid
// angle.
std::optional<float> ScreenReader::LockWindowAngle() const {
  if (!PanelLookup::Find(EUIName::Level, ChildPath(Operation::Lock, "Window"))) return std::nullopt;
  return LocalZ(EUIName::Level, ChildPath(Operation::Lock, "Window"));
}

// -1 means there is no bar, which keeps it apart from a bar standing at 0.
float ScreenReader::ProgressShown() const {
  auto* bar = PanelLookup::Component<platform::Slider>(EUIName::Level, "progress");
  return bar ? bar->NormalizedValue() : -1.0f;
}

float ScreenReader::DialPointerAngle() const {
  return LocalZ(EUIName::Level, ViewPath(Operation::Aligning) + "/Pointer");
}

namespace {

platform::LoopListView* Wheel(int wheel) {
  std::string path = ScreenReader::ViewPath(ScreenReader::Operation::Password) + "/ScrollView" + std::to_string(wheel);
  return PanelLookup::Component<platform::LoopListView>(EUIName::Level, path);
}

// The loop index is a place among the items now shown, while the centre is an item's own index in
// the list, so the two are matched through ItemIndex(). Null when the nearest item is not among
// those shown.
platform::LoopListViewItem* CentredItem(platform::LoopListView& list) {
  int centre = list.NearestItemIndex();
  for (int i = 0; i < list.ShownItemCount(); ++i)
    if (platform::LoopListViewItem* item = list.GetShownItemByIndex(i); item && item->ItemIndex() == centre)
      return item;
  return nullptr;
}

}  // namespace

// Empty when any link from wheel to label is absent. WheelsPlayer takes that as no mark letter and
// goes on scrolling.
std::string ScreenReader::WheelCentreText(int wheel) const {
  platform::LoopListView* list = Wheel(wheel);
  platform::LoopListViewItem* item = list ? CentredItem(*list) : nullptr;
  platform::Transform* text = item ? item->GetTransform().Find("Text") : nullptr;
  auto* label = text ? text->GetSceneObject().GetComponent<platform::Text>() : nullptr;
  return label ? label->GetText() : std::string();
}

// 0 covers both an absent hint and any text other than the two arrows; a caller then has to choose
// the way itself.
int ScreenReader::WheelHint(int wheel) const {
  std::string path = ChildPath(Operation::Password, "Hint" + std::to_string(wheel));
  auto* label = PanelLookup::Component<platform::Text>(EUIName::Level, path);
  if (!label) return 0;
  if (label->GetText() == PasswordWheelHint::kUp) return 1;
  if (label->GetText() == PasswordWheelHint::kDown) return -1;
  return 0;
}

// Positive when the item stands above the wheel's own point on the screen. WheelsPlayer subtracts
// it from the finger's height: at an offset of 12 it drags 12 pixels down, which brings the digit
// to the middle. 0 also when there is nothing to measure.
float ScreenReader::WheelCentreItemOffset(int wheel) const {
  platform::LoopListView* list = Wheel(wheel);
  platform::LoopListViewItem* item = list ? CentredItem(*list) : nullptr;
  auto* itemRect = item ? dynamic_cast<RectTransform*>(&item->GetTransform()) : nullptr;
  auto* wheelRect = list ? dynamic_cast<RectTransform*>(&list->GetTransform()) : nullptr;
  if (!itemRect || !wheelRect) return 0;
  return platform::UiLocator::ScreenPointOf(*itemRect).y - platform::UiLocator::ScreenPointOf(*wheelRect).y;
}

// Converts two points one step apart in the list's own space, so the canvas scale is included:
// items of 100 with a padding of 10, drawn at half size, give 55 pixels. 0 means no wheel, and
// callers must check for it before using it as a drag distance.
float ScreenReader::WheelItemPixels(int wheel) const {
  platform::LoopListView* list = Wheel(wheel);
  RectTransform* rect = list ? dynamic_cast<RectTransform*>(&list->GetTransform()) : nullptr;
  if (!rect) return 0;
  float step = list->ItemSize() + list->Padding();
  Vector2 a = platform::CanvasSpace::LocalToScreenPoint(*rect, {0, 0});
  Vector2 b = platform::CanvasSpace::LocalToScreenPoint(*rect, {0, step});
  return std::fabs(b.y - a.y);
}

// Says only where the object is. It may still be moving or lie outside the screen, which InPlace()
// checks on top of this.
std::optional<Vector2> ScreenReader::PointOn(EUIName panel, const std::string& path) const {
  RectTransform* rect = RectOf(PanelLookup::Find(panel, path));
  if (!rect) return std::nullopt;
  return platform::UiLocator::ScreenPointOf(*rect);
}
