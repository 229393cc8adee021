// The debug view's pages about the game, registered from the runner so the overlay's room stays
// below the game: the last named events with their payloads, the level model, and the tuning
// values a designer may change live (each change a note of the next frame's input, so that a
// recording keeps it).
#pragma once
#include <deque>
#include <string>

namespace platform {
class DebugView;
}

namespace doorrace {

class DebugPages {
 public:
  static constexpr size_t kEventsKept = 20;

  // Taps the event bus while it lives.
  explicit DebugPages(platform::DebugView& view);
  ~DebugPages();
  DebugPages(const DebugPages&) = delete;
  DebugPages& operator=(const DebugPages&) = delete;

 private:
  struct Raised {
    long frame;
    std::string name, payload;
  };
  void DrawEvents() const;
  static void DrawLevel();
  static void DrawTuning();
  static void DrawLanguage();

  std::deque<Raised> events_;
};

}  // namespace doorrace
