// The opening arguments handed to a panel's OnData; panels that need data derive from it.
#pragma once
#include <memory>

#include "framework/core/SimpleEventArgs.h"

namespace qlFW {

class PanelOpenEventArgs : public SimpleEventArgs {};

using PanelArgs = std::shared_ptr<const PanelOpenEventArgs>;

}  // namespace qlFW
