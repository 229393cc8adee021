// Scene and template files can name every framework component once the runner registered them.
#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "platform/assets/ComponentRegistry.h"

TEST(FrameworkComponents, EveryPartsComponentsAreKnownToFiles) {
  qlFW::RegisterFrameworkComponents();
  for (const char* name : {"ShowFPS", "TemplateHolder", "UIRectNotchFit", "AutoSetAnchorPosForIphonex"})
    EXPECT_TRUE(platform::ComponentRegistry::Find(name)) << name;
}
