// Pointer, touch, key and wheel input. Sources (the window's mouse, finger, keyboard and pad
// events, or a script in tests and bots) push raw events at any time; at the input stage of each
// frame they become this frame's state: went down, held, went up, position in pixels from the
// bottom-left corner, the number of touches, the keys that went down and are held, the wheel's
// notches, and whether the window lost the focus. A press and a release inside one frame both
// show in that frame.
// Notes travel the same way: a change the runner makes to the game between frames (the debug
// view's edits), in its own words, handed to the note reader at the input stage, so that a
// recording keeps it with its frame's input and a replay makes it on the same frame.
#pragma once
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace platform {

class Input : public EngineService {
 public:
  static constexpr int kStageOrder = 0;

  explicit Input(Engine& engine);

  // ---- this frame, for the game (static access to the running engine's input) -------------
  static bool PointerDown();  // went down this frame
  static bool PointerHeld();  // is down now
  static bool PointerUp();    // went up this frame
  static Vector2 PointerPosition();
  static int TouchCount();
  static bool KeyDown(Key key);  // went down this frame
  static bool KeyHeld(Key key);  // is down now
  // The keys that went down this frame, in the order they did.
  static const std::vector<Key>& KeysDown();
  // Wheel notches this frame: positive away from the player (scrolling up).
  static int WheelSteps();
  // The window lost the focus this frame (the player turned to another window).
  static bool FocusLost();

  // ---- sources ----------------------------------------------------------------------------
  void PushPress(Vector2 position);
  void PushMove(Vector2 position);
  void PushRelease(Vector2 position);
  // Touch screens report their own count; with a mouse it follows the button.
  void PushTouchCount(int count);
  void PushKeyDown(Key key);
  void PushKeyUp(Key key);
  // `steps` notches of the wheel with the pointer at `position`.
  void PushWheel(Vector2 position, int steps);
  void PushFocusLost();
  void PushNote(std::string note) { pendingNotes_.push_back(std::move(note)); }
  // Hears each note at the input stage of the frame it was pushed for.
  void SetNoteReader(std::function<void(const std::string&)> reader) { noteReader_ = std::move(reader); }

  static Input& Get();

  // What the sources pushed since the last input stage, in order (a recorder notes it; a
  // replayer drops it and pushes its own).
  enum class Kind { Press, Move, Release, Touches, KeyDown, KeyUp, Wheel, FocusLost };
  struct Event {
    Kind kind;
    Vector2 position;
    int count;  // touches, or wheel notches
    Key key = Key::None;
  };
  const std::vector<Event>& Pending() const { return pending_; }
  const std::vector<std::string>& PendingNotes() const { return pendingNotes_; }
  void DiscardPending() {
    pending_.clear();
    pendingNotes_.clear();
  }

  bool Down() const { return down_; }
  bool Held() const { return held_; }
  bool Up() const { return up_; }
  Vector2 Position() const { return position_; }
  int Touches() const { return touches_; }

 private:
  void Poll();
  void PollKey(const Event& e);

  std::vector<Event> pending_;
  std::vector<std::string> pendingNotes_;
  std::function<void(const std::string&)> noteReader_;
  std::vector<Key> keysDown_;
  std::bitset<kKeyCount> keysHeld_;
  int wheelSteps_ = 0;
  bool focusLost_ = false;
  bool down_ = false, held_ = false, up_ = false;
  Vector2 position_{};
  int touches_ = 0;
  bool touchCountFromSource_ = false;
};

}  // namespace platform
