// Moves a role: each frame, while CanMove is set, forward along its own facing at MoveSpeed and,
// with CanSideMove, sideways by the horizontal drag of the finger, kept inside the lane
// [MinX, MaxX]. It knows nothing of doors or states: the role states switch CanMove and the
// player's boost changes MoveSpeed.
#pragma once
#include "game/roles/PlayerMoveMethod.h"
#include "platform/core/Component.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class FieldReader;
}

class PlayerMovePart : public platform::Component {
 public:
  bool ClickStart = false;  // the next press starts the movement while stopped
  bool CanMove = false;
  bool CanSideMove = true;
  float MoveSpeed = 5;
  float HorMoveSpeed = 10;      // recomputed from the drag on every steering frame
  float HorMinMoveSpeed = 15;   // sideways speed of a drag of zero length
  float HorFingerMoveDis = 50;  // drag, pixels per frame, that adds one HorMoveSpeedVal
  float HorMoveSpeedVal = 50;
  float MinX = -4;
  float MaxX = 4;
  PlayerMoveMethod HorMoveMethod = PlayerMoveMethod::SetPos;
  PlayerMoveMethod VerMoveMethod = PlayerMoveMethod::SetPos;
  platform::MulticastAction<> StartMove;  // a press started the movement (ClickStart)
  float FingerMoveX = 0;                  // horizontal drag of this frame, pixels

  // Slows the whole game down and back; nothing in the game calls them.
  static void PauseMove();
  static void RestoreMove();

  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnFrame() override;

 private:
  void SteeringInput();
  void SideStep(platform::Vector3 moveDir);
  void ForwardStep();
  float ClampX(float x) const;

  platform::Vector2 lastPos;
  platform::Vector2 currPos;
  platform::Vector2 offset;
};
