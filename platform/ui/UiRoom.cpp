// The UI room's wiring into a new engine.
#include "platform/ui/UiRoom.h"

#include <filesystem>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"
#include "platform/core/LoadFailures.h"
#include "platform/render/PictureFiles.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {

namespace {
// Prepares a new engine for UI content. InstallUiRoom registers decoders that turn file bytes into
// sprites, atlases and fonts, registers the UI component types by name, and asks the engine for
// the canvas, event and immediate-mode services. The decoders name what they load after its file,
// through Stem.
std::string Stem(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  // Cuts at the first dot, not the last, so "hud.atlas.json" gives "hud"; a name without a dot is
  // kept whole.
  return name.substr(0, name.find('.'));
}

std::shared_ptr<Sprite> DecodeSprite(const ResourceStore::Bytes& bytes, const std::string& file) {
  std::shared_ptr<Texture> texture = PictureFiles::Decode(bytes, file);
  if (!texture) return nullptr;
  Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  texture->SetName(Stem(file));
  return std::make_shared<Sprite>(Stem(file), texture, size, Rect{0, 0, size.x, size.y});
}

// The picture is NAME.ktx (or NAME.png) beside NAME.atlas.json, read here on the decoder's worker.
std::shared_ptr<SpriteAtlas> DecodeAtlas(const ResourceStore::Bytes& bytes, const std::string& file) {
  // For "ui/hud.atlas.json" this asks for "ui/hud", without an extension, so the picture must
  // share the atlas's folder and stem.
  std::shared_ptr<Texture> texture = PictureFiles::Read(std::filesystem::path(file).parent_path() / Stem(file));
  if (texture) texture->SetName(Stem(file));
  // The texture may be null here. It is named before this line because the move gives it away.
  return SpriteAtlas::Parse(bytes, std::move(texture), file);
}
}  // namespace

void InstallUiRoom(Engine& engine) {
  // One decoder serves every extension that PictureFiles lists, so one added there is registered
  // for sprites without a change here.
  for (const char* extension : PictureFiles::kExtensions) ResourceStore::RegisterDecoder<Sprite>(extension, &DecodeSprite);
  ResourceStore::RegisterDecoder<SpriteAtlas>(".atlas.json", &DecodeAtlas);
  ResourceStore::RegisterDecoder<Font>(".ttf", [](const ResourceStore::Bytes& bytes, const std::string& file) {
    std::shared_ptr<Font> font = Font::FromBytes(bytes, Stem(file));
    // Text cannot be shown without it: a damaged install.
    if (!font) LoadFailures::Report("Font file '" + file + "' is damaged");
    // A damaged font is reported and still returned as null.
    return font;
  });

  ComponentRegistry::RegisterTransform<RectTransform>("RectTransform",
                                                      [](RectTransform& t, const FieldReader& f) { t.ReadFields(f); });
  // The string is the name a type is registered under, separate from its C++ name, so renaming a
  // class need not change it.
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<EventTrigger>("EventTrigger");
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<LoopListView>("LoopListView");
  ComponentRegistry::Register<LoopListViewItem>("LoopListViewItem");

  engine.Service<CanvasSystem>();
  engine.Service<EventSystem>();
  engine.Service<ImmediateGui>();
}

}  // namespace platform
