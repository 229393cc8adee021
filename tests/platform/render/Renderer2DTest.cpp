// The 2D draw list: quads of the UI canvas stage and of the immediate-mode pass reach the backend
// after the 3D passes, in submission order, once per frame.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Texture.h"
#include "tests/support/World.h"

namespace rendertest {
namespace {

using namespace platform;

// A 10 x 10 square whose corners run round its edge, starting at (x, 0). The colours are what the
// tests use to tell quads apart.
Quad2D QuadAt(float x, Color color) {
  Quad2D q;
  q.corners = {Vector2{x, 0}, Vector2{x, 10}, Vector2{x + 10, 10}, Vector2{x + 10, 0}};
  q.color = color;
  return q;
}

// Draws one quad from the immediate-mode hook.
struct Label : Component {
  void OnImmediateGui() override { Renderer2D::Get().Submit(QuadAt(100, Color::Red())); }
};

// Records the order in which the backend is handed passes and quads.
class RecordingBackend : public RenderBackend {
 public:
  std::vector<std::string>* log;
  explicit RecordingBackend(std::vector<std::string>* l) : log(l) {}
  void BeginFrame(int, int) override { log->push_back("frame"); }
  void DrawPass(const CameraPass&) override { log->push_back("pass"); }
  void DrawQuads(std::span<const Quad2D> quads) override { log->push_back("quads " + std::to_string(quads.size())); }
  // There is no picture to read back, which the empty optional reports.
  std::optional<FrameImage> ReadFrame() override { return std::nullopt; }
};

TEST(Renderer2D, CanvasAndImmediateQuadsAreDrawnAfterTheSceneInSubmissionOrder) {
  testsupport::World world;
  std::vector<std::string> log;
  Renderer::Get().SetBackend(std::make_unique<RecordingBackend>(&log));
  SceneObject::Create("Camera")->AddComponent<Camera>();
  SceneObject::Create("Label")->AddComponent<Label>();
  // This stage stands in for the UI canvas. It submits its two quads within the frame's Render
  // stage, ahead of the immediate-mode hook that adds the label's red one.
  world.GetEngine().AddStage(FrameStage::Render, 50, [] {
    Renderer2D::Get().Submit(QuadAt(0, Color::Green()));
    Renderer2D::Get().Submit(QuadAt(20, Color::Blue()));
  });
  world.Step();  // stages added during set-up join from this frame on
  // The log is emptied so that it describes one complete frame with the new stage in it.
  log.clear();
  world.Step();
  // One camera gives one pass, and the quads of both sources arrive in a single call after it.
  EXPECT_EQ(log, (std::vector<std::string>{"frame", "pass", "quads 3"}));
  const std::vector<Quad2D>& drawn = Renderer2D::Get().LastFrame();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].color, Color::Green());
  EXPECT_EQ(drawn[1].color, Color::Blue());
  EXPECT_EQ(drawn[2].color, Color::Red());  // the immediate-mode pass comes after the canvas
  // The list was moved on to LastFrame. Anything left pending would be drawn a second time in the
  // next frame.
  EXPECT_TRUE(Renderer2D::Get().Pending().empty());
}

// No backend is set here, yet the counters run: five steps with one camera and one label give five
// of each. The quads are counted apart from draw calls, which stay at 0 in a scene without meshes.
TEST(Renderer2D, NullBackendCountsFramesPassesAndQuads) {
  testsupport::World world;
  SceneObject::Create("Camera")->AddComponent<Camera>();
  SceneObject::Create("Label")->AddComponent<Label>();
  world.Step(5);
  const RenderStats& stats = Renderer::Get().Stats();
  EXPECT_EQ(stats.frames, 5u);
  EXPECT_EQ(stats.passes, 5u);
  EXPECT_EQ(stats.quads, 5u);
  EXPECT_EQ(Renderer2D::Get().SubmittedCount(), 5u);
  EXPECT_EQ(stats.drawCalls, 0u);
}

// A size is accepted when both sides are positive and the data is exactly width x height x 4
// bytes. For -1 x -1 the product is again 4 bytes, so the signs must be checked on their own. A
// refused SetPixels leaves the revision as it was.
TEST(Texture, FromPixelsNeedsFourBytesPerPixel) {
  EXPECT_TRUE(Texture::FromPixels(2, 2, std::vector<uint8_t>(16)));
  EXPECT_FALSE(Texture::FromPixels(2, 2, std::vector<uint8_t>(15)));
  EXPECT_FALSE(Texture::FromPixels(0, 2, {}));
  EXPECT_FALSE(Texture::FromPixels(-1, -1, std::vector<uint8_t>(4)));
  auto t = Texture::FromPixels(1, 1, {1, 2, 3, 4});
  uint64_t revision = t->Revision();
  EXPECT_FALSE(t->SetPixels(2, 1, {1, 2, 3, 4}));
  EXPECT_EQ(t->Revision(), revision);
  uint64_t pixelsRevision = t->PixelsRevision();
  EXPECT_TRUE(t->SetPixels(2, 1, {1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_GT(t->Revision(), revision);
  EXPECT_GT(t->PixelsRevision(), pixelsRevision);
  EXPECT_EQ(t->Width(), 2);
  // Two counters let a backend tell a changed setting from changed pixels: both rise with new
  // pixels, but a new filter moves just the general one and calls for no new upload.
  revision = t->Revision();
  pixelsRevision = t->PixelsRevision();
  t->SetFilter(FilterMode::Point);
  EXPECT_GT(t->Revision(), revision) << "a new filter is a change the backend must see";
  EXPECT_EQ(t->PixelsRevision(), pixelsRevision) << "but not new pixels";
}

}  // namespace
}  // namespace rendertest
