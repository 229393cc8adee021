// The resource store: finding files by path and type, synchronous and later-frame answers,
// sharing (a load on the main thread takes a worker's read of the same asset under way), and what
// missing, mismatched and damaged files answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/assets/Template.h"
#include "tests/platform/assets/AssetsFixture.h"

namespace assetstest {
namespace {

using platform::BytesAsset;
using platform::LogLevel;
using platform::Template;

// Two asset kinds of their own, so the test does not depend on the image and sound rooms.
struct TestImage {
  // The file's bytes unchanged, so a test can compare them with the text it wrote.
  std::string pixels;
};
struct TestClip {
  std::string samples;
};

// Registers a decoder for each test type and writes one file per kind. Paths are asked for without
// extension, so the asked type decides which file is meant: TestImage goes with .png and TestClip
// with .wav.
class ResourceStoreTest : public AssetsTest {
 protected:
  ResourceStoreTest() {
    platform::ResourceStore::RegisterDecoder<TestImage>(".png", [](const auto& bytes, const std::string&) {
      return std::make_shared<TestImage>(TestImage{std::string(bytes.begin(), bytes.end())});
    });
    platform::ResourceStore::RegisterDecoder<TestClip>(".wav", [](const auto& bytes, const std::string& file) {
      // A decoder reports a damaged file by throwing; the store turns that into an empty answer
      // and an error in the log that carries this message.
      if (bytes.empty()) throw std::runtime_error("no samples in " + file);
      return std::make_shared<TestClip>(TestClip{std::string(bytes.begin(), bytes.end())});
    });
    WriteResource("Icons/Common/axe.png", "axe-pixels");
    WriteResource("Audio/UIButton.wav", "click-samples");
    // The explicit length keeps the NUL in the middle; without it the string would stop after its
    // first byte.
    WriteResource("Config/Table.bytes", std::string("\x01\x00\x02", 3));
  }
};

TEST_F(ResourceStoreTest, SynchronousLoadsFindTheFileOfTheAskedType) {
  auto image = Store().Load<TestImage>("Icons/Common/axe");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, "axe-pixels");
  auto raw = Store().Load<BytesAsset>("Config/Table");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->bytes, (std::vector<uint8_t>{1, 0, 2}));
  EXPECT_EQ(Store().Load<TestImage>("Icons/Common/axe"), image) << "a second load shares the cached asset";
}

// The worker's read is slow enough to be under way when the main thread asks for the same asset.
TEST_F(ResourceStoreTest, ALoadWhileAWorkerReadsTheSameAssetWaitsForThatReadInsteadOfDecodingAgain) {
  // A type local to this test, so its decoder and cached asset are not shared with the other
  // tests. `decode` records which run of the decoder made the copy.
  struct SlowAsset {
    int decode;
  };
  // Static so that the lambda can use it without a capture, and atomic because the decoder can run
  // on a worker while the test's thread reads the count.
  static std::atomic<int> decodes{0};
  platform::ResourceStore::RegisterDecoder<SlowAsset>(".slow", [](const auto&, const std::string&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::make_shared<SlowAsset>(SlowAsset{++decodes});
  });
  WriteResource("Data/atlas.slow", "pixels");
  auto request = Store().LoadAsync<SlowAsset>("Data/atlas");
  // Load answers without a frame being stepped, while the request needs the stepping below before
  // it is done.
  std::shared_ptr<SlowAsset> now = Store().Load<SlowAsset>("Data/atlas");
  ASSERT_TRUE(now);
  ASSERT_TRUE(StepUntilAnswered([&] { return request->IsDone(); }));
  EXPECT_EQ(request->Asset(), now);
  // A second decode by Load would have made this 2.
  EXPECT_EQ(decodes, 1);
}

