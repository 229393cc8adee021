// Cracks as polylines grown in stages, drawn as soft-edged strokes into RGBA pixels.
#include "tools/contentgen/Textures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/core/Random.h"
#include "tools/contentgen/Shapes.h"

namespace contentgen {
namespace {

constexpr float kPi = 3.14159265358979f;

class Canvas {
 public:
  explicit Canvas(int size) : size_(size), rgba_(static_cast<size_t>(size * size) * 4, 0) {}

  // A stroke from a to b (pixels), `width` across, blended over what is there.
  void Stroke(Vector2 a, Vector2 b, float width, Color color) {
    int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - width)));
    int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + width)));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - width)));
    int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + width)));
    Vector2 ab = b - a;
    float len2 = std::max(1e-6f, Vector2::Dot(ab, ab));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
        Vector2 d = p - (a + ab * t);
        float coverage = std::clamp(width / 2 + 0.5f - std::sqrt(Vector2::Dot(d, d)), 0.0f, 1.0f);
        Blend(x, y, color, coverage);
      }
  }

  // A filled convex outline with a light top edge and a darker bottom, for splinters.
  void Fill(const std::vector<Vector2>& outline, Color color) {
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        bool inside = true;
        for (size_t i = 0; i < outline.size() && inside; ++i) {
          Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
          inside = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
        }
        if (!inside) continue;
        float shade = 0.75f + 0.25f * static_cast<float>(y) / static_cast<float>(size_);
        Blend(x, y, {color.r * shade, color.g * shade, color.b * shade, color.a}, 1);
      }
  }

  const std::vector<uint8_t>& Pixels() const { return rgba_; }
  int Size() const { return size_; }

 private:
  void Blend(int x, int y, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)) * 4];
    float da = p[3] / 255.0f;
    float outA = a + da * (1 - a);
    auto mix = [&](uint8_t dst, float src) {
      float d = dst / 255.0f;
      return static_cast<uint8_t>(std::lround(std::clamp((src * a + d * da * (1 - a)) / outA, 0.0f, 1.0f) * 255));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<uint8_t>(std::lround(outA * 255));
  }

  int size_;
  std::vector<uint8_t> rgba_;
};

// One crack: a jagged line, the stage it starts at, and how much of it each later stage shows.
struct Crack {
  std::vector<Vector2> points;
  int firstStage;
  float width;
};

// Radial cracks from the impact, branches off them, and rings between neighbouring rays.
std::vector<Crack> GrowCracks(platform::RandomSource& random, int size, int stages, float width, bool rings) {
  std::vector<Crack> cracks;
  Vector2 origin{size * random.Range(0.4f, 0.6f), size * random.Range(0.42f, 0.62f)};
  int rays = 9;
  std::vector<float> angles;
  for (int i = 0; i < rays; ++i)
    angles.push_back(2 * kPi * (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) / static_cast<float>(rays));
  std::vector<std::vector<Vector2>> rayPoints;
  for (int i = 0; i < rays; ++i) {
    Crack c;
    c.firstStage = 1 + (i * stages) / (rays + 3);  // a few rays at first, all of them by the end
    c.width = width;
    float a = angles[static_cast<size_t>(i)];
    Vector2 p = origin;
    c.points.push_back(p);
    float reach = size * random.Range(0.45f, 0.75f);
    int steps = 9;
    for (int s = 0; s < steps; ++s) {
      a += random.Range(-0.35f, 0.35f);
      p = p + Vector2{std::cos(a), std::sin(a)} * (reach / static_cast<float>(steps));
      c.points.push_back(p);
    }
    rayPoints.push_back(c.points);
    cracks.push_back(std::move(c));
  }
  // Branches grow from stage 2 on, off a point along a ray, leaning away from it.
  for (int i = 0; i < rays * 2; ++i) {
    const std::vector<Vector2>& ray = rayPoints[static_cast<size_t>(i % rays)];
    size_t from = 2 + static_cast<size_t>(random.Range(0, 5));
    Vector2 p = ray[from];
    Vector2 dir = ray[from + 1] - ray[from];
    float a = std::atan2(dir.y, dir.x) + (random.Value() < 0.5f ? -1.0f : 1.0f) * random.Range(0.5f, 0.9f);
    Crack c;
    c.firstStage = std::min(stages, 2 + i % std::max(1, stages - 1));
    c.width = width * 0.7f;
    c.points.push_back(p);
    for (int s = 0; s < 4; ++s) {
      a += random.Range(-0.4f, 0.4f);
      p = p + Vector2{std::cos(a), std::sin(a)} * (size * random.Range(0.03f, 0.06f));
      c.points.push_back(p);
    }
    cracks.push_back(std::move(c));
  }
  // Rings join neighbouring rays at growing distances in the later stages.
  if (rings) {
    for (int ring = 0; ring < 2; ++ring) {
      size_t at = static_cast<size_t>(2 + ring * 3);
      for (int i = 0; i < rays; ++i) {
        Crack c;
        c.firstStage = std::min(stages, stages - 1 + ring);
        c.width = width * 0.6f;
        c.points = {rayPoints[static_cast<size_t>(i)][at], rayPoints[static_cast<size_t>((i + 1) % rays)][at]};
        cracks.push_back(std::move(c));
      }
    }
  }
  return cracks;
}

