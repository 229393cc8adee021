// The sound and vibration manager through the frame loop: its three settings in the preference
// store, vibrations that a muted setting swallows whole, music that muting stops and that is not
// restarted when asked for again, and the one-shot rules of the sound source.
#include "framework/audio/SoundVibrationManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/ResourceStore.h"

#include "platform/audio/AudioSource.h"
#include "platform/haptics/Haptics.h"
#include "platform/storage/Prefs.h"
#include "tests/platform/audio/WavWriter.h"
#include "tests/support/World.h"

namespace {

using platform::AudioSource;
using platform::HapticImpact;
using platform::HapticRequest;
using platform::Haptics;
using platform::Prefs;
using qlFW::SoundVibrationManager;

// A data folder of our own with a few sounds of known length under Resources/Audio/.
struct SoundFolder {
  // The folder is made by the member initialiser, so it exists before the constructor body writes
  // into it. The destructor removes it with all its content, including files a test adds later.
  std::string root = testsupport::MakeTempFolder("doorrace-sounds-");
  SoundFolder() {
    std::filesystem::create_directories(root + "/Resources/Audio");
    Put("theme", 1.0f);
    Put("battle", 1.0f);
    // The lengths matter to the timing checks: half a second after both have started, the 0.3 s
    // "short" is over while the 1 s "long" still sounds.
    Put("short", 0.3f);
    Put("long", 1.0f);
    Put("UIButton", 0.2f);
  }
  ~SoundFolder() { std::filesystem::remove_all(root); }
  // Also called in the middle of a test, to make a file appear after a load of it has already
  // failed.
  void Put(const std::string& name, float seconds) const {
    audiotest::WriteFile(root + "/Resources/Audio/" + name + ".wav", audiotest::ToneWav(seconds));
  }
};

class SoundAndVibration : public testing::Test {
 protected:
  SoundFolder sounds;
  // Members are built in declaration order and destroyed in reverse, so the sounds are on disk
  // before the world gets their path, and the world is gone before the folder is deleted. Keep
  // `sounds` above `world`.
  testsupport::World world{[this] {
    testsupport::World::Options o;
    o.dataFolder = sounds.root;
    return o;
  }()};

  // The store already holds every sound, so the manager's own loads answer on the next frame
  // rather than whenever a worker gets round to the file.
  void SetUp() override {
    // These names repeat the ones the SoundFolder constructor writes. A failed assertion in SetUp
    // keeps the test body from running with a cold store.
    for (const char* name : {"theme", "battle", "short", "long", "UIButton"})
      ASSERT_TRUE(platform::ResourceStore::Current().Load<platform::AudioClip>(std::string("Audio/") + name));
  }

