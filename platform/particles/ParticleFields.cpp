// How a particle system reads its settings from a template or scene file:
//   "startLifetime": 1.5 or [1, 2] (a range), "startColor": [1, 0.5, 0, 1],
//   "simulationSpace": "World", "emission": {"rateOverTime": 20, "rateCurve": [[0, 1], [1, 0]],
//   "bursts": [[0, 30]]}, "shape": {"shapeType": "Box", "scale": [2, 2.6, 0.5]},
//   "colorOverLifetime": [[0, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]
#include <nlohmann/json.hpp>

#include "platform/assets/FieldReader.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {
namespace {

// Fills a particle system's settings from JSON, starting at ReadFields, which reads the plain
// values itself and hands ranges, pair lists and nested objects to helpers. Emission and shape
// each get a reader over their own members, so their keys don't mix with the outer ones. ReadRange
// and ReadPairs set their target only once the whole value has been read, so a malformed range or
// list leaves the earlier setting in place.
bool ReadRange(const FieldReader& fields, std::string_view name, MinMax& out) {
  FieldValue value = fields.Field(name);
  if (!value) return false;
  if (value.IsArray()) {
    Vector2 range;
    if (!value.Read(range)) return false;
    // The bounds are taken in the order written, not sorted: [1, 2] gives min 1 and max 2.
    out = {range.x, range.y};
    return true;
  }
  float constant = 0;
  if (!value.Read(constant)) return false;
  // A single number sets both bounds, and MinMax::Pick then returns it without drawing from the
  // random source.
  out = constant;
  return true;
}

// A list of [a, b] pairs read by `readPair`.
template <class T, class ReadPair>
bool ReadPairs(const FieldValue& value, std::vector<T>& out, ReadPair readPair) {
  if (!value.IsArray()) return value.Fail("expected a list of [time, value] pairs");
  // Items are gathered aside, so a bad third pair doesn't leave two new keys in the live list.
  std::vector<T> items(value.Size());
  for (size_t i = 0; i < items.size(); ++i) {
    FieldValue pair = value[i];
    // The callbacks index p[0] and p[1] without checking, so the size must be settled here.
    if (!pair.IsArray() || pair.Size() != 2) return pair.Fail("expected [time, value]");
    if (!readPair(pair, items[i])) return false;
  }
  // Keys keep the file's order, and the interpolation expects them in rising time. An empty list
  // is accepted and clears the old one.
  out = std::move(items);
  return true;
}

void ReadEmission(const FieldReader& f, EmissionModule& e) {
  f.Read("enabled", e.enabled);
  f.Read("rateOverTime", e.rateOverTimeMultiplier);
  // Another name for the same field; when both are given, this later read wins.
  f.Read("rateOverTimeMultiplier", e.rateOverTimeMultiplier);
  // With a rate of 20 and the curve [[0, 1], [1, 0]], a quarter into the cycle the factor is 0.75,
  // giving 15 particles a second.
  if (FieldValue curve = f.Field("rateCurve"))
    ReadPairs(curve, e.rateCurve, [](const FieldValue& p, Vector2& k) { return p.Read(k); });
  if (FieldValue bursts = f.Field("bursts"))
    ReadPairs(bursts, e.bursts, [](const FieldValue& p, Burst& b) { return p[0].Read(b.time) && p[1].Read(b.count); });
}

// Angle and radius matter only to a cone; scale stretches both shapes.
void ReadShape(const FieldReader& f, ShapeModule& s) {
  f.Read("enabled", s.enabled);
  f.ReadNamed("shapeType", s.shapeType, {{"Box", ParticleShapeType::Box}, {"Cone", ParticleShapeType::Cone}});
  f.Read("angle", s.angle);
  f.Read("radius", s.radius);
  f.Read("scale", s.scale);
}

// The members of an object-valued field as a reader of their own.
FieldReader Members(const FieldValue& value) { return FieldReader(value.RawJson(), value.Context()); }

}  // namespace

void ParticleSystem::ReadFields(const FieldReader& f) {
  f.Read("duration", duration);
  f.Read("looping", looping);
  f.Read("playOnAwake", playOnAwake);
  ReadRange(f, "startLifetime", startLifetime);
  ReadRange(f, "startSpeed", startSpeed);
  ReadRange(f, "startSize", startSize);
  ReadRange(f, "startRotation", startRotation);
  f.Read("startColor", startColor);
  f.Read("gravityModifier", gravityModifier);
  f.Read("maxParticles", maxParticles);
  f.ReadNamed("simulationSpace", simulationSpace,
              {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  f.Read("useUnscaledTime", useUnscaledTime);
  f.Read("useAutoRandomSeed", useAutoRandomSeed);
  // Read as a signed int and then cast, so -1 becomes 4294967295.
  if (int seed = 0; f.Read("randomSeed", seed)) randomSeed = static_cast<uint32_t>(seed);
  if (FieldValue e = f.Field("emission"); e && (e.IsObject() || e.Fail("expected an object")))
    ReadEmission(Members(e), emission);
  if (FieldValue s = f.Field("shape"); s && (s.IsObject() || s.Fail("expected an object")))
    ReadShape(Members(s), shape);
  if (FieldValue c = f.Field("colorOverLifetime")) {
    // The list itself is the switch: a good one enables the module and a malformed one disables
    // it, while a missing field leaves it as it was. An empty list enables it, yet Evaluate still
    // answers white.
    colorOverLifetime.enabled = ReadPairs(c, colorOverLifetime.keys, [](const FieldValue& p, ColorKey& k) {
      return p[0].Read(k.time) && p[1].Read(k.color);
    });
  }
}

}  // namespace platform
