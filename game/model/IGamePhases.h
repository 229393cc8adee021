// The game's phases as the panels and the level controller move it: play, win, lose, continue to
// the next level, restart the same level, abandon the running level (a lost attempt), and pause
// the running level, resume it or leave it from the pause (which books neither a win nor a
// loss). The flow controller of the level scene implements it and is reachable through
// Instance() while that scene is up, so rooms below the flow can call up without knowing it.
#pragma once

class IGamePhases {
 public:
  virtual ~IGamePhases() = default;

  virtual void Play() = 0;
  virtual void Win() = 0;
  virtual void Lose() = 0;
  virtual void Continue() = 0;
  virtual void Restart() = 0;
  virtual void Abandon() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Leave() = 0;

  // The running game's phases; nullptr while no level scene is up.
  static IGamePhases* Instance() { return current; }

 protected:
  // The implementer registers itself when it is created and withdraws when it is destroyed, so
  // the pointer never outlives it.
  static void Register(IGamePhases* phases) { current = phases; }
  static void Withdraw(IGamePhases* phases) {
    if (current == phases) current = nullptr;
  }

 private:
  static inline IGamePhases* current = nullptr;
};