  SoundVibrationManager& Manager() { return SoundVibrationManager::Instance(); }
  // The two sources are told apart only by their order on the manager's object: music first, sound
  // second. at() throws if one is missing, instead of reading past the end.
  AudioSource& Music() { return *Manager().GetSceneObject().GetComponents<AudioSource>().at(0); }
  AudioSource& Sound() { return *Manager().GetSceneObject().GetComponents<AudioSource>().at(1); }
  // The recorder's requests add up over a test, so the checks count everything asked for since its
  // start.
  const std::deque<HapticRequest>& Haptic() { return Haptics::Current().Recorder().Requests(); }
  // Frame by frame until `done`, giving a worker that reads a file a moment between frames.
  bool Until(const std::function<bool()>& done) { return world.StepUntilAnswered(done, 2); }
  // Both conditions are needed: when one music replaces another, the source is still playing the
  // old clip while the new one loads. A failed assertion leaves only this helper, and the calling
  // test runs on.
  void Loaded(AudioSource& source, const std::string& clip) {
    ASSERT_TRUE(Until([&] { return source.IsPlaying() && ClipName(source) == clip; })) << clip;
  }
  // A one-shot's load answers on the next frame from the store's cache.
  void OneShotLoaded() { world.Step(); }
  // A source without a clip gives an empty name, so waiting conditions can call this before the
  // first load has answered.
  std::string ClipName(AudioSource& source) { return source.clip ? source.clip->Name() : ""; }
};

// ---- settings ------------------------------------------------------------------------------

TEST_F(SoundAndVibration, MissingKeysReadAsNotMutedAndAreWrittenBack) {
  Manager().Init();
  EXPECT_FALSE(Manager().MusicMute());
  EXPECT_FALSE(Manager().SoundMute());
  EXPECT_FALSE(Manager().VibrationMute());
  for (const char* key : {"Sound_Mute_Settings_Key", "Music_Mute_Settings_Key", "Vibration_Mute_Settings_Key"}) {
    // HasKey tells a written 0 from an absent key, and the fallback of -1 below does the same for
    // the value.
    EXPECT_TRUE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
  }
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_FALSE(Sound().IsPlaying());
  EXPECT_TRUE(Music().loop);
  EXPECT_FALSE(Sound().loop);
}

TEST_F(SoundAndVibration, AnyValueAboveZeroReadsAsMuted) {
  // Each pair is the stored number and the mute state expected from it.
  const std::pair<int, bool> cases[] = {{1, true}, {7, true}, {0, false}, {-3, false}};
  for (auto [stored, muted] : cases) {
    Prefs::SetInt("Music_Mute_Settings_Key", stored);
    Prefs::SetInt("Sound_Mute_Settings_Key", stored);
    Prefs::SetInt("Vibration_Mute_Settings_Key", stored);
    // Init runs once per case on the same manager, so each call has to read the store again and
    // apply the result to both sources, unmuting them again for the third case.
    Manager().Init();
    EXPECT_EQ(Manager().MusicMute(), muted) << stored;
    EXPECT_EQ(Manager().SoundMute(), muted) << stored;
    EXPECT_EQ(Manager().VibrationMute(), muted) << stored;
    EXPECT_EQ(Music().Mute(), muted) << stored;
    EXPECT_EQ(Sound().Mute(), muted) << stored;
    // The value is written back in plain form: a stored 7 becomes 1 and a stored -3 becomes 0.
    EXPECT_EQ(Prefs::GetInt("Music_Mute_Settings_Key"), muted ? 1 : 0) << stored;
  }
  EXPECT_EQ(Manager().GetSceneObject().GetComponents<AudioSource>().size(), 2u) << "Init again keeps its two sources";
}

TEST_F(SoundAndVibration, MuteOperationsSaveTheirSetting) {
  Manager().Init();
  Manager().MuteSoundAndMusic(true);
  Manager().MuteVibration(true);
  world.Step();
  EXPECT_EQ(Prefs::GetInt("Sound_Mute_Settings_Key"), 1);
  EXPECT_EQ(Prefs::GetInt("Music_Mute_Settings_Key"), 1);
  EXPECT_EQ(Prefs::GetInt("Vibration_Mute_Settings_Key"), 1);
  // Unmuting the sound alone must leave the music's key and source muted, although one call muted
  // both.
  Manager().MuteSound(false);
  EXPECT_EQ(Prefs::GetInt("Sound_Mute_Settings_Key"), 0);
  EXPECT_EQ(Prefs::GetInt("Music_Mute_Settings_Key"), 1);
  EXPECT_FALSE(Sound().Mute());
  EXPECT_TRUE(Music().Mute());
}

// ---- vibration -----------------------------------------------------------------------------

TEST_F(SoundAndVibration, MutedVibrationGivesNothingOfAnyKind) {
  // Stored before Init, because Init is what takes the setting from the store.
  Prefs::SetInt("Vibration_Mute_Settings_Key", 1);
  Manager().Init();
  ASSERT_TRUE(Manager().VibrationMute());
  Manager().VibrateLight();
  Manager().VibrateMedium();
  Manager().VibrateHeavy();
  Manager().Vibrate(HapticImpact::Medium);
  Manager().VibrateByPlatform();
  Manager().VibrateContinuous();
  // A few frames pass so that a request made late would be recorded too.
  world.Step(5);
  EXPECT_TRUE(Haptic().empty());
}

TEST_F(SoundAndVibration, EachVibrationAsksForItsHaptic) {
  Manager().Init();
  struct Case {
    // A pointer to a member without parameters, which is why Vibrate(HapticImpact) has no row in
    // the table.
    void (SoundVibrationManager::*call)();
    HapticRequest::Kind kind;
    // Compared for the continuous row as well, whose request is expected to carry Medium.
    HapticImpact impact;
  };
  const Case cases[] = {
      {&SoundVibrationManager::VibrateLight, HapticRequest::Kind::Impact, HapticImpact::Light},
      {&SoundVibrationManager::VibrateMedium, HapticRequest::Kind::Impact, HapticImpact::Medium},
      {&SoundVibrationManager::VibrateHeavy, HapticRequest::Kind::Impact, HapticImpact::Heavy},
      {&SoundVibrationManager::VibrateByPlatform, HapticRequest::Kind::Impact, HapticImpact::Heavy},
      {&SoundVibrationManager::VibrateContinuous, HapticRequest::Kind::Continuous, HapticImpact::Medium},
  };
  for (const Case& c : cases) (Manager().*c.call)();
  // Fatal on a mismatch, since the loop below indexes the recorded requests by the table's rows.
  ASSERT_EQ(Haptic().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Haptic()[i].kind, cases[i].kind) << i;
    EXPECT_EQ(Haptic()[i].impact, cases[i].impact) << i;
  }
  // This is the continuous request only as long as VibrateContinuous stays the last row of the
  // table.
  const HapticRequest& continuous = Haptic().back();
  EXPECT_FLOAT_EQ(continuous.intensity, 0.1f);
  EXPECT_FLOAT_EQ(continuous.sharpness, 0.1f);
  EXPECT_FLOAT_EQ(continuous.duration, 0.4f);