// How much of a crack a stage shows: it reaches its full length two stages after it starts.
float Shown(const Crack& c, int stage) {
  if (stage < c.firstStage) return 0;
  return std::min(1.0f, static_cast<float>(stage - c.firstStage + 1) / 2.0f);
}

void DrawPolyline(Canvas& canvas, const Crack& c, float fraction, float width, Color color) {
  size_t segments = c.points.size() - 1;
  float shown = fraction * static_cast<float>(segments);
  for (size_t i = 0; i < segments && static_cast<float>(i) < shown; ++i) {
    float part = std::min(1.0f, shown - static_cast<float>(i));
    Vector2 a = c.points[i], b = a + (c.points[i + 1] - a) * part;
    // Thinner towards the tip, as a crack runs out.
    float taper = 1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(segments);
    canvas.Stroke(a, b, width * taper, color);
  }
}

void DrawCracks(const std::string& path, const Json& desc, Output& out) {
  int size = desc.value("size", 256), stages = desc.value("stages", 4);
  if (stages < 1) throw std::runtime_error(path + ": needs at least one stage");
  platform::RandomSource random(desc.value("seed", 1));
  Palette none;
  Color color = ParseColor(desc.value("color", Json("#FFFFFF")), none, path);
  Color edge = ParseColor(desc.value("edge", Json("#00000080")), none, path);
  float width = desc.value("width", 2.0f) * static_cast<float>(size) / 256.0f;
  std::vector<Crack> cracks = GrowCracks(random, size, stages, width, desc.value("rings", true));
  for (int stage = 1; stage <= stages; ++stage) {
    Canvas canvas(size);
    for (const Crack& c : cracks)
      if (float f = Shown(c, stage); f > 0) DrawPolyline(canvas, c, f, c.width * 2.2f, edge);
    for (const Crack& c : cracks)
      if (float f = Shown(c, stage); f > 0) DrawPolyline(canvas, c, f, c.width, color);
    out.AddBlocks(path + std::to_string(stage) + ".ktx.gz", size, size, canvas.Pixels());
  }
}

void DrawShard(const std::string& path, const Json& desc, Output& out) {
  int size = desc.value("size", 64), corners = desc.value("corners", 3);
  platform::RandomSource random(desc.value("seed", 1));
  Palette none;
  Color color = ParseColor(desc.value("color", Json("#FFFFFF")), none, path);
  std::vector<Vector2> outline;
  float centre = static_cast<float>(size) / 2;
  for (int i = 0; i < corners; ++i) {
    float a = 2 * kPi * (static_cast<float>(i) + random.Range(-0.2f, 0.2f)) / static_cast<float>(corners);
    float r = centre * random.Range(0.7f, 0.95f);
    outline.push_back({centre + std::cos(a) * r, centre + std::sin(a) * r});
  }
  Canvas canvas(size);
  canvas.Fill(outline, color);
  out.AddBlocks(path + ".ktx.gz", size, size, canvas.Pixels());
}

// A soft white tongue of flame: round at the bottom, drawn up to a point, fading at its edge; the
// particles tint it.
void DrawFlame(const std::string& path, const Json& desc, Output& out) {
  int size = desc.value("size", 64);
  std::vector<uint8_t> rgba(static_cast<size_t>(size * size) * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;  // -1..1
      float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);          // 0 bottom .. 1 top
      // The half-width at height v: a circle of radius 0.5 low down, narrowing to the tip.
      float width = v < 0.35f ? std::sqrt(std::max(0.0f, 0.35f * 0.35f - (v - 0.35f) * (v - 0.35f))) / 0.35f
                              : 1.0f - std::pow((v - 0.35f) / 0.65f, 0.8f);
      float edge = width <= 0 ? 1 : std::fabs(u) / width;
      float a = std::clamp(1.0f - edge, 0.0f, 1.0f);
      a = a * a * (3 - 2 * a) * std::clamp(v * 8, 0.0f, 1.0f);
      rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4 + 3] =
          static_cast<uint8_t>(std::lround(a * 255));
    }
  out.AddBlocks(path + ".ktx.gz", size, size, rgba);
}

}  // namespace

void DrawTextures(const Json& textures, Output& out) {
  for (const auto& [path, desc] : textures.items()) {
    std::string kind = desc.value("kind", std::string());
    if (kind == "cracks")
      DrawCracks(path, desc, out);
    else if (kind == "shard")
      DrawShard(path, desc, out);
    else if (kind == "flame")
      DrawFlame(path, desc, out);
    else
      throw std::runtime_error("textures.json: '" + path + "' has no kind cracks, shard or flame");
  }
}

}  // namespace contentgen
