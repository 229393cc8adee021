// Stretching the road sections.
#include "game/track/RoadSections.h"

#include <string>

#include "game/track/RoadHelper.h"
#include "platform/core/Log.h"

namespace {

// Passes one length on to a section's pieces as their z scale. The pieces are looked up by child
// name once, at creation, and a name that is not found is logged and left null. Each later
// SetLength therefore stretches the pieces that exist and skips the rest.
platform::Transform* FindPiece(const platform::Component& section, const char* name) {
  platform::Transform* piece = section.GetTransform().Find(name);
  if (!piece)
    platform::Log::Error("road section '" + section.GetSceneObject().Name() + "' has no child '" + name + "'");
  return piece;
}

}  // namespace

void RoadStart::SetLength(float length) { RoadHelper::SetLength(GetTransform(), length); }

void RoadStrips::Find(const platform::Component& section) {
  roadMain = FindPiece(section, "Cube");
  roadLeft = FindPiece(section, "Left");
  roadRight = FindPiece(section, "Right");
}

void RoadStrips::SetLength(float length) const {
  for (platform::Transform* piece : {roadMain.Get(), roadLeft.Get(), roadRight.Get()})
    if (piece) RoadHelper::SetLength(*piece, length);
}

void RoadEnd::OnCreate() {
  strips.Find(*this);
  finishLine = FindPiece(*this, "FinishLine");
}

void RoadEnd::SetLength(float length) const {
  strips.SetLength(length);
  if (platform::Transform* line = finishLine.Get()) RoadHelper::SetLocalZ(*line, (length - line->LocalScale().z) / 2);
}
