// The resource manager: every asset the game loads at run time is asked for here by its path
// inside the resource store and handed to the loader, which answers on a later frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/res/ILoader.h"
#include "platform/assets/Template.h"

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

  ILoader& Loader() const { return *loader; }

 private:
  std::unique_ptr<ILoader> loader;
};

}  // namespace qlFW::Res
