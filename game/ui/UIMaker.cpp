// The panel catalogue and its sprite loads.
#include "game/ui/UIMaker.h"

#include <stdexcept>

#include "framework/lang/LanguageManager.h"
#include "framework/res/ResManager.h"
#include "platform/ui/SpriteAtlas.h"

using namespace qlFW;
using platform::Image;
using platform::Ref;
using platform::Sprite;

namespace {
// Puts the sprite into the image if the image is still there; none clears it.
auto ShowIn(Image& image, bool nativeSize) {
  // The load may end after the caller has returned, so the image is held by a Ref and looked up
  // again on arrival.
  return [target = Ref<Image>(&image), nativeSize](const std::string&, std::shared_ptr<Sprite> sprite) {
    Image* i = target.Get();
    if (!i) return;
    // Must be read before the move below, after which the pointer no longer tells whether a sprite
    // came.
    bool has = sprite != nullptr;
    i->SetSprite(std::move(sprite));
    if (nativeSize && has) i->SetNativeSize();
  };
}
}  // namespace

UIMaker::UIMaker() {
  auto add = [&](EUIName name, EUILayer layer, const char* path) {
    // The entries differ only in layer and path; destroy policy and arrangement are the same for
    // all. A name added twice would keep its first entry.
    dataDict.emplace(name, UIInfo(layer, EUIDestroy::Close, EUIArrange::Stack, path));
  };
  add(EUIName::Load, EUILayer::Top, "UI/Load/LoadPanel");
  add(EUIName::Start, EUILayer::Normal, "UI/Start/StartPanel");
  add(EUIName::Level, EUILayer::Normal, "UI/Level/LevelPanel");
  add(EUIName::Win, EUILayer::Up, "UI/Settlement/WinPanel");
  add(EUIName::Lose, EUILayer::Up, "UI/Settlement/LosePanel");
  add(EUIName::GM, EUILayer::Top, "UI/GM/GMPanel");
  add(EUIName::Shop, EUILayer::Up, "UI/Shop/ShopPanel");
  add(EUIName::Pause, EUILayer::Top, "UI/Pause/PausePanel");
  // The way back from path to name, built from the finished dataDict, so it has to follow the
  // adds. Two names with one path would leave only the first found.
  for (auto& [name, info] : dataDict) nameDict.emplace(info.uiResPath, name);
  iconDict.emplace(EIconType::Common, "Icons/Common/");
}

EUIName UIMaker::GetUIName(const std::string& resPath) const {
  auto it = nameDict.find(resPath);
  // The path must match an entry in full; an unknown one gives Undefined here and throws only when
  // GetInfo is asked for it.
  return it == nameDict.end() ? EUIName::Undefined : it->second;
}

const UIInfo& UIMaker::GetInfo(EUIName uiName) const {
  auto it = dataDict.find(uiName);
  if (it == dataDict.end())
    throw std::out_of_range("UIMaker: no panel entry for the name " + std::to_string(static_cast<int>(uiName)));
  return it->second;
}

// An unknown path turns into Undefined, which has no entry, so the overload above throws.
UIInfo UIMaker::GetInfo(const std::string& uiPath) { return GetInfo(GetUIName(uiPath)); }

bool UIMaker::IsExistPanel(EUIName uiName) const {
  return UIManager::Instance().IsExistPanel(GetInfo(uiName).uiResPath);
}

bool UIMaker::TryGetExistPanel(EUIName uiName, PanelBase*& panel) const {
  panel = UIManager::Instance().GetExistPanel(GetInfo(uiName).uiResPath);
  return panel != nullptr;
}

void UIMaker::ClosePanel(EUIName uiName, bool isCache) {
  const UIInfo& info = GetInfo(uiName);
  // The arrangement comes from the entry, so the caller names only the panel.
  UIManager::Instance().ClosePanel(info.uiResPath, isCache, info.uiArrange);
}

void UIMaker::CloseAllPanel(bool isCache) { UIManager::Instance().CloseAllPanel(isCache); }

std::string UIMaker::FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // "UI/Shop/ShopPanel" gives "UI/Shop"; a path without a slash gives an empty string.
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void UIMaker::ServeLanguageImages() {
  qlFW::LanguageManager::Instance().SetPanelPaths([](const std::string& uiName) {
    const UIMaker& catalogue = Instance();
    const EUIName name = catalogue.GetUIName(uiName);
    // uiName is a template path here, not an EUIName. The test for Undefined answers an unknown
    // path with an empty string, where GetInfo would throw.
    return name == EUIName::Undefined ? std::string() : catalogue.GetInfo(name).uiResPath;
  });
}

void UIMaker::GetUIImage(EUIName uiName, const std::string& spriteName, SpriteLoaded OnLoadCompleted) {
  // Images lie beside the template: for Shop and a sprite "hat" the asset is "UI/Shop/Images/hat".
  std::string asset = FolderOf(Instance().GetInfo(uiName).uiResPath) + "/Images/" + spriteName;
  Res::ResManager::Instance().LoadAsset<Sprite>(asset, Res::EResType::UIImage, std::move(OnLoadCompleted));
}

void UIMaker::GetUIImage(EUIName uiName, const std::string& spriteName, Image& img, bool isFix) {
  // Goes by way of the path overload, which looks the name up again from the path.
  GetUIImage(Instance().GetInfo(uiName).uiResPath, spriteName, img, isFix);
}

void UIMaker::GetUIImage(const std::string& uiPath, const std::string& spriteName, Image& img, bool isFix) {
  std::string asset = FolderOf(Instance().GetInfo(uiPath).uiResPath) + "/Images/" + spriteName;
  Res::ResManager::Instance().LoadAsset<Sprite>(asset, Res::EResType::UIImage, ShowIn(img, isFix));
}

void UIMaker::GetIcon(EIconType iconType, const std::string& name, SpriteLoaded OnLoadCompleted) {
  // The prefix already ends in a slash, so "coin" becomes "Icons/Common/coin". A type without a
  // prefix makes at() throw; only Common has one.
  Res::ResManager::Instance().LoadAsset<Sprite>(iconDict.at(iconType) + name, Res::EResType::Icon,
                                                std::move(OnLoadCompleted));
}

void UIMaker::GetIcon(EIconType iconType, const std::string& name, Image& image, bool fixSize) {
  Res::ResManager::Instance().LoadAsset<Sprite>(iconDict.at(iconType) + name, Res::EResType::Icon,
                                                ShowIn(image, fixSize));
}

void UIMaker::GetCommonSprite(const std::string& spriteName, Image& image, bool fixSize) {
  GetIcon(EIconType::Common, spriteName, image, fixSize);
}

void UIMaker::GetCommonSprite2(const std::string& spriteName, Image& image, bool fixSize) {
  // Both show and spriteName are copied into the callback, because the references passed in may
  // not outlive this call.
  auto show = ShowIn(image, fixSize);
  Res::ResManager::Instance().LoadAsset<platform::SpriteAtlas>(
      kCommonAtlas, Res::EResType::Icon,
      [show, spriteName](const std::string& name, std::shared_ptr<platform::SpriteAtlas> atlas) {
        // If the atlas did not load, a null sprite is passed on, which clears the image.
        show(name, atlas ? atlas->GetSprite(spriteName) : nullptr);
      });
}
