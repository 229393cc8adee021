// A windowed run worked by a human-like hand (a missed tap, drags, a held press, taps on the
// start panel) through the window's own event queue, recorded, then replayed headless: the
// replay ends in the same state with the same preferences, though the window's frames ran at
// the pace of the wall clock. The hand ends the run itself once it is done, however slowly the
// window came up, and it only pushes events: what it knows of the window, the main thread tells it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "apps/doorrace/RunRecording.h"
#include "apps/doorrace/RunSetup.h"
#include "apps/doorrace/RunnerOptions.h"
#include "apps/doorrace/Runners.h"
#include "platform/input/Recording.h"
#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string DigestLine(const std::string& out) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("state digest ")) return line;
  return {};
}

// The window as its own events show it, read on the main thread that pumps them.
struct SeenWindow {
  std::atomic<Uint32> id{0};
  std::atomic<int> width{0}, height{0};

  static int Watch(void* self, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT || !SDL_GetWindowFromID(e->window.windowID)) return 1;
    auto& seen = *static_cast<SeenWindow*>(self);
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(e->window.windowID), &w, &h);
    seen.width = w;
    seen.height = h;
    seen.id = e->window.windowID;
    return 1;
  }
};

// Pushes mouse events as a hand would make them, at points given as shares of the window.
class Hand {
 public:
  Hand(const std::atomic<bool>& stop, const SeenWindow& seen) : stop_(stop), seen_(seen) {}

  // However long the window takes to come up; the run goes on until the hand ends it.
  bool FindWindow() {
    for (auto until = std::chrono::steady_clock::now() + 60s; !stop_ && std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(10ms))
      if (seen_.id && seen_.width > 0) {
        window_ = seen_.id;
        width_ = seen_.width;
        height_ = seen_.height;
        return true;
      }
    return false;
  }
  // Closes the window as a player would, once what the hand did has been taken in.
  void Quit() {
    Wait(500ms);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
  void Wait(std::chrono::milliseconds t) { std::this_thread::sleep_for(t); }
  void Move(float x, float y) { Push(SDL_MOUSEMOTION, x, y); }
  void Press(float x, float y) { Push(SDL_MOUSEBUTTONDOWN, x, y); }
  void Release(float x, float y) { Push(SDL_MOUSEBUTTONUP, x, y); }
  void Tap(float x, float y, std::chrono::milliseconds held = 70ms) {
    Move(x, y);
    Press(x, y);
    Wait(held);
    Release(x, y);
  }
  void Drag(float x0, float y0, float x1, float y1, int steps) {
    Press(x0, y0);
    for (int i = 1; i <= steps; ++i) {
      Wait(17ms);
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Move(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    }
    Release(x1, y1);
  }

 private:
  void Push(Uint32 type, float x, float y) {
    if (stop_) return;
    SDL_Event e{};
    e.type = type;
    int px = static_cast<int>(x * static_cast<float>(width_)), py = static_cast<int>(y * static_cast<float>(height_));
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window_;
      e.motion.x = px;
      e.motion.y = py;
    } else {
      e.button.windowID = window_;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = px;
      e.button.y = py;
    }
    SDL_PushEvent(&e);
  }

  const std::atomic<bool>& stop_;
  const SeenWindow& seen_;
  Uint32 window_ = 0;
  int width_ = 0, height_ = 0;
};

void WorkTheStartScreen(Hand& hand) {
  bool found = hand.FindWindow();
  if (found) {
    hand.Wait(900ms);
    hand.Tap(0.06f, 0.97f);                  // a tap beside everything
    hand.Drag(0.2f, 0.55f, 0.8f, 0.5f, 14);  // a swipe across the screen
    hand.Tap(0.5f, 0.79f, 120ms);            // the play button, held a little
    hand.Wait(600ms);
    hand.Drag(0.5f, 0.7f, 0.3f, 0.72f, 9);
    hand.Tap(0.93f, 0.06f);  // the corner, where the settings fold out
    hand.Wait(250ms);
    hand.Tap(0.5f, 0.5f, 40ms);
    hand.Drag(0.6f, 0.4f, 0.62f, 0.2f, 6);
  }
  hand.Quit();
}

std::vector<char*> Argv(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return argv;
}

TEST(WindowedReplay, AHumanLikeRunInAWindowReplaysHeadlessToTheSameState) {
  testsupport::TempFolder temp;
  std::vector<std::string> args = {"doorrace",   "--record",      temp / "window.rec",
                                   "--save-dir", temp / "window", "--frames",
                                   "36000",      "--seed",        "21"};  // a bound, not the end
  std::vector<char*> argv = Argv(args);
  doorrace::ParsedOptions parsed = doorrace::ParseRunnerOptions(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(parsed.options);
  doorrace::RunnerOptions o = *parsed.options;
  ASSERT_FALSE(doorrace::PrepareRun(o));
  ASSERT_FALSE(doorrace::PrepareRecording(o));

  std::atomic<bool> stop{false};
  SeenWindow seen;
  SDL_AddEventWatch(&SeenWindow::Watch, &seen);
  std::thread handThread([&] {
    Hand hand(stop, seen);
    WorkTheStartScreen(hand);
  });
  testing::internal::CaptureStdout();
  int status = doorrace::RunWindowed(o);
  std::string out = testing::internal::GetCapturedStdout();
  stop = true;
  handThread.join();
  SDL_DelEventWatch(&SeenWindow::Watch, &seen);
  if (status == doorrace::kExitFailed && DigestLine(out).empty()) GTEST_SKIP() << "no window could be opened";
  ASSERT_EQ(status, 0);

  std::string error;
  std::optional<platform::Recording> rec = platform::ReadRecording(temp / "window.rec", &error);
  ASSERT_TRUE(rec) << error;
  int presses = 0, moves = 0;
  bool stepsVaried = false;
  for (const platform::RecordedFrame& f : rec->frames) {
    stepsVaried |= f.step != rec->frames.back().step;
    for (const platform::Input::Event& e : f.events) {
      presses += e.kind == platform::Input::Kind::Press;
      moves += e.kind == platform::Input::Kind::Move;
    }
  }
  EXPECT_GE(presses, 6);
  EXPECT_GE(moves, 20);
  EXPECT_TRUE(stepsVaried);

  e2e::Finished replayed =
      e2e::RunDoorrace({"--headless", "--replay", temp / "window.rec", "--save-dir", temp / "replayed"}, 120);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_FALSE(DigestLine(out).empty()) << out;
  EXPECT_EQ(DigestLine(replayed.out), DigestLine(out));
  EXPECT_EQ(ReadText(temp / "replayed/prefs.json"), ReadText(temp / "window/prefs.json"));
}

}  // namespace
