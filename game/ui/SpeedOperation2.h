// The glass door's gauge: a needle swinging over a 170° arc (from +85° to -85° and back) and a
// touch area. A tap stops the needle; the zone it stopped in gives the result (speeds 1, 2, 3, 2, 1
// over zones of 0.24, 0.2, 0.12, 0.2 and 0.24 of the arc), and the needle rests for the door's
// interval divided by the result, plus 0.1 s, before it swings again. Space or Enter taps too.
#pragma once
#include <array>

#include "game/ui/BaseOperation.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/routine/Routine.h"

class SpeedOperation2 : public BaseOperation {
 public:
  static constexpr size_t kZones = 5;

  float pointerInterval = 1;
  platform::MulticastAction<int> OnGetValue;

  // Arms the needle; available to templates, not called by the game.
  void Beat() { isReady = true; }
  bool IsReady() const { return isReady; }
  // The zone result for a fraction of the arc (0 at the +85° side, 1 at the -85° side).
  int GetSpeed(float value) const;
  // The needle's z angle in (-180, 180].
  float PointerAngle() const;
  const std::array<float, kZones + 1>& Checks() const { return checks; }
  bool OnKey(platform::Key key) override;
  platform::RectTransform* Pointer() const { return pointer.Get(); }
  // Every tap at this door stopped the needle in the centre zone.
  bool IsTopResult() const override { return taps > 0 && !missedCentre; }

 protected:
  void Init() override;
  void OnReadyShow() override;
  void OnSlideShowed() override;
  void OnClose() override { isReady = false; }
  void OnPhysicsStep() override;
  virtual void SetValues() {}
  virtual platform::Routine DealyBeat(int speed);

  std::array<int, kZones> speeds{1, 2, 3, 2, 1};
  bool isReady = false;

 private:
  void Tap();
  void PointerStop();
  const char* ZoneSound(int result) const;

  platform::Ref<platform::RectTransform> pointer;
  int taps = 0;
  bool missedCentre = false;
  float rotSpeed = 0;
  float checkAngleValue = 0;
  platform::Vector3 direction;
  platform::Vector3 startAngle{0, 0, 85};
  std::array<float, kZones> groups{0.24f, 0.2f, 0.12f, 0.2f, 0.24f};
  std::array<float, kZones + 1> checks{};
};