TEST_F(ResourceStoreTest, APrefetchedAssetIsReadOnceAndTakenByTheNextLoad) {
  struct SlowAsset {
    int decode;
  };
  static std::atomic<int> decodes{0};
  platform::ResourceStore::RegisterDecoder<SlowAsset>(".slow", [](const auto&, const std::string&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::make_shared<SlowAsset>(SlowAsset{++decodes});
  });
  WriteResource("Data/music.slow", "samples");
  Store().Prefetch<SlowAsset>("Data/music");
  Store().Prefetch<SlowAsset>("Data/music");  // already under way: nothing more
  // Comes straight after the prefetch, while the 20 ms read is normally still under way, so it
  // must join that read to keep the count at 1.
  std::shared_ptr<SlowAsset> loaded = Store().Load<SlowAsset>("Data/music");
  ASSERT_TRUE(loaded);
  Store().Prefetch<SlowAsset>("Data/music");  // cached: nothing more
  // Gives a needless extra read some frames in which to show itself, as a changed cached copy or a
  // higher count.
  GetWorld().Step(3);
  EXPECT_EQ(Store().Load<SlowAsset>("Data/music"), loaded);
  EXPECT_EQ(decodes, 1);
}

TEST_F(ResourceStoreTest, AnAssetOfAnotherTypeOrAMissingFileAnswersEmptyQuietly) {
  struct Case {
    const char* what;
    // Each case asks for its own asset type, so the typed Load is hidden behind a function that
    // answers yes or no.
    std::function<bool()> loadsSomething;
  } cases[] = {
      {"an image at a clip's path", [&] { return Store().Load<TestImage>("Audio/UIButton") != nullptr; }},
      {"a clip at an image's path", [&] { return Store().Load<TestClip>("Icons/Common/axe") != nullptr; }},
      {"a missing file", [&] { return Store().Load<TestImage>("Icons/Common/none") != nullptr; }},
      {"a path with its extension", [&] { return Store().Load<TestImage>("Icons/Common/axe.png") != nullptr; }},
      {"an empty path", [&] { return Store().Load<TestImage>("") != nullptr; }},
  };
  for (auto& c : cases) EXPECT_FALSE(c.loadsSomething()) << c.what;
  // Finding nothing is an ordinary answer and logs no error, unlike a file that is found but
  // cannot be decoded.
  EXPECT_EQ(GetWorld().Log().Count(LogLevel::Error), 0u);
}

TEST_F(ResourceStoreTest, AnAsynchronousLoadAnswersOnALaterFrameNeverInsideTheCall) {
  std::shared_ptr<TestClip> answered;
  int calls = 0;
  // The callback writes to locals by reference, so the test steps until the request is done before
  // it reads them.
  auto request = Store().LoadAsync<TestClip>("Audio/UIButton", [&](std::shared_ptr<TestClip> clip) {
    answered = clip;
    ++calls;
  });
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(StepUntilAnswered([&] { return request->IsDone(); }));
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->samples, "click-samples");
  EXPECT_EQ(request->Asset(), answered);

  // Cached now, and still answered on a later frame.
  auto again = Store().LoadAsync<TestClip>("Audio/UIButton");
  EXPECT_FALSE(again->IsDone());
  // One frame is enough here because the asset is cached and no worker has to read it first.
  GetWorld().Step();
  EXPECT_TRUE(again->IsDone());
  EXPECT_EQ(again->Asset(), answered);
}

TEST_F(ResourceStoreTest, RequestsInFlightForOneAssetShareOneDecodedCopy) {
  auto first = Store().LoadAsync<TestImage>("Icons/Common/axe");
  auto second = Store().LoadAsync<TestImage>("Icons/Common/axe");
  int thirdCalls = 0;
  auto third = Store().LoadAsync<TestImage>("Icons/Common/axe", [&](auto) { ++thirdCalls; });
  // All three requests are made before any frame is stepped, so none of them can have been
  // answered when the next is made.
  ASSERT_TRUE(StepUntilAnswered([&] { return first->IsDone() && second->IsDone() && third->IsDone(); }));
  // Needed before the comparisons, as three empty answers would also be equal to each other.
  ASSERT_TRUE(first->Asset());
  EXPECT_EQ(first->Asset(), second->Asset());
  EXPECT_EQ(first->Asset(), third->Asset());
  EXPECT_EQ(first->Asset(), Store().Load<TestImage>("Icons/Common/axe"));
  EXPECT_EQ(thirdCalls, 1);
}