  Manager().MuteVibration(true);
  Manager().VibrateHeavy();
  Manager().MuteVibration(false);
  Manager().VibrateLight();
  // Only the call after unmuting adds a request: five from the table plus one makes six. The muted
  // one is dropped, not held back until later.
  EXPECT_EQ(Haptic().size(), std::size(cases) + 1);
}

// ---- music ---------------------------------------------------------------------------------

TEST_F(SoundAndVibration, MutingStopsTheMusicAndUnmutingDoesNotRestartIt) {
  Manager().Init();
  Manager().PlayerMusic("theme", 0.5f);
  Loaded(Music(), "theme");
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);

  Manager().MuteSoundAndMusic(true);
  EXPECT_FALSE(Music().IsPlaying());
  Manager().MuteSoundAndMusic(false);
  // Ten frames give a delayed restart the chance to show itself.
  world.Step(10);
  EXPECT_FALSE(Music().IsPlaying());

  Manager().PlayerLastMusic();
  EXPECT_TRUE(Music().IsPlaying()) << "the kept clip starts at once";
}

TEST_F(SoundAndVibration, TheSameMusicIsNotRestartedAnotherIs) {
  Manager().Init();
  Manager().PlayerMusic("theme", 1);
  Loaded(Music(), "theme");
  // Half-way through the one-second clip, a restart would drop the position from about 0.5 to 0
  // and fail the comparison below.
  world.StepSeconds(0.5f);
  float before = Music().PlaybackTime();
  // Makes sure that playback really advanced; with a position near 0 the next check would pass
  // even after a restart.
  ASSERT_GT(before, 0.45f);
  Manager().PlayerMusic("theme", 1);
  EXPECT_GE(Music().PlaybackTime(), before);

  Manager().PlayerMusic("battle", 1);
  Loaded(Music(), "battle");
  // A position near 0 shows that "battle" began at its start and did not take over the position of
  // about 0.5 that "theme" had reached.
  EXPECT_LT(Music().PlaybackTime(), 0.1f);

  Manager().StopMusic();
  EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundAndVibration, MutedMusicIsRememberedButNotPlayed) {
  Prefs::SetInt("Music_Mute_Settings_Key", 1);
  Manager().Init();
  Manager().PlayerMusic("theme", 1);
  world.Step(10);
  EXPECT_FALSE(Music().IsPlaying());
  // The muted request did not even give the source a clip, so only the name can have been kept.
  EXPECT_EQ(Music().clip, nullptr);

  Manager().MuteMusic(false);
  // Unlike after a mute during playback, there is no clip to start at once here: the remembered
  // name has to be loaded first, hence the wait.
  Manager().PlayerLastMusic();
  Loaded(Music(), "theme");
}

TEST_F(SoundAndVibration, TemporarySwitchSilencesTheMusicWithoutTheSetting) {
  Manager().Init();
  // The switch acts on the source's mute alone, and the manager's own setting keeps its value.
  Manager().TemporaryMusicSwitch(true);
  EXPECT_TRUE(Music().Mute());
  EXPECT_FALSE(Manager().MusicMute());
  Manager().TemporaryMusicSwitch(false);
  EXPECT_FALSE(Music().Mute());

  Manager().MuteMusic(true);
  // Switching off restores whatever the setting says and does not simply unmute.
  Manager().TemporaryMusicSwitch(false);
  EXPECT_TRUE(Music().Mute()) << "back to the setting, which is muted";
}

// ---- sounds --------------------------------------------------------------------------------

TEST_F(SoundAndVibration, ASoundAskedForWhileAnotherPlaysGoesOverItAsAOneShot) {
  Manager().Init();
  Manager().PlaySound("short", 1);
  Loaded(Sound(), "short");

  Manager().PlaySound("long", 1);  // over the playing one
  OneShotLoaded();
  world.StepSeconds(0.5f);  // "short" is over, "long" still sounds
  // The one-shot never becomes the source's clip. The source still names "short", which has ended,
  // yet counts as playing because of "long".
  EXPECT_EQ(ClipName(Sound()), "short");
  EXPECT_TRUE(Sound().IsPlaying());
  // Brings the total to 1.1 s, past the end of the one-second "long".
  world.StepSeconds(0.6f);
  EXPECT_FALSE(Sound().IsPlaying());

  Manager().PlaySound("long", 1);  // idle now, and kept: becomes the source's clip at once
  EXPECT_EQ(ClipName(Sound()), "long");
  EXPECT_TRUE(Sound().IsPlaying());
}

