// Flag parsing with CLI11, with messages that say what was expected.
#include "apps/doorrace/RunnerOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <regex>

#include "apps/doorrace/RunRecording.h"
#include "framework/lang/LanguageCodes.h"
#include "game/autoplay/ShotMoment.h"
#include "platform/device/Device.h"

namespace doorrace {
namespace {

// The largest accepted width or height. ParseScreen uses it for both the check and the error text,
// so the two agree.
constexpr int kMaxScreenSide = 8192;

// A whole number in [lo, hi]; CLI11's own range check would call "abc" out of range.
CLI::Validator WholeNumberIn(long lo, long hi) {
  // Built once and captured by value along with lo and hi, because the returned validator runs
  // during parsing, after this call has ended.
  std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        long value = 0;
        // from_chars takes no leading space or plus sign and stops at the first character that
        // doesn't fit. For "12abc" it reads 12 and leaves `end` at the "a", so the next line
        // refuses the text. A number too big for long sets `error` and gets the same message as
        // text that is no number.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
          return "'" + text + "' is not a whole number; expected one in range " + range;
        if (value < lo || value > hi) return text + " not in range " + range;
        return {};
      },
      "INT in " + range);
}

// "WxH" with both sides in 1..8192; answers an error text, or empty.
std::string ParseScreen(const std::string& text, RunnerOptions& options) {
  // At most five digits a side keeps std::stoi below from overflowing: 99999 fits an int. A sign
  // or a space fails the match.
  static const std::regex pattern(R"((\d{1,5})[xX](\d{1,5}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return "expected WIDTHxHEIGHT, such as 750x1334";
  int w = std::stoi(m[1]), h = std::stoi(m[2]);
  // Sides such as 0 or 9000 pass the pattern and are refused here, before either option is
  // written, so a bad size leaves both defaults in place.
  if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide)
    return "each side not in range 1 to " + std::to_string(kMaxScreenSide);
  options.screenWidth = w;
  options.screenHeight = h;
  return {};
}

std::string MomentList() {
  std::string list;
  for (const std::string& name : ShotMomentNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// "NAME=FILE" with a known moment; answers an error text, or empty.
std::string ParseShot(const std::string& text, RunnerOptions& options) {
  // The first '=' splits the text, so the file name may hold more of them: "start=a=b.png" gives
  // the moment "start" and the file "a=b.png".
  size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == text.size())
    return "'" + text + "': expected NAME=FILE, such as start=start.png";
  std::string moment = text.substr(0, eq);
  if (!ShotMomentByName(moment)) return "'" + moment + "' is no moment; expected one of " + MomentList();
  options.shots.push_back({moment, text.substr(eq + 1)});
  return {};
}

const char* kDescription =
    "Door Race: a portrait racing game played with one finger (or the mouse).\n"
    "Without flags it opens the game in a window. Exit status: 0 when the run did what was asked,\n"
    "2 for bad input (a flag, the data folder, a table, a scene, a template), 1 for anything else.";

}  // namespace

const char* BotKindName(BotKind kind) {
  // Best leaves the switch for the return below, which also gives a value outside the enum a name.
  switch (kind) {
    case BotKind::Human: return "human";
    case BotKind::Idle: return "idle";
    case BotKind::Best: break;
  }
  return "best";
}

BotKind BotKindByName(const std::string& name) {
  // Compares against BotKindName, so the spellings are kept in one place. A new kind must join
  // this list, or its name reads back as Best.
  for (BotKind kind : {BotKind::Human, BotKind::Idle})
    if (name == BotKindName(kind)) return kind;
  return BotKind::Best;
}

