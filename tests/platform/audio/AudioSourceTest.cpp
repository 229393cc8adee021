// An audio source under the silent backend, through the frame loop: play, stop, loop, one-shots
// over the clip, mute and volume, switching off, and playing on being switched on.
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/assets/Template.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"
#include "tests/support/World.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::SceneObject;

// Steps simulated time past chosen clip lengths and asks an audio source whether it still plays.
// The clips made here are mono zeros at 1000 samples a second, so 0.5 s is 500 samples; their
// content doesn't matter, as the tests look at timing and state. The fixture creates a world and
// one source in it, and each test sets the clip before Play, then alternates StepSeconds with
// IsPlaying. The last test builds its source from a template instead, with a real sound from the
// store.
std::shared_ptr<AudioClip> Silence(const std::string& name, float seconds) {
  const int rate = 1000;
  return std::make_shared<AudioClip>(name, 1, rate, std::vector<int16_t>(static_cast<size_t>(seconds * rate)));
}

class Sources : public testing::Test {
 protected:
  // The world must stay declared above the source: members are initialised in order, and the
  // source's initialiser already creates an object in it.
  testsupport::World world;
  AudioSource* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(Sources, PlaysForTheClipsLengthAndStopsOnRequest) {
  EXPECT_FALSE(source->IsPlaying());
  source->Play();  // no clip yet
  EXPECT_FALSE(source->IsPlaying());

  source->clip = Silence("step", 0.5f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // The clip lasts 0.5 s: at 0.4 s it still plays, and the next 0.2 s bring the total to 0.6, past
  // its end.
  world.StepSeconds(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  world.StepSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  world.StepSeconds(0.1f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // Without a device, the timings above come from the stepped clock and don't depend on a sound
  // card.
  EXPECT_FALSE(platform::AudioSystem::Current().HasDevice());
}

TEST_F(Sources, PlayRestartsTheClipFromItsBeginning) {
  source->clip = Silence("step", 0.5f);
  source->Play();
  world.StepSeconds(0.4f);
  // Were playback merely continued, the clip would end at 0.5 s and be silent after 0.8.
  // Restarted, it is 0.4 s into its second run.
  source->Play();
  world.StepSeconds(0.4f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sources, LoopingClipPlaysUntilStopped) {
  source->clip = Silence("music", 0.2f);
  source->loop = true;
  source->Play();
  // Three seconds is fifteen times the clip's length, so only looping can keep it going.
  world.StepSeconds(3);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, OneShotsPlayOverTheClipAndStopWithIt) {
  source->clip = Silence("music", 0.2f);
  source->PlayOneShot(Silence("click", 1.0f));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->clip->Name(), "music") << "a one-shot leaves the clip alone";
  source->Play();
  // Half a second passes the 0.2 s clip but not the 1 s one-shot; the next 0.6 s bring the total
  // to 1.1 and end that too.
  world.StepSeconds(0.5f);
  EXPECT_TRUE(source->IsPlaying()) << "the clip ended, the one-shot still plays";
  world.StepSeconds(0.6f);
  EXPECT_FALSE(source->IsPlaying());

  source->PlayOneShot(Silence("a", 1.0f));
  source->PlayOneShot(Silence("b", 1.0f));
  // One Stop ends both overlapping one-shots, though neither was started through Play.
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, MutedSourceKeepsPlayingAndVolumeStaysInRange) {
  source->clip = Silence("music", 1.0f);
  source->SetMute(true);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Mute());
  // Volume is clamped to the range 0 to 1 instead of being refused: 1.7 reads back as 1 and -1 as
  // 0.
  source->SetVolume(1.7f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  source->SetVolume(-1);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST_F(Sources, SwitchingOffStopsAndPlayOnAwakeStartsOnSwitchingOn) {
  source->clip = Silence("music", 1.0f);
  source->Play();
  source->GetSceneObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());

  // The flag is set while the object is off and after the source was first created, so it acts on
  // each switching on, not just on creation.
  source->playOnAwake = true;
  source->GetSceneObject().SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  // Disabling the component alone stops playback too, with the object still active.
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, PlaybackTimeCountsUpAndWrapsWhenLooping) {
  source->clip = Silence("music", 0.4f);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0);
  source->loop = true;
  source->Play();
  world.StepSeconds(0.25f);
  EXPECT_NEAR(source->PlaybackTime(), 0.25f, 1e-3);
  world.StepSeconds(0.25f);
  // After 0.5 s in a 0.4 s loop the position is 0.5 - 0.4 = 0.1. Stop then puts it back to 0.
  EXPECT_NEAR(source->PlaybackTime(), 0.1f, 1e-3);
  source->Stop();
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0);
}

TEST_F(Sources, ASourceFromATemplatePlaysItsClipOnSwitchingOn) {
  // The template is parsed from bytes in memory, so no file is written for it; its clip is still
  // fetched from the resource store by path.
  auto speaker = platform::Template::Parse(
      [] {
        std::string text = R"({"name": "Speaker", "components": [{"type": "AudioSource",
          "clip": {"asset": "Audio/diamond"}, "loop": true, "volume": 0.5, "mute": true, "playOnAwake": true}]})";
        return std::vector<uint8_t>(text.begin(), text.end());
      }(),
      "test");
  ASSERT_TRUE(speaker);
  SceneObject* object = speaker->Instantiate();
  ASSERT_TRUE(object);
  auto* fromData = object->GetComponent<AudioSource>();
  ASSERT_TRUE(fromData->clip);
  EXPECT_EQ(fromData->clip->Name(), "diamond");
  EXPECT_TRUE(fromData->loop);
  EXPECT_FLOAT_EQ(fromData->Volume(), 0.5f);
  EXPECT_TRUE(fromData->Mute());
  // It plays with no step after Instantiate, so clip and playOnAwake were both read before the
  // source was switched on.
  EXPECT_TRUE(fromData->IsPlaying());
}

}  // namespace
