// The game's panel catalogue: each panel name to its layer, destroy policy, arrangement and
// template under "UI/", and the way to show and close panels by name. It also loads panel images
// ("<panel folder>/Images/<name>") and icons ("Icons/Common/<name>", the atlas "UI/CommonAtlas").
// Names without an entry (Undefined, unknown paths) are key-not-found errors (std::out_of_range).
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/ui/IUIMake.h"
#include "framework/ui/UIManager.h"
#include "game/ui/EUIName.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

class UIMaker : public qlFW::Singleton<UIMaker>, public qlFW::IUIMake {
 public:
  using SpriteLoaded = platform::Action<const std::string&, std::shared_ptr<platform::Sprite>>;
  static constexpr const char* kCommonAtlas = "UI/CommonAtlas";

  UIMaker();

  EUIName GetUIName(const std::string& resPath) const;
  const qlFW::UIInfo& GetInfo(EUIName uiName) const;
  qlFW::UIInfo GetInfo(const std::string& uiPath) override;

  bool IsExistPanel(EUIName uiName) const;
  bool TryGetExistPanel(EUIName uiName, qlFW::PanelBase*& panel) const;
  template <class T>
  void ShowPanel(EUIName uiName, qlFW::PanelArgs panelArgs = {}, qlFW::UIManager::PanelOpened panelOpenCallback = {},
                 platform::Action<> panelCloseCallBack = {}) {
    qlFW::UIManager::Instance().ShowPanel<T>(GetInfo(uiName), std::move(panelArgs), std::move(panelOpenCallback),
                                             std::move(panelCloseCallBack));
  }
  void ClosePanel(EUIName uiName, bool isCache);
  template <class T>
  void ClosePanel(bool isCache) {
    qlFW::UIManager::Instance().ClosePanel<T>(isCache, qlFW::EUIArrange::Stack);
  }
  void CloseAllPanel(bool isCache);

  // ---- sprites ---------------------------------------------------------------------------
  static void GetUIImage(EUIName uiName, const std::string& spriteName, SpriteLoaded OnLoadCompleted);
  static void GetUIImage(EUIName uiName, const std::string& spriteName, platform::Image& img, bool isFix);
  static void GetUIImage(const std::string& uiPath, const std::string& spriteName, platform::Image& img, bool isFix);
  void GetIcon(EIconType iconType, const std::string& name, SpriteLoaded OnLoadCompleted);
  void GetIcon(EIconType iconType, const std::string& name, platform::Image& image, bool fixSize);
  void GetCommonSprite(const std::string& spriteName, platform::Image& image, bool fixSize);
  // The sprite of that name out of the common atlas "UI/CommonAtlas".
  void GetCommonSprite2(const std::string& spriteName, platform::Image& image, bool fixSize);

  // The folder of a path: up to, not including, its last "/".
  static std::string FolderOf(const std::string& path);
  // Hands the running engine's localisation the way from a panel to its template, where the
  // panel's pictures that hold words lie.
  static void ServeLanguageImages();

 private:
  std::map<EUIName, qlFW::UIInfo> dataDict;
  std::map<std::string, EUIName> nameDict;
  std::map<EIconType, std::string> iconDict;
};
