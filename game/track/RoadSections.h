// The three stretchable sections of a road: the start section behind the starting line (one
// piece, stretched itself), the main section that carries the doors and the end section with
// the finish line (each a surface "Cube" and two side rails "Left" and "Right", stretched).
#pragma once
#include "platform/core/Component.h"

class RoadStart : public platform::Component {
 public:
  void SetLength(float length);

 protected:
  bool TakesFrameHooks() const override { return false; }
};

// The surface and the two rails of a main or end section.
struct RoadStrips {
  platform::Ref<platform::Transform> roadMain;   // "Cube"
  platform::Ref<platform::Transform> roadLeft;   // "Left"
  platform::Ref<platform::Transform> roadRight;  // "Right"

  void Find(const platform::Component& section);
  void SetLength(float length) const;
};

class RoadMain : public platform::Component {
 public:
  void SetLength(float length) const { strips.SetLength(length); }

 protected:
  void OnCreate() override { strips.Find(*this); }
  bool TakesFrameHooks() const override { return false; }

 private:
  RoadStrips strips;
};

class RoadEnd : public platform::Component {
 public:
  // The finish line's far edge ends up on the section's end.
  void SetLength(float length) const;

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  RoadStrips strips;
  platform::Ref<platform::Transform> finishLine;  // "FinishLine"
};
