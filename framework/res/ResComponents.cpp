// Registration of the resource part's scene components.
#include "framework/res/ResComponents.h"

#include "framework/res/TemplateHolder.h"
#include "framework/res/WebRequestHelper.h"
#include "platform/assets/ComponentRegistry.h"

namespace qlFW::Res {

void RegisterResComponents() {
  platform::ComponentRegistry::Register<TemplateHolder>("TemplateHolder");
  platform::ComponentRegistry::Register<WebRequestHelper>("WebRequestHelper");
}

}  // namespace qlFW::Res
