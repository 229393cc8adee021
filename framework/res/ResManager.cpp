// The resource manager over the resource-store loader.
#include "framework/res/ResManager.h"

#include "framework/res/ResourcesLoader.h"

namespace qlFW::Res {

ResManager::ResManager() : loader(std::make_unique<ResourcesLoader>()) {}

}  // namespace qlFW::Res
