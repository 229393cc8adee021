// Flag parsing with CLI11.
#include "apps/doorrace/RunnerOptions.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace doorrace {
namespace {

constexpr int kMaxScreenSide = 8192;

// "WxH" with both sides in 1..8192; answers an error text, or empty.
std::string ParseScreen(const std::string& text, RunnerOptions& options) {
  static const std::regex pattern(R"((\d{1,5})[xX](\d{1,5}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return "expected WIDTHxHEIGHT, such as 750x1334";
  int w = std::stoi(m[1]), h = std::stoi(m[2]);
  if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide)
    return "each side must lie between 1 and " + std::to_string(kMaxScreenSide);
  options.screenWidth = w;
  options.screenHeight = h;
  return {};
}

}  // namespace

ParsedOptions ParseRunnerOptions(int argc, char** argv) {
  RunnerOptions o;
  CLI::App app{"Door Race: a portrait racing game played with one finger (or the mouse)."};
  app.add_flag("--headless", o.headless, "Run without a window, at a fixed 1/60 s step");
  app.add_flag("--autoplay", o.autoplay, "Let the bot play through the real UI (headless)");
  app.add_option("--levels", o.levels, "Levels the autoplay bot plays")->check(CLI::Range(1, 100000));
  uint64_t seed = 0;
  CLI::Option* seedOption = app.add_option("--seed", seed, "Seed of the random source, for a repeatable run");
  app.add_option("--data", o.dataFolder, "Read-only data folder (Config/, Resources/, Scenes/)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--save-dir", o.saveFolder, "Folder for the saved progress and settings");
  std::string screen;
  app.add_option("--screen", screen, "Screen size WxH the game sees (default 750x1334); a window keeps its shape");
  long frames = 0;
  CLI::Option* framesOption =
      app.add_option("--frames", frames, "Stop after this many frames (headless default: 600)")->check(CLI::Range(1L, 1000000000L));
  app.add_option("--screenshot", o.screenshot,
                 "Write a frame to this PNG file: the last of --frames N, else the first (needs a window)");
  app.add_option("--log", o.logFile, "Also write the log to this file");
  try {
    app.parse(argc, argv);
    if (!screen.empty()) {
      if (std::string problem = ParseScreen(screen, o); !problem.empty())
        throw CLI::ValidationError("--screen", problem);
    }
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, app.exit(e)};
  }
  if (*seedOption) o.seed = seed;
  if (*framesOption) o.frames = frames;
  return {o, 0};
}

}  // namespace doorrace
