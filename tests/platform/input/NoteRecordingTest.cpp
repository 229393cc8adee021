// Notes of the input (the runner's changes between frames): each reaches the note reader at the
// input stage of the next frame, a recording keeps it with that frame, and a replay hands the
// recorded notes on at the same frames while notes pushed live meanwhile are dropped.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/input/Recording.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using Heard = std::vector<std::pair<long, std::string>>;

// Hears every note with the number of the frame it arrived in.
void Listen(platform::Input& input, Heard& heard) {
  input.SetNoteReader([&heard](const std::string& note) { heard.emplace_back(platform::Time::FrameCount(), note); });
}

TEST(InputNotes, AreHeardOnTheNextFrameRecordedWithItAndReplayedOnTheSameFrames) {
  testsupport::TempFolder temp;
  const std::string file = temp / "notes.rec";
  Heard live;
  {
    testsupport::World world;
    platform::Input& input = world.GetEngine().Service<platform::Input>();
    Listen(input, live);
    platform::RecordingWriter writer;
    ASSERT_TRUE(writer.Open(file, {}, nullptr));
    {
      platform::InputRecorder recorder(world.GetEngine(), writer);
      world.Step(3);
      input.PushNote("rival.speed 2");
      world.Step();
      input.PushNote("boost.seconds 1.5");
      input.PushNote("level.index 4");
      world.Step(2);
    }
    writer.Close();
  }
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[0].second, "rival.speed 2");
  EXPECT_EQ(live[1].first, live[0].first + 1) << "pushed after the next frame, heard in the one after";
  EXPECT_EQ(live[2].first, live[1].first);

  std::string error;
  std::optional<platform::Recording> recording = platform::ReadRecording(file, &error);
  ASSERT_TRUE(recording) << error;
  ASSERT_EQ(recording->frames.size(), 6u);
  EXPECT_EQ(recording->frames[3].notes, std::vector<std::string>{"rival.speed 2"});
  EXPECT_EQ(recording->frames[4].notes, (std::vector<std::string>{"boost.seconds 1.5", "level.index 4"}));

  Heard replayed;
  testsupport::World world;
  platform::Input& input = world.GetEngine().Service<platform::Input>();
  Listen(input, replayed);
  platform::InputReplayer replayer(world.GetEngine(), *recording);
  for (int frame = 0; frame < 6; ++frame) {
    input.PushNote("live 1");  // a replay follows its recording alone
    world.Step();
  }
  EXPECT_EQ(replayed, live);
}

}  // namespace