ParsedOptions ParseRunnerOptions(int argc, char** argv) {
  // CLI11 keeps references to the fields of `o` and to the locals below and writes them during
  // parse, so they must stay alive and in place until then.
  RunnerOptions o;
  CLI::App app{kDescription, "doorrace"};
  app.set_version_flag("--version", "doorrace " + platform::Device::AppVersion(), "Print the version and exit");
  app.add_flag("--headless", o.headless, "Run without a window, at a fixed 1/60 s step, as fast as it goes");
  CLI::Option* autoplay = app.add_flag(
      "--autoplay", o.autoplay, "Let the bot play through the real UI, with no frame cap; prints a line per level");
  app.add_option("--levels", o.levels, "Levels the autoplay plays (default 1)")->check(WholeNumberIn(1, 100000));
  // Parsed as text and converted after the parse. IsMember has by then refused other names, so the
  // fallback in BotKindByName is reached here only by "best".
  std::string bot = "best";
  app.add_option("--bot", bot,
                 "The autoplay's player: best (plays every door as a good player), human (reads the screen and reacts "
                 "as a person does) or idle (never works a door)")
      ->check(CLI::IsMember({"best", "human", "idle"}))
      ->needs(autoplay);
  uint64_t seed = 0;
  // The option is kept to tell `--seed 0` from no seed at all. The upper limit is that of long,
  // because the validator reads the text into a long.
  CLI::Option* seedOption = app.add_option("--seed", seed, "Seed of the random source, for a repeatable run")
                                ->check(WholeNumberIn(0, std::numeric_limits<long>::max()));
  app.add_option("--data", o.dataFolder, "Read-only data folder (Config/, Resources/, Scenes/)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--save-dir", o.saveFolder, "Folder for the saved progress, settings and event log (made if missing)");
  std::string screen;
  app.add_option("--screen", screen, "Screen size WxH the game sees (default 750x1334); a window keeps its shape");
  long frames = 0;
  CLI::Option* framesOption =
      app.add_option("--frames", frames, "Stop after this many frames (headless default without --autoplay: 600)")
          ->check(WholeNumberIn(1, 1000000000));
  app.add_option("--screenshot", o.screenshot,
                 "Write a frame to this PNG file: the last of --frames N, else the first shown (needs a window)");
  std::vector<std::string> shots;
  app.add_option("--shoot", shots,
                 "NAME=FILE: write a PNG when the moment NAME is first shown (needs a window; repeatable). Moments: " +
                     MomentList());
  app.add_flag("--exit-when-ready", o.exitWhenReady,
               "Quit as soon as the start panel takes input, printing 'ready <milliseconds since process start>'");
  app.add_option("--log", o.logFile, "Also write the log to this file (its folder must exist)");
  app.add_option("--audio-out", o.audioOut,
                 "Also write what the game plays to this WAV file (48 kHz stereo); headless the sound follows the "
                 "game's time, so the same seed gives the same file");
  app.add_option(
         "--lang", o.language,
         "The language to play in, one of " + qlFW::LanguageCodeList() +
             ", or a regional tag of one (en-US) (default: the setting \"language\", else the system's, else English)")
      ->check(CLI::Validator(
          [](std::string& code) {
            // Only the flag is checked here; a language that comes from the saved setting is
            // checked in ChooseLanguage, during PrepareRun.
            return qlFW::LanguageOfTag(code)
                       ? std::string()
                       : "'" + code + "' is no language of the game; the languages are: " + qlFW::LanguageCodeList();
          },
          "CODE"));
  AddRecordingFlags(app, o);
  try {
    app.parse(argc, argv);
    // ParseScreen and ParseShot run inside the try, so their errors are reported by the same
    // handler as CLI11's own.
    if (!screen.empty())
      if (std::string problem = ParseScreen(screen, o); !problem.empty())
        throw CLI::ValidationError("--screen", problem);
    for (const std::string& shot : shots)
      if (std::string problem = ParseShot(shot, o); !problem.empty()) throw CLI::ValidationError("--shoot", problem);
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive here as exceptions too. exit() prints the text and answers 0 for
    // them; its various nonzero codes all become kExitBadInput.
    int status = app.exit(e);
    return {std::nullopt, status == 0 ? kExitOk : kExitBadInput};
  }
  o.bot = BotKindByName(bot);
  // An option converts to true when it was given on the command line; otherwise the optional stays
  // empty.
  if (*seedOption) o.seed = seed;
  if (*framesOption) o.frames = frames;
  return {o, kExitOk};
}

}  // namespace doorrace
