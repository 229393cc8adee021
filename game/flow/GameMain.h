// The flow controller of the level scene: the one object through which the panels and the level
// controller move the game between its phases (start panel, playing, won, lost, next level,
// retry). On its first frame it fits the camera, sends the launch reports, closes the load panel,
// shows the start panel and raises the first new game. A pause stops the game clock (time scale
// 0, so roles, doors, tweens, routines and operations all hold) under the pause panel.
#pragma once
#include "game/model/IGamePhases.h"
#include "platform/core/Component.h"

class GameMain : public platform::Component, public IGamePhases {
 public:
  // The one of the running level scene; none while it is not up.
  static GameMain* Instance() { return instance.Get(); }

  void Play() override;
  void Win() override;
  void Lose() override;
  void Continue() override;
  void Restart() override;
  void Abandon() override;
  void Pause() override;
  void Resume() override;
  void Leave() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void ShowStartAndNewGame();
  void CloseLevelPanel();

  static inline platform::Ref<GameMain> instance;
  bool paused = false;
  float timeScaleBeforePause = 1;
};
