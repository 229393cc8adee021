// Skyline packing: the top edge of what is placed so far is kept as a list of flat segments, and
// each sprite in turn goes where its top edge ends up highest (lowest y) or where it wastes the
// least room, leftmost on ties; several orders and both rules are tried and the smallest picture kept.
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

// The area a w-wide box resting at `y` from segment `first` on leaves empty under itself.
long WastedUnder(const std::vector<Segment>& skyline, size_t first, int w, int y) {
  long wasted = 0;
  int left = w;
  for (size_t i = first; i < skyline.size() && left > 0; ++i) {
    const int span = std::min(left, skyline[i].width);
    wasted += static_cast<long>(span) * (y - skyline[i].y);
    left -= span;
  }
  return wasted;
}

// Where each box goes: the spot where its top ends up lowest, or the spot that leaves the least
// room unused beneath it (then the lowest top).
enum class Rule { LowestTop, LeastWaste };

std::optional<Layout> PackInWidth(const std::vector<Size>& sizes, const std::vector<size_t>& order, int padding,
                                  int width, Rule rule) {
  Layout layout{width, 0, std::vector<Point>(sizes.size())};
  std::vector<Segment> skyline{{0, 0, width}};
  int height = 0;
  for (size_t i : order) {
    const int w = sizes[i].width + 2 * padding, h = sizes[i].height + 2 * padding;
    int bestTop = std::numeric_limits<int>::max(), bestX = -1;
    long bestWaste = std::numeric_limits<long>::max();
    for (size_t s = 0; s < skyline.size(); ++s) {
      const int y = RestingY(skyline, s, w, width);
      if (y < 0) continue;
      const long waste = rule == Rule::LeastWaste ? WastedUnder(skyline, s, w, y) : 0;
      if (waste < bestWaste || (waste == bestWaste && y + h < bestTop)) {
        bestWaste = waste;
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
  // A few orders of the boxes, each tried with both rules: which packs tightest depends on the mix
  // of sizes, and trying costs next to nothing next to the rendering.
  using Key = long (*)(const Size&);
  const Key keys[] = {[](const Size& s) { return static_cast<long>(s.height); },
                      [](const Size& s) { return static_cast<long>(s.width); },
                      [](const Size& s) { return static_cast<long>(s.width) * s.height; },
                      [](const Size& s) { return static_cast<long>(std::max(s.width, s.height)); },
                      [](const Size& s) { return static_cast<long>(s.width + s.height); }};
  std::vector<std::vector<size_t>> orders;
  for (Key key : keys) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      if (key(sizes[a]) != key(sizes[b])) return key(sizes[a]) > key(sizes[b]);
      if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
      return sizes[a].width > sizes[b].width;
    });
    orders.push_back(std::move(order));
  }
  // The smallest longest side wins (what texture limits care about), then the smallest area;
  // the first found wins ties, so the layout is the same on every run.
  auto score = [](const Layout& l) {
    return std::pair{std::max(l.width, l.height), static_cast<long>(l.width) * l.height};
  };
  std::optional<Layout> best;
  for (int width = 256; width <= kMaxSide; width *= 2) {
    for (const auto& order : orders) {
      for (Rule rule : {Rule::LowestTop, Rule::LeastWaste}) {
        auto layout = PackInWidth(sizes, order, padding, width, rule);
        if (layout && (!best || score(*layout) < score(*best))) best = std::move(layout);
      }
    }
  }
  return best;
}

}  // namespace atlaspack