TEST_F(ResourceStoreTest, AMissingAssetAnswersEmptyAsynchronouslyToo) {
  bool called = false;
  // The file exists, but only as .wav, so as an image it is missing. The callback still runs, with
  // an empty pointer, so a caller has to test what it receives.
  auto request = Store().LoadAsync<TestImage>("Audio/UIButton", [&](std::shared_ptr<TestImage> image) {
    called = true;
    EXPECT_FALSE(image);
  });
  EXPECT_FALSE(called);
  ASSERT_TRUE(StepUntilAnswered([&] { return request->IsDone(); }));
  EXPECT_TRUE(called);
  EXPECT_FALSE(request->Asset());
}

TEST_F(ResourceStoreTest, ADamagedFileAnswersEmptyWithAnErrorNamingIt) {
  // Empty content is what makes the .wav decoder throw.
  WriteResource("Audio/Broken.wav", "");
  EXPECT_FALSE(Store().Load<TestClip>("Audio/Broken"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "Audio/Broken.wav"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "no samples"));

  // Cleared so that the asynchronous load has to log the fault itself; the failed load before it
  // does not silence the second report.
  GetWorld().Log().Clear();
  auto request = Store().LoadAsync<TestClip>("Audio/Broken");
  ASSERT_TRUE(StepUntilAnswered([&] { return request->IsDone(); }));
  EXPECT_FALSE(request->Asset());
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "Audio/Broken.wav"));
}

TEST_F(ResourceStoreTest, DamagedTemplatesAnswerEmptyWithTheFaultAndTheFile) {
  // `fault` is the part of the message that tells the cases apart. For a fault in a child the
  // message gives the path through the tree, as in A/B for child B of A.
  struct Case {
    const char* name;
    const char* content;
    const char* fault;
  } cases[] = {
      {"Syntax", R"({"name": "A", "children": [)", "parse error"},
      {"NotAnObject", R"([1, 2, 3])", "expected an object"},
      {"ChildrenNotAList", R"({"name": "A", "children": {"name": "B"}})", "'children' must be a list"},
      {"ComponentWithoutType", R"({"name": "A", "components": [{"count": 2}]})", "needs a 'type'"},
      {"ChildWithoutName", R"({"name": "A", "children": [{"active": true}]})", "needs a 'name'"},
      {"ActiveNotAFlag", R"({"name": "A", "children": [{"name": "B", "active": "yes"}]})", "A/B: 'active'"},
  };
  for (auto& c : cases) {
    GetWorld().Log().Clear();
    WriteResource(std::string("Bad/") + c.name + ".json", c.content);
    EXPECT_FALSE(Store().Load<Template>(std::string("Bad/") + c.name)) << c.name;
    EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, std::string("Bad/") + c.name + ".json")) << c.name;
    EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, c.fault)) << c.name;
  }
}

TEST_F(ResourceStoreTest, UnloadUnusedKeepsWhatIsStillHeld) {
  auto held = Store().Load<TestImage>("Icons/Common/axe");
  // The result is dropped at once, so nothing outside the cache holds the table, while `held`
  // keeps the image in use.
  Store().Load<BytesAsset>("Config/Table");
  EXPECT_EQ(Store().CachedCount(), 2u);
  Store().UnloadUnused();
  // Of the two cached assets only the table goes.
  EXPECT_EQ(Store().CachedCount(), 1u);
  // The same pointer again shows that the image stayed cached and was not read anew.
  EXPECT_EQ(Store().Load<TestImage>("Icons/Common/axe"), held);
}

}  // namespace
}  // namespace assetstest
