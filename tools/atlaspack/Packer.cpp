// Skyline packing: the top edge of what is placed so far is kept as a list of flat segments, and
// each sprite, tallest first, goes where its top edge ends up highest (lowest y), leftmost on ties.
#include "tools/atlaspack/Packer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace atlaspack {
namespace {

constexpr int kMaxSide = 4096;

struct Segment {
  int x, y, width;
};

// The y at which a w-wide box resting on the skyline from segment `first` on would sit; -1 when
// it runs past the right edge.
int RestingY(const std::vector<Segment>& skyline, size_t first, int w, int width) {
  if (skyline[first].x + w > width) return -1;
  int y = 0, left = w;
  for (size_t i = first; i < skyline.size() && left > 0; ++i) {
    y = std::max(y, skyline[i].y);
    left -= skyline[i].width;
  }
  return y;
}

void Place(std::vector<Segment>& skyline, int x, int top, int w) {
  std::vector<Segment> next;
  for (const auto& s : skyline) {
    const int end = s.x + s.width;
    if (end <= x || s.x >= x + w) {
      next.push_back(s);
      continue;
    }
    if (s.x < x) next.push_back({s.x, s.y, x - s.x});
    if (next.empty() || next.back().x + next.back().width <= x) next.push_back({x, top, w});
    if (end > x + w) next.push_back({x + w, s.y, end - x - w});
  }
  // Neighbours at the same height become one segment, so wide boxes find room.
  skyline.clear();
  for (const auto& s : next) {
    if (!skyline.empty() && skyline.back().y == s.y) {
      skyline.back().width += s.width;
    } else {
      skyline.push_back(s);
    }
  }
}

std::optional<Layout> PackInWidth(const std::vector<Size>& sizes, const std::vector<size_t>& order, int padding,
                                  int width) {
  Layout layout{width, 0, std::vector<Point>(sizes.size())};
  std::vector<Segment> skyline{{0, 0, width}};
  int height = 0;
  for (size_t i : order) {
    const int w = sizes[i].width + 2 * padding, h = sizes[i].height + 2 * padding;
    int bestTop = std::numeric_limits<int>::max(), bestX = -1;
    for (size_t s = 0; s < skyline.size(); ++s) {
      const int y = RestingY(skyline, s, w, width);
      if (y >= 0 && y + h < bestTop) {
        bestTop = y + h;
        bestX = skyline[s].x;
      }
    }
    if (bestX < 0 || bestTop > kMaxSide) return std::nullopt;
    layout.positions[i] = {bestX + padding, bestTop - h + padding};
    Place(skyline, bestX, bestTop, w);
    height = std::max(height, bestTop);
  }
  // A height divisible by four keeps every row of the picture aligned for the upload.
  layout.height = (height + 3) / 4 * 4;
  return layout;
}

}  // namespace

std::optional<Layout> Pack(const std::vector<Size>& sizes, int padding) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });
  // The smallest longest side wins (what texture limits care about), then the smallest area.
  auto score = [](const Layout& l) {
    return std::pair{std::max(l.width, l.height), static_cast<long>(l.width) * l.height};
  };
  std::optional<Layout> best;
  for (int width = 256; width <= kMaxSide; width *= 2) {
    auto layout = PackInWidth(sizes, order, padding, width);
    if (layout && (!best || score(*layout) < score(*best))) best = std::move(layout);
  }
  return best;
}

}  // namespace atlaspack
