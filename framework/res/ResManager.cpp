// The resource manager over the resource-store loader, sprites for images, and web GETs.
#include "framework/res/ResManager.h"

#include "framework/res/ResourcesLoader.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"

namespace qlFW::Res {

using platform::Sprite;

// Forwards asset requests to one loader, created here and owned for the manager's lifetime, and
// runs web GETs as routines beside it. Sprite requests go through LoadAsset with the Icon
// category. The web routines use no manager state; they wait for the response, log a failure and
// then report through the callback.
ResManager::ResManager() : loader(std::make_unique<ResourcesLoader>()) {}

void ResManager::LoadSprite(const std::string& fullName, platform::Image* image, bool fixSize) {
  LoadAsset<Sprite>(
      fullName, EResType::Icon,
      [target = platform::Ref<platform::Image>(image), fixSize](const std::string&, std::shared_ptr<Sprite> sprite) {
        // The image was captured as a weak handle, so it has to be resolved again now; it may have
        // been destroyed while the sprite was loading.
        platform::Image* shown = target.Get();
        if (!shown) return;
        shown->SetSprite(std::move(sprite));
        // Comes after SetSprite because the native size is taken from the sprite being shown.
        if (fixSize) shown->SetNativeSize();
      });
}

void ResManager::LoadSprite(const std::string& fullName, LoadCallback<Sprite> callback) {
  LoadAsset<Sprite>(fullName, EResType::Icon, std::move(callback));
}

namespace {

// A failed request is worth a line in the log: the callers only learn that it failed.
bool Succeeded(const std::string& path, const platform::HttpOperation& op) {
  if (op.Response().ok) return true;
  platform::Log::Warning("WebRequest " + path + " failed: " + op.Response().error);
  return false;
}

}  // namespace

platform::Routine ResManager::WebRequestGetBytes(std::string path,
                                                 platform::Action<bool, std::vector<uint8_t>> callBack) {
  auto op = platform::Http::Get(path);
  co_await op;
  bool ok = Succeeded(path, *op);
  // The callback runs on failure too, with false and an empty vector, so a caller waiting for the
  // answer is not left hanging.
  if (callBack) callBack(ok, ok ? op->Response().body : std::vector<uint8_t>{});
}

platform::Routine ResManager::WebRequestGetText(std::string path, platform::Action<bool, std::string> callBack) {
  auto op = platform::Http::Get(path);
  co_await op;
  bool ok = Succeeded(path, *op);
  if (callBack) callBack(ok, ok ? op->Response().Text() : std::string());
}

}  // namespace qlFW::Res
