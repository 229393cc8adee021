// The resource manager: every asset the game loads at run time is asked for here by its path
// inside the resource store and handed to the loader, which answers on a later frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/res/ILoader.h"
#include "platform/assets/Template.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace qlFW::Res {

class ResManager : public Singleton<ResManager> {
 public:
  ResManager();

  void LoadAsset(const std::string& assetName, EResType resType, LoadCallback<platform::Template> OnLoadCompleted) {
    loader->Load<platform::Template>(assetName, resType, std::move(OnLoadCompleted));
  }
  template <class T>
  void LoadAsset(const std::string& assetName, EResType resType, LoadCallback<T> OnLoadCompleted) {
    loader->Load<T>(assetName, resType, std::move(OnLoadCompleted));
  }
  template <class T>
  void LoadAssets(const std::vector<std::string>& assetNames, EResType resType, LoadManyCallback<T> OnLoadCompleted) {
    loader->Load<T>(assetNames, resType, std::move(OnLoadCompleted));
  }
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& assetName, EResType resType) {
    return loader->Load<T>(assetName, resType);
  }

  // The sprite at `fullName` shown by `image` once it arrives (with its native size when
  // `fixSize`); an image destroyed meanwhile is left alone.
  void LoadSprite(const std::string& fullName, platform::Image* image, bool fixSize);
  void LoadSprite(const std::string& fullName, LoadCallback<platform::Sprite> callback);

  // Routines: an HTTP GET of `path` (also a file:// address); the callback gets true and the
  // body, or false and none (the empty text) when the request failed.
  static platform::Routine WebRequestGetBytes(std::string path, platform::Action<bool, std::vector<uint8_t>> callBack);
  static platform::Routine WebRequestGetText(std::string path, platform::Action<bool, std::string> callBack);

  ILoader& Loader() const { return *loader; }

 private:
  std::unique_ptr<ILoader> loader;
};

}  // namespace qlFW::Res
