// Batching the 2D quads: fewer draws where panels interleave their states, and never a pair of
// overlapping quads drawn the other way round.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/render/QuadBatches.h"
#include "platform/render/Texture.h"

namespace rendertest {
namespace {

using namespace platform;

Quad2D Box(float x, float y, float w, float h, std::shared_ptr<Texture> texture) {
  Quad2D q;
  q.corners = {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}};
  q.texture = std::move(texture);
  return q;
}

std::shared_ptr<Texture> Pixel() { return Texture::FromPixels(1, 1, {255, 255, 255, 255}); }

bool Overlap(const Quad2D& a, const Quad2D& b) {
  return a.corners[0].x <= b.corners[2].x && b.corners[0].x <= a.corners[2].x && a.corners[0].y <= b.corners[2].y &&
         b.corners[0].y <= a.corners[2].y;
}

// What must hold of any batching: each quad drawn once, each batch of one state, and a quad
// drawn after every earlier quad it overlaps.
void ExpectSound(const std::vector<Quad2D>& quads, const QuadBatches& b) {
  ASSERT_EQ(b.order.size(), quads.size());
  std::vector<size_t> position(quads.size(), quads.size());
  for (size_t i = 0; i < b.order.size(); ++i) position[b.order[i]] = i;
  for (size_t p : position) ASSERT_LT(p, quads.size()) << "a quad is left out or drawn twice";
  size_t covered = 0;
  for (const QuadBatches::Batch& batch : b.batches) {
    EXPECT_EQ(batch.first, covered);
    covered += batch.count;
    const Quad2D& head = quads[b.order[batch.first]];
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      EXPECT_EQ(quads[b.order[i]].texture, head.texture);
      EXPECT_EQ(quads[b.order[i]].clip, head.clip);
    }
  }
  EXPECT_EQ(covered, quads.size());
  for (size_t i = 0; i < quads.size(); ++i)
    for (size_t j = i + 1; j < quads.size(); ++j)
      if (Overlap(quads[i], quads[j])) {
        EXPECT_LT(position[i], position[j]) << "quads " << i << " and " << j;
      }
}

TEST(QuadBatches, PanelsSideBySideShareOneDrawPerStateAndWhatOverlapsKeepsItsOrder) {
  auto atlas = Pixel(), glyphs = Pixel();
  std::vector<Quad2D> quads;
  // Four buttons in a row, each an atlas frame, a plain shade in it and a label over both.
  for (int i = 0; i < 4; ++i) {
    float x = static_cast<float>(i) * 100;
    quads.push_back(Box(x, 0, 90, 40, atlas));
    quads.push_back(Box(x + 5, 5, 80, 30, nullptr));
    quads.push_back(Box(x + 10, 10, 20, 20, glyphs));
    quads.push_back(Box(x + 40, 10, 20, 20, glyphs));  // one label's glyphs run together
  }
  QuadBatches b = BatchQuads(quads, false);
  ExpectSound(quads, b);
  EXPECT_EQ(b.batches.size(), 3u);

  // An atlas image over the shade of the same place cannot join the first atlas batch.
  quads.push_back(Box(10, 10, 10, 10, atlas));
  b = BatchQuads(quads, false);
  ExpectSound(quads, b);
  EXPECT_EQ(b.batches.size(), 4u);
}

TEST(QuadBatches, ClipsAndProfileLabelsAreStatesOfTheirOwn) {
  auto atlas = Pixel();
  std::string left = "Left", right = "Right";
  std::vector<Quad2D> quads{Box(0, 0, 10, 10, atlas), Box(20, 0, 10, 10, atlas), Box(40, 0, 10, 10, atlas)};
  quads[0].label = &left;
  quads[1].label = &right;
  quads[2].label = &left;
  quads[1].clip = Rect(20, 0, 5, 10);
  QuadBatches b = BatchQuads(quads, false);
  ExpectSound(quads, b);
  EXPECT_EQ(b.batches.size(), 2u);  // the clipped one apart
  quads[1].clip.reset();
  EXPECT_EQ(BatchQuads(quads, false).batches.size(), 1u);
  b = BatchQuads(quads, true);
  ExpectSound(quads, b);
  EXPECT_EQ(b.batches.size(), 2u);  // by panel while profiling
}

TEST(QuadBatches, RandomScreensOfOverlappingQuadsAreDrawnSoundly) {
  std::mt19937 random(11);
  std::vector<std::shared_ptr<Texture>> states{nullptr, Pixel(), Pixel(), Pixel()};
  for (int screen = 0; screen < 200; ++screen) {
    std::vector<Quad2D> quads;
    int count = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) {
      auto at = [&](int range) { return static_cast<float>(random() % static_cast<unsigned>(range)); };
      quads.push_back(Box(at(300), at(300), 1 + at(80), 1 + at(80), states[random() % states.size()]));
    }
    QuadBatches b = BatchQuads(quads, false);
    ExpectSound(quads, b);
    if (HasFailure()) FAIL() << "screen " << screen;
  }
}

}  // namespace
}  // namespace rendertest
