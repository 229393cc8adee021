// Registration of the resource part's scene components.
#include "framework/res/ResComponents.h"

#include "framework/res/TemplateHolder.h"
#include "platform/assets/ComponentRegistry.h"

namespace qlFW::Res {

void RegisterResComponents() { platform::ComponentRegistry::Register<TemplateHolder>("TemplateHolder"); }

}  // namespace qlFW::Res
