// The glass door: each hit cracks it a stage further (the crack overlay's texture, least to
// most broken, chosen from the share of hit points the hit leaves), and the hit that takes it to
// 0 shatters it: its parts vanish and the shatter effect plays. The brick wall does the same.
#pragma once
#include <memory>
#include <vector>

#include "game/track/DoorBase.h"

namespace platform {
class Material;
class Texture;
}  // namespace platform

class GlassDoor : public DoorBase {
 public:
  std::vector<std::shared_ptr<platform::Texture>> brokeTexture;  // template setting
  platform::Ref<platform::SceneObject> goBroke;                  // "broke", the crack overlay
  platform::Ref<platform::SceneObject> goEffect;                 // "Effect", the shatter
  platform::Ref<platform::SceneObject> goHitEffect;              // "HitEffect", one hit

  void SetSingleHurt(float delay, float damage) override;
  void ForceOpenDoor() override;

  // The crack texture shown now; none before the first crack.
  std::shared_ptr<platform::Texture> CurrentCrack() const;

  void ReadFields(const platform::FieldReader& fields);

 protected:
  void Init() override;
  virtual void SetDoorParts();

  std::vector<platform::Ref<platform::SceneObject>> doorParts;  // hidden when it shatters

 private:
  platform::Routine Crack(float delay, int stage);
  // `heard`: the door's end sound plays (not when the race's end opens what is left).
  platform::Routine Shatter(float delay, bool heard);

  std::shared_ptr<platform::Material> brokeMat;  // this door's own copy of the overlay's material
  float partition = 1;
};
