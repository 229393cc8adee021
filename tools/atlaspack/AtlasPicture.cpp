// Composing the atlas.
#include "tools/atlaspack/AtlasPicture.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace atlaspack {
namespace {

// Builds the atlas picture and the JSON that tells where each sprite lies in it. ComposeAtlas
// copies the sprites to their positions and then lets their colours bleed into the empty pixels
// around them, while AtlasDescription writes the same positions out as text. Sources, sprites and
// layout positions are matched by index, so all of them must keep the same order and length.
constexpr int kBleedPasses = 1;

// One pass: each fully transparent pixel takes the mean colour of its non-transparent
// neighbours (from before the pass), alpha left at 0.
void BleedOnce(Picture& atlas, const Picture& before, int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y < std::min(atlas.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(atlas.width, x1); ++x) {
      uint8_t* p = atlas.At(x, y);
      // Empty means alpha 0 and black. A transparent pixel that already has a colour was filled
      // earlier and is left alone.
      if (p[3] != 0 || p[0] || p[1] || p[2]) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= atlas.width || ny >= atlas.height) continue;
          const uint8_t* q = before.At(nx, ny);
          // Opaque black still counts as art, since its alpha is not 0; only empty neighbours are
          // left out of the mean.
          if (q[3] == 0 && !q[0] && !q[1] && !q[2]) continue;
          for (int c = 0; c < 3; ++c) sum[c] += q[c];
          ++n;
        }
      }
      if (n == 0) continue;
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / n);
    }
  }
}

}  // namespace

Picture ComposeAtlas(const std::vector<Picture>& sprites, const Layout& layout, int padding) {
  Picture atlas(layout.width, layout.height);
  for (size_t i = 0; i < sprites.size(); ++i) {
    // The renderer leaves transparent pixels black; clear them so the bleed sees them as empty.
    Picture sprite = sprites[i];
    for (size_t p = 0; p < sprite.rgba.size(); p += 4) {
      if (sprite.rgba[p + 3] == 0) std::fill_n(sprite.rgba.begin() + static_cast<std::ptrdiff_t>(p), 3, 0);
    }
    Blit(atlas, sprite, layout.positions[i].x, layout.positions[i].y);
  }
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    // Reading from a copy keeps pixels filled in this pass from spreading further within it, so a
    // pass reaches exactly one pixel and the scan order does not matter.
    const Picture before = atlas;
    for (size_t i = 0; i < sprites.size(); ++i) {
      const auto [x, y] = layout.positions[i];
      // The rectangle includes the padding on all sides, and BleedOnce clips it to the atlas.
      // Holes inside the sprite are covered as well.
      BleedOnce(atlas, before, x - padding, y - padding, x + sprites[i].width + padding,
                y + sprites[i].height + padding);
    }
  }
  return atlas;
}

std::string AtlasDescription(const std::vector<SpriteSource>& sources, const std::vector<Picture>& sprites,
                             const Layout& layout) {
  std::map<std::string, size_t> sorted;
  // The map orders by name but keeps the index, which still leads to the right position and
  // picture. A repeated name would overwrite the earlier one; ParseArtList refuses those.
  for (size_t i = 0; i < sources.size(); ++i) sorted[sources[i].name] = i;
  std::string out = "{\"sprites\": {\n";
  size_t written = 0;
  for (const auto& [name, i] : sorted) {
    out += "  \"" + name + "\": {\"x\": " + std::to_string(layout.positions[i].x) +
           ", \"y\": " + std::to_string(layout.positions[i].y) + ", \"w\": " + std::to_string(sprites[i].width) +
           ", \"h\": " + std::to_string(sprites[i].height);
    if (const auto& b = sources[i].border) {
      out += ", \"border\": [" + std::to_string((*b)[0]) + ", " + std::to_string((*b)[1]) + ", " +
             std::to_string((*b)[2]) + ", " + std::to_string((*b)[3]) + "]";
    }
    // JSON allows no comma after the last entry: with three sprites the count reaches 1, 2 and 3,
    // and only the first two get one.
    out += std::string("}") + (++written < sorted.size() ? ",\n" : "\n");
  }
  return out + "}}\n";
}

}  // namespace atlaspack
