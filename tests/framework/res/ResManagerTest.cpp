// The resource manager: loads answered on later frames, several names answered once in order,
// assets of another type answered with none, sprites put on images, the file-check loader, and
// the web GET routines (against a loopback server and a local data file).
#include <gtest/gtest.h>
#include <httplib.h>

#include "framework/core/RoutineRunner.h"
#include "framework/res/EditorLoader.h"
#include "framework/res/PlatformPathUtils.h"
#include "framework/res/ResManager.h"
#include "framework/res/WebRequestHelper.h"
#include "platform/assets/Template.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/framework/res/ResFixture.h"
#include "tests/support/LoopbackServer.h"

namespace restest {
namespace {

using platform::AudioClip;
using platform::LogLevel;
using platform::Sprite;
using qlFW::Res::EResType;
using qlFW::Res::ResManager;

// Loads pictures and a sound clip through the resource manager and checks when and with what the
// callbacks are answered. The constructor first writes the assets into the temporary Resources
// folder, so the names used below resolve. Requests are answered from the frame loop, so tests
// start one, step the world until a flag or counter changes, and only then look at the result. The
// web tests start routines on the shared runner in the same way, with a loopback server answering.
class ResManagerTest : public ResTest {
 protected:
  ResManagerTest() {
    WritePicture("Icons/Common/axe.png", 8, 4);
    WritePicture("Icons/Common/hammer.png", 2, 6);
    CopyRepoClip("Audio/UIButton.ogg");
  }
};

TEST_F(ResManagerTest, AnAsynchronousLoadAnswersOnALaterFrame) {
  int calls = 0;
  std::shared_ptr<Sprite> answered;
  std::string answeredName;
  // The callback writes to locals by reference, which works because the test steps frames until
  // the answer has come before those locals go away.
  ResManager::Instance().LoadAsset<Sprite>("Icons/Common/axe", EResType::Icon,
                                           [&](const std::string& name, std::shared_ptr<Sprite> sprite) {
                                             ++calls;
                                             answeredName = name;
                                             answered = sprite;
                                           });
  EXPECT_EQ(calls, 0) << "never inside the call";
  ASSERT_TRUE(StepUntilAnswered([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answeredName, "Icons/Common/axe");
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->NativeSize(), platform::Vector2(8, 4));
  // The form without a callback returns at once, and while the first result is still held it must
  // be the same object, not a second copy.
  EXPECT_EQ(ResManager::Instance().LoadAsset<Sprite>("Icons/Common/axe", EResType::Icon), answered);
}

TEST_F(ResManagerTest, SeveralNamesAnswerOnceInTheOrderOfTheNames) {
  std::vector<std::vector<std::string>> answeredNames;
  std::vector<std::shared_ptr<Sprite>> results;
  // The middle name has no file, so a failed load sits between two good ones.
  std::vector<std::string> names = {"Icons/Common/hammer", "Icons/Common/none", "Icons/Common/axe"};
  ResManager::Instance().LoadAssets<Sprite>(
      names, EResType::Icon, [&](const std::vector<std::string>& n, const std::vector<std::shared_ptr<Sprite>>& r) {
        answeredNames.push_back(n);
        results = r;
      });
  ASSERT_TRUE(StepUntilAnswered([&] { return !answeredNames.empty(); }));
  // Extra frames give a wrong second answer the chance to show up before the count is checked.
  GetWorld().Step(3);
  ASSERT_EQ(answeredNames.size(), 1u);
  EXPECT_EQ(answeredNames[0], names);
  ASSERT_EQ(results.size(), 3u);
  // The missing asset leaves an empty entry at its own index instead of shifting the others: 2 by
  // 6, none, 8 by 4.
  ASSERT_TRUE(results[0] && results[2]);
  EXPECT_EQ(results[0]->NativeSize(), platform::Vector2(2, 6));
  EXPECT_FALSE(results[1]);
  EXPECT_EQ(results[2]->NativeSize(), platform::Vector2(8, 4));
}

TEST_F(ResManagerTest, ASpriteAskedForAtAClipsPathAnswersNone) {
  bool answered = false;
  // Starts out non-null, so finding it null afterwards proves that the callback delivered none.
  std::shared_ptr<Sprite> sprite =
      std::make_shared<Sprite>("placeholder", nullptr, platform::Vector2{}, platform::Rect{});
  ResManager::Instance().LoadAsset<Sprite>("Audio/UIButton", EResType::Icon,
                                           [&](const std::string&, std::shared_ptr<Sprite> s) {
                                             answered = true;
                                             sprite = s;
                                           });
  ASSERT_TRUE(StepUntilAnswered([&] { return answered; }));
  EXPECT_FALSE(sprite);
  // Rules out a missing file as the reason for the empty answer above: only the requested type was
  // wrong.
  EXPECT_TRUE(ResManager::Instance().LoadAsset<AudioClip>("Audio/UIButton", EResType::Audio))
      << "the clip itself is there";
}

TEST_F(ResManagerTest, LoadSpritePutsTheSpriteOnTheImageWithItsNativeSize) {
  auto* object = platform::SceneObject::CreateWith<platform::RectTransform>("Icon");
  auto* image = object->AddComponent<platform::Image>();
  ResManager::Instance().LoadSprite("Icons/Common/axe", image, true);
  ASSERT_TRUE(StepUntilAnswered([&] { return image->GetSprite() != nullptr; }));
  EXPECT_EQ(image->GetSprite()->NativeSize(), platform::Vector2(8, 4));
  EXPECT_EQ(object->GetComponent<platform::Image>()->GetSprite(), image->GetSprite());
  // The size of the transform has to follow the picture's 8 by 4, because native sizing was asked
  // for with the last argument.
  EXPECT_EQ(static_cast<platform::RectTransform&>(object->GetTransform()).Size(), platform::Vector2(8, 4));

  // An image destroyed before the answer is left alone.
  auto* gone = platform::SceneObject::CreateWith<platform::RectTransform>("Gone")->AddComponent<platform::Image>();
  ResManager::Instance().LoadSprite("Icons/Common/hammer", gone, true);
  // Destroyed while its request is still open, so the answer must not write through the old image
  // pointer.
  gone->GetSceneObject().Destroy();
  bool other = false;
  // A second request for the same picture serves as a signal: once it is answered, the earlier one
  // has had its turn as well, and no error may have been logged.
  ResManager::Instance().LoadSprite("Icons/Common/hammer",
                                    [&](const std::string&, std::shared_ptr<Sprite>) { other = true; });
  ASSERT_TRUE(StepUntilAnswered([&] { return other; }));
  EXPECT_EQ(GetWorld().Log().Count(LogLevel::Error), 0u);
}

TEST_F(ResManagerTest, TheFileCheckLoaderFailsAFrameLaterOnAMissingFileAndAnswersNoneOtherwise) {
  qlFW::Res::EditorLoader loader;
  // A real file, which the loader finds but still answers without an asset; it only checks that
  // the path exists.
  std::string existing = Write("Loose/file.txt", "x");
  int calls = 0;
  loader.Load<Sprite>(existing, EResType::Icon, [&](const std::string& name, std::shared_ptr<Sprite> s) {
    ++calls;
    EXPECT_EQ(name, existing);
    EXPECT_FALSE(s);
  });
  EXPECT_EQ(loader.ResName(), existing);
  // The answer must wait for the frames stepped below, even though the file is already there.
  EXPECT_EQ(calls, 0);
  GetWorld().Step(2);
  EXPECT_EQ(calls, 1);

  loader.Load<Sprite>(DataFolder() + "/Loose/none.txt", EResType::Icon,
                      [&](const std::string&, std::shared_ptr<Sprite>) { ++calls; });
  // The error is checked on both sides of the step, because the failure is reported from a later
  // frame and not from the call.
  EXPECT_FALSE(GetWorld().Log().Contains(LogLevel::Error, "file not found"));
  GetWorld().Step(2);
  // Still one: for a missing file the callback is not called at all, so a caller cannot wait for
  // it to learn of the failure.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "file not found"));
  EXPECT_FALSE(loader.Load<Sprite>(existing, EResType::Icon));
}

TEST_F(ResManagerTest, WebGetsAnswerTrueWithTheBodyOrFalseWithNone) {
  // Only "/table" is routed, so the server answers "/none" with a 404.
  testsupport::LoopbackServer server([](httplib::Server& s) {
    s.Get("/table", [](const httplib::Request&, httplib::Response& res) { res.set_content("rows", "text/plain"); });
  });
  std::string base = server.Url("");
  // The length is given because the second byte is zero; without it the string would end after the
  // first byte.
  Write("Config/LevelConfig.bytes", std::string("\x07\x00\x01", 3));

  // The called flag separates an answer of false from no answer yet, as both leave ok at false.
  struct Answer {
    bool called = false, ok = false;
    std::string text;
    std::vector<uint8_t> bytes;
  } text, missingText, local, missingBytes;
  // All four requests are started before a frame is stepped, so they are in progress together and
  // may finish in any order.
  auto& runner = qlFW::RoutineRunner::Instance();
  runner.DoRoutine(ResManager::WebRequestGetText(base + "/table", [&](bool ok, std::string t) {
    text = {true, ok, t, {}};
  }));
  runner.DoRoutine(ResManager::WebRequestGetText(base + "/none", [&](bool ok, std::string t) {
    missingText = {true, ok, t, {}};
  }));
  // Here the address is a "file:" one, so the same routine that talks to the server must also read
  // local data.
  runner.DoRoutine(
      ResManager::WebRequestGetBytes(qlFW::Res::PlatformPathUtils::GetStreamingFilePath("Config/LevelConfig.bytes"),
                                     [&](bool ok, std::vector<uint8_t> b) {
                                       local = {true, ok, {}, b};
                                     }));
  runner.DoRoutine(ResManager::WebRequestGetBytes(base + "/none", [&](bool ok, std::vector<uint8_t> b) {
    missingBytes = {true, ok, {}, b};
  }));
  bool all =
      StepUntilAnswered([&] { return text.called && missingText.called && local.called && missingBytes.called; });
  // The outcome is kept in a variable so that the server is stopped before the assertion, which
  // leaves the test at once if it fails.
  server.Stop();
  ASSERT_TRUE(all);
  EXPECT_TRUE(text.ok);
  EXPECT_EQ(text.text, "rows");
  EXPECT_FALSE(missingText.ok);
  EXPECT_EQ(missingText.text, "");
  EXPECT_TRUE(local.ok);
  EXPECT_EQ(local.bytes, (std::vector<uint8_t>{7, 0, 1}));
  EXPECT_FALSE(missingBytes.ok);
  EXPECT_TRUE(missingBytes.bytes.empty());
  // The failed request is logged as a warning with its address, besides the false answer the
  // caller gets.
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Warning, base + "/none"));
}

// The helper a scene may carry stands there and adds nothing: the requests are the routines above.
TEST_F(ResManagerTest, AWebRequestHelperIsBuiltFromAFileAndDoesNothingInItsFrames) {
  // The file gives only the component's type, so building it depends on the fixture having
  // registered that type.
  WriteResource("Net/Helper.json", R"({"components": [{"type": "WebRequestHelper"}]})");
  auto helper = platform::ResourceStore::Current().Load<platform::Template>("Net/Helper");
  ASSERT_TRUE(helper);
  platform::SceneObject* object = helper->Instantiate();
  ASSERT_TRUE(object && object->GetComponent<qlFW::Res::WebRequestHelper>());
  GetWorld().Step(3);
  // No entry of any level may appear, so neither building the helper nor three frames with it
  // leave a message.
  EXPECT_EQ(GetWorld().Log().Entries().size(), 0u);
  EXPECT_TRUE(platform::SceneObject::Instantiate(*object)) << "it may be copied with its object";
}

}  // namespace
}  // namespace restest