TEST_F(SoundAndVibration, TryPlaySoundLeavesAPlayingSourceAlone) {
  Manager().Init();
  Manager().PlaySound("short", 1);
  Loaded(Sound(), "short");
  Manager().TryPlaySound("long", 1);
  OneShotLoaded();
  // "short" has ended by now, whereas "long" would still have about half a second to go had it
  // been started.
  world.StepSeconds(0.5f);
  EXPECT_FALSE(Sound().IsPlaying()) << "\"long\" was never started";
  EXPECT_EQ(ClipName(Sound()), "short");

  // The source is idle now, so the same call takes effect and sets clip and volume.
  Manager().TryPlaySound("long", 0.25f);
  Loaded(Sound(), "long");
  EXPECT_FLOAT_EQ(Sound().Volume(), 0.25f);
}

TEST_F(SoundAndVibration, ButtonSoundIsAOneShotThatLeavesTheClipAlone) {
  Manager().Init();
  Manager().PlaySound("short", 1);
  Loaded(Sound(), "short");
  // Lets the 0.3 s clip run out first, so that playing after the button call can only come from
  // the button sound.
  world.StepSeconds(0.5f);
  ASSERT_FALSE(Sound().IsPlaying());
  Manager().PlayButtonSound();
  OneShotLoaded();
  EXPECT_TRUE(Sound().IsPlaying());
  EXPECT_EQ(ClipName(Sound()), "short");
  // Longer than the 0.2 s button sound.
  world.StepSeconds(0.3f);
  EXPECT_FALSE(Sound().IsPlaying());

  Manager().PlaySoundOneShot("UIButton");  // kept now: at once
  EXPECT_TRUE(Sound().IsPlaying());
  EXPECT_EQ(ClipName(Sound()), "short");
}

TEST_F(SoundAndVibration, StopSoundByNameStopsOnlyThatClip) {
  Manager().Init();
  Manager().PlaySound("long", 1);
  Loaded(Sound(), "long");
  Manager().StopSound("short");
  EXPECT_TRUE(Sound().IsPlaying());
  Manager().StopSound("long");
  EXPECT_FALSE(Sound().IsPlaying());

  // "long" is loaded already and starts within the call, so no wait is needed.
  Manager().PlaySound("long", 1);
  EXPECT_TRUE(Sound().IsPlaying());
  Manager().StopSound();
  EXPECT_FALSE(Sound().IsPlaying());
}

TEST_F(SoundAndVibration, MutedSoundPlaysNothingAndMutingStopsAPlayingSound) {
  Manager().Init();
  Manager().PlaySound("long", 1);
  Loaded(Sound(), "long");
  Manager().MuteSound(true);
  EXPECT_FALSE(Sound().IsPlaying());
  Manager().PlaySound("short", 1);
  Manager().TryPlaySound("short", 1);
  Manager().PlaySound(std::vector<std::string>{"short", "long"});
  world.Step(10);
  EXPECT_FALSE(Sound().IsPlaying());
  // The clip is still the one from before muting: none of the three muted calls, the list form
  // included, put another in its place.
  EXPECT_EQ(ClipName(Sound()), "long");
}

TEST_F(SoundAndVibration, AClipThatFailsToLoadIsTriedAgainNextTime) {
  Manager().Init();
  // No file of this name exists yet; the fixture writes it only further down.
  Manager().PlaySound("later", 1);
  // Our own request shares the manager's read: once it answers, so has the manager's.
  bool answered = false;
  // The callback sets the flag whatever the load gives, so a failed load ends the wait as well.
  platform::ResourceStore::Current().LoadAsync<platform::AudioClip>("Audio/later", [&](auto) { answered = true; });
  ASSERT_TRUE(Until([&] { return answered; }));
  world.Step();
  EXPECT_FALSE(Sound().IsPlaying());

  sounds.Put("later", 0.5f);
  // Has to read the file anew: if the earlier failure were remembered, the wait below would never
  // be met.
  Manager().PlaySound("later", 1);
  Loaded(Sound(), "later");
}

TEST_F(SoundAndVibration, ASoundDrawnFromAListIsOneOfThem) {
  Manager().Init();
  // An empty list is accepted and plays nothing.
  Manager().PlaySound(std::vector<std::string>{});
  world.Step(10);
  EXPECT_FALSE(Sound().IsPlaying());
  Manager().PlaySound(std::vector<std::string>{"short", "long"});
  // Waits for playing alone, because the drawn name is not known beforehand.
  ASSERT_TRUE(Until([&] { return Sound().IsPlaying(); }));
  std::string name = ClipName(Sound());
  EXPECT_TRUE(name == "short" || name == "long") << name;
}

}  // namespace
