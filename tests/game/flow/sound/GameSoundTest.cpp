// What a player hears, through the real frame loop from the first scene on: the bot works the
// real panels with the scripted finger, and the mix is caught as --audio-out writes it (made in
// the frames' time). A level of two gauge doors has a sound starting within one audio buffer of
// each moment that should sound; the two switches of the sound manager each silence exactly
// their own part; and the settings menu's sound switch stops the music, which unmuting leaves
// off until the game asks for music again.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkComponents.h"
#include "framework/audio/SoundVibrationManager.h"
#include "game/GameComponents.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/ScreenReader.h"
#include "game/flow/FlowSounds.h"
#include "game/model/EventDefine.h"
#include "game/model/EventDispatch.h"
#include "game/model/SoundNames.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixFormat.h"
#include "platform/storage/Prefs.h"
#include "platform/tasks/Task.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/MixCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

namespace {

using namespace flowtest;
using testsupport::ClipStartsNear;
using testsupport::MixCapture;
using testsupport::MixedClip;

constexpr const char* kSettingButton = "UIRoot/Canvas/Normal/StartPanel/Settings/SettingBtn";
constexpr const char* kSoundSwitch = "UIRoot/Canvas/Normal/StartPanel/Settings/SoundToggle";

// A seeded run repeats itself only when the workers answer on fixed frames, as in the runner.
struct FramesLocked {
  FramesLocked() {
    if (!platform::Task::LockedToFrames()) platform::Task::LockToFrames();
  }
};

// One game from the first scene, the mix caught from its first frame, the settings as given.
class SoundRun {
 public:
  explicit SoundRun(bool soundMuted = false, bool musicMuted = false, int level = 1) {
    qlFW::RegisterFrameworkComponents();
    RegisterGameComponents();
    ForgetRunState();
    StartServices();
    LevelModel::Instance().Dispose();
    platform::Prefs::SetInt(LevelModel::levelIndexKey, level);
    platform::Prefs::SetInt("Sound_Mute_Settings_Key", soundMuted ? 1 : 0);
    platform::Prefs::SetInt("Music_Mute_Settings_Key", musicMuted ? 1 : 0);
    platform::AudioSystem::Current().SetOutput(mix);
    world.Scenes().LoadScene("Start");
  }

  bool ReachStartPanel() {
    return world.StepUntil([] { return IsOpen(kStartPanel); });
  }

  // Where the mix stands now: a sound started in this frame is heard from here.
  size_t Now() const { return mix->Frames(); }

  // Marks the mix where `eventName` (with a payload of type T, or none) is raised.
  template <class... T>
  void MarkAt(const char* eventName, const std::string& label) {
    auto action = std::make_shared<platform::Action<T...>>([this, label](T...) { moments.push_back({label, Now()}); });
    if constexpr (sizeof...(T) == 0)
      qlFW::EventManager::Instance().RegisterEvent(eventName, *action);
    else
      qlFW::EventManager::Instance().RegisterEvent<T...>(eventName, *action);
    marks.push_back(action);
  }

  // The best bot plays until the result panel is up and the music has come back after its sting.
  bool PlayLevel() {
    ScreenReader screen;
    AutoplayBot bot(world.GetEngine(), screen, BotStyle::Best);
    screen.Update();
    for (int frame = 0; frame < 60 * 90; ++frame) {
      bot.Frame();
      world.Step();
      screen.Update();
      if (IsOpen(kWinPanel) || IsOpen(kLosePanel)) {
        world.StepSeconds(FlowSounds::kStingSeconds + 1.5f);
        return true;
      }
    }
    return false;
  }

  struct Moment {
    std::string label;
    size_t at;
  };

