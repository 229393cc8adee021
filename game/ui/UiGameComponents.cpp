// Registration of the game's interface components.
#include "game/ui/UiGameComponents.h"

#include "game/ui/OperationClickGuide.h"
#include "game/ui/OperationSlideGuide.h"
#include "game/ui/OperationSlideUpGuide.h"
#include "game/ui/PasswordNumScroll2.h"
#include "game/ui/PasswordNumScrollItemView.h"
#include "platform/assets/ComponentRegistry.h"

using platform::ComponentRegistry;
using platform::FieldReader;

// Puts five interface components into the component registry, each under its own class name given
// as text. Three are registered by type and name alone. The two slide guides also pass a reader
// function, which copies two named values from the component's data into its members.
void RegisterUiGameComponents() {
  // The guides find their "Hand" (and "Bg") by name; only the slide lengths are values.
  ComponentRegistry::Register<OperationClickGuide>("OperationClickGuide");
  // The quoted names are the link to the data and the members are the link to the code: a member
  // can be renamed freely, but a changed quoted name no longer matches existing data.
  ComponentRegistry::Register<OperationSlideGuide>("OperationSlideGuide",
                                                   [](OperationSlideGuide& g, const FieldReader& f) {
                                                     f.Read("startXPos", g.startXPos);
                                                     f.Read("endXPos", g.endXPos);
                                                   });
  ComponentRegistry::Register<OperationSlideUpGuide>("OperationSlideUpGuide",
                                                     [](OperationSlideUpGuide& g, const FieldReader& f) {
                                                       f.Read("startYPos", g.startYPos);
                                                       f.Read("endYPos", g.endYPos);
                                                     });
  ComponentRegistry::Register<PasswordNumScroll2>("PasswordNumScroll2");
  ComponentRegistry::Register<PasswordNumScrollItemView>("PasswordNumScrollItemView");
}
