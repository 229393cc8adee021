// The trigger tags the roles test: the end point of each road and the front of each door.
#pragma once
#include "framework/core/Singleton.h"

class LayerManager : public qlFW::Singleton<LayerManager> {
 public:
  static constexpr const char* Tag_EndPoint = "EndPoint";
  static constexpr const char* Tag_DoorFront = "DoorFront";
};