  FramesLocked locked;
  testsupport::World world;
  std::shared_ptr<MixCapture> mix = std::make_shared<MixCapture>();
  std::vector<Moment> moments;
  std::vector<std::shared_ptr<void>> marks;  // the handlers the event bus holds
};

// What one run leaves: its moments and its mix.
struct Heard {
  std::vector<SoundRun::Moment> moments;
  MixCapture mix;
  bool won = false;
};

// Plays the level of two gauge doors in a child process of its own, as the runner would be
// started: the singletons of one game never meet those of another. The child hands back its
// moments and its mix through a file.
Heard PlayedInItsOwnProcess(bool soundMuted, bool musicMuted) {
  constexpr int kGlassAndBrick = 3;
  testsupport::TempFolder folder;
  const std::string file = folder / "heard";
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    SoundRun run(soundMuted, musicMuted, kGlassAndBrick);
    run.MarkAt(EventDefine::LevelGamePlayEvent, "play press");
    run.MarkAt<WeaponChangePayload>(EventDefine::LevelWeaponChangeEvent, "tool pick");
    run.MarkAt<SpeedPayload>(EventDefine::LevelOperationSpeedChangeEvent, "gauge tap");
    run.MarkAt(EventDefine::LevelBreakDoorEvent, "door break");
    run.MarkAt(EventDefine::LevelArrivedEndPosEvent, "win");
    bool won = run.ReachStartPanel();
    run.world.StepSeconds(1.5f);
    won = won && run.PlayLevel() && IsOpen(kWinPanel);
    std::ofstream out(file, std::ios::binary);
    out << won << " " << run.moments.size() << "\n";
    for (const auto& m : run.moments) out << m.label << "\n" << m.at << "\n";
    out << run.mix->Samples().size() << "\n";
    out.write(reinterpret_cast<const char*>(run.mix->Samples().data()),
              static_cast<std::streamsize>(run.mix->Samples().size() * sizeof(int16_t)));
    out.close();
    std::_Exit(out ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Heard heard;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run's process failed";
  std::ifstream in(file, std::ios::binary);
  size_t count = 0, samples = 0;
  in >> heard.won >> count;
  for (size_t i = 0; i < count; ++i) {
    SoundRun::Moment m;
    in >> std::ws;
    std::getline(in, m.label);
    in >> m.at;
    heard.moments.push_back(m);
  }
  in >> samples;
  in.get();
  std::vector<int16_t> mix(samples);
  in.read(reinterpret_cast<char*>(mix.data()), static_cast<std::streamsize>(samples * sizeof(int16_t)));
  heard.mix.Write(mix.data(), mix.size());
  return heard;
}

TEST(GaugeLevel, EveryMomentSoundsAndEachSwitchSilencesOnlyItsOwnPart) {
  Heard effects = PlayedInItsOwnProcess(false, true);
  Heard music = PlayedInItsOwnProcess(true, false);
  Heard both = PlayedInItsOwnProcess(false, false);
  ASSERT_TRUE(both.won);

  // The same run each time: the switches change nothing but the sound.
  ASSERT_EQ(effects.moments.size(), both.moments.size());
  ASSERT_EQ(music.moments.size(), both.moments.size());
  // What each moment should sound like: the bot taps every gauge in its best zone, the first
  // door is glass, the second a brick wall.
  std::map<std::string, std::vector<const char*>> expected{
      {"play press", {"UIButton", SoundNames::StartCue}},
      {"tool pick", {SoundNames::ToolPick}},
      {"gauge tap", {SoundNames::GaugeGood}},
      {"win", {SoundNames::WinSting}},
      {"door break", {SoundNames::GlassShatter, SoundNames::BrickCrumble}}};
  int taps = 0, breaks = 0;
  for (size_t i = 0; i < both.moments.size(); ++i) {
    const SoundRun::Moment& m = both.moments[i];
    EXPECT_EQ(effects.moments[i].at, m.at);
    EXPECT_EQ(music.moments[i].at, m.at);
    const std::vector<const char*>& sounds = expected.at(m.label);
    const char* sound = m.label == "door break" ? sounds[std::min<size_t>(breaks++, 1)] : sounds.back();
    double heard = ClipStartsNear(effects.mix, MixedClip(sound), m.at);
    std::printf("%-10s at %6.2f s: %-12s %.2f\n", m.label.c_str(), m.at / 48000.0, sound, heard);
    EXPECT_GT(heard, 0.5) << m.label << " at " << m.at / 48000.0 << " s: no " << sound;
    taps += m.label == "gauge tap";
  }
  EXPECT_GE(taps, 2);
  std::printf("%zu moments heard, %d of them gauge taps\n", both.moments.size(), taps);

  // With music muted nothing plays on the start panel before the first press; with sound muted
  // the start panel has its music and nothing else.
  const size_t firstPress = both.moments.front().at;
  EXPECT_EQ(effects.mix.Rms(0, firstPress), 0);
  EXPECT_GT(music.mix.Rms(firstPress - MixCapture::FrameAt(1), firstPress), 100);

  // The sting ducks the music: the menu loop comes in quietly under it, then at full volume.
  const size_t win = both.moments.back().at;
  const double under = music.mix.Rms(win + MixCapture::FrameAt(0.2), win + MixCapture::FrameAt(1.8));
  const double after = music.mix.Rms(win + MixCapture::FrameAt(FlowSounds::kStingSeconds + 0.3),
                                     win + MixCapture::FrameAt(FlowSounds::kStingSeconds + 1.3));
  EXPECT_GT(under, 0);
  EXPECT_LT(under, 0.6 * after);

  // The mix is the sum of its parts, sample for sample (rounding aside): muting one part leaves
  // the other exactly as it was.
  const std::vector<int16_t>& all = both.mix.Samples();
  ASSERT_EQ(effects.mix.Samples().size(), all.size());
  ASSERT_EQ(music.mix.Samples().size(), all.size());
  size_t off = 0;
  for (size_t i = 0; i < all.size(); ++i)
    off += std::abs(all[i] - effects.mix.Samples()[i] - music.mix.Samples()[i]) > 1;
  EXPECT_EQ(off, 0u);
}

TEST(SoundSwitch, MutingStopsTheMusicAndUnmutingLeavesItOffUntilTheGameAsksForMusic) {
  SoundRun run;
  testsupport::UiPointer finger(run.world);
  ASSERT_TRUE(run.ReachStartPanel());
  run.world.StepSeconds(1.5f);
  const size_t second = MixCapture::FrameAt(1);
  EXPECT_GT(run.mix->Rms(run.Now() - second / 2, run.Now()), 100) << "the menu music plays";

  finger.TapOn(kSettingButton);
  run.world.StepSeconds(0.5f);
  finger.TapOn(kSoundSwitch);
  EXPECT_TRUE(qlFW::SoundVibrationManager::Instance().MusicMute());
  size_t muted = run.Now();
  run.world.StepSeconds(1);
  EXPECT_EQ(run.mix->Rms(muted, run.Now()), 0) << "muting stops the music and every sound";

  finger.TapOn(kSoundSwitch);
  EXPECT_FALSE(qlFW::SoundVibrationManager::Instance().MusicMute());
  size_t unmuted = run.Now();
  run.world.StepSeconds(1.5f);
  EXPECT_GT(run.mix->Rms(unmuted, unmuted + second / 5), 100) << "the switch is heard as it turns sound back on";
  EXPECT_EQ(run.mix->Rms(unmuted + second / 2, run.Now()), 0) << "the music does not come back by itself";

  finger.TapOn(flowtest::kPlayButton);
  size_t play = run.Now();
  run.world.StepSeconds(3);
  EXPECT_GT(run.mix->Rms(run.Now() - second, run.Now()), 100) << "the race asks for its music";
  EXPECT_GT(run.Now(), play);
}

}  // namespace
