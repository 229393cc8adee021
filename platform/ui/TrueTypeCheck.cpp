// The font file checks, table by table, each following the reads stb_truetype makes (v1.26) with
// every read bounds-checked. A fault ends the check through one internal exception.
#include "platform/ui/TrueTypeCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace platform {
namespace {

// Decides whether a font can be parsed without reading past its bytes. TrueTypeFault runs
// CheckFont, which splits the file into bounds-checked tables, reads the counts that later checks
// depend on (glyphs, long metrics, 'loca' format), and then walks outlines, character map and
// kerning. A broken rule throws a Fault through Fail, so the first problem found ends the walk and
// its text becomes the result. Tables are views into the caller's bytes, and the checkers hold
// references to those tables, so both must outlive the check.
struct Fault {
  std::string what;
};

[[noreturn]] void Fail(std::string what) { throw Fault{std::move(what)}; }

// A table's bytes with big-endian reads that fail instead of reading past its end.
class Table {
 public:
  Table(std::string tag, std::span<const uint8_t> bytes) : tag_(std::move(tag)), bytes_(bytes) {}

  size_t Size() const { return bytes_.size(); }
  void Need(uint64_t at, uint64_t count) const {
    // The order matters: once at is known to be within the size, the subtraction cannot wrap,
    // whereas at + count could. In a 10-byte table, 4 bytes at 8 fail because only 2 are left;
    // zero bytes at 10 pass.
    if (at > bytes_.size() || count > bytes_.size() - at) Fail("the '" + tag_ + "' table is cut short");
  }
  uint8_t U8(uint64_t at) const {
    Need(at, 1);
    return bytes_[at];
  }
  int8_t S8(uint64_t at) const { return static_cast<int8_t>(U8(at)); }
  uint16_t U16(uint64_t at) const {
    Need(at, 2);
    return static_cast<uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
  }
  int16_t S16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(uint64_t at) const { return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2); }
  Table Part(uint64_t at, uint64_t count, std::string tag) const {
    Need(at, count);
    return Table(std::move(tag), bytes_.subspan(at, count));
  }

 private:
  std::string tag_;
  std::span<const uint8_t> bytes_;
};

// ---- table directory --------------------------------------------------------------------------

// The first entry of each tag, as stb's lookup finds it.
std::map<std::string, Table> ReadDirectory(const Table& file) {
  const uint32_t version = file.U32(0);
  if (version != 0x00010000 && version != 0x74727565 /* "true" */) Fail("not a TrueType font");
  const uint16_t count = file.U16(4);
  file.Need(12, 16ull * count);
  std::map<std::string, Table> tables;
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t entry = 12 + 16ull * i;
    std::string tag;
    for (int c = 0; c < 4; ++c) tag += static_cast<char>(file.U8(entry + c));
    const uint32_t offset = file.U32(entry + 8), length = file.U32(entry + 12);
    // Part would refuse the same range, but this test comes first so that the message can give the
    // numbers.
    if (offset > file.Size() || length > file.Size() - offset)
      Fail("the '" + tag + "' table runs past the end of the file (" + std::to_string(offset) + " + " +
           std::to_string(length) + " bytes, the file has " + std::to_string(file.Size()) + ")");
    // try_emplace leaves an existing entry alone, so a repeated tag keeps its first table.
    tables.try_emplace(tag, file.Part(offset, length, tag));
  }
  return tables;
}

const Table& Required(const std::map<std::string, Table>& tables, const std::string& tag) {
  auto it = tables.find(tag);
  if (it == tables.end()) Fail("the '" + tag + "' table is missing");
  return it->second;
}

// ---- glyph outlines ---------------------------------------------------------------------------

constexpr int kMaxComponentDepth = 16;
constexpr double kMaxCoordinate = 32767;  // stb keeps outline points in 16 bits

// Walks every glyph as stb's outline reader does, and learns how far each one's points reach
// from the origin, so that composite glyphs can be checked to stay within 16 bits.
class GlyphCheck {
 public:
  GlyphCheck(const Table& loca, const Table& glyf, uint16_t glyphs, bool longOffsets)
      : loca_(loca), glyf_(glyf), glyphs_(glyphs), longOffsets_(longOffsets), reach_(glyphs, -1), open_(glyphs) {
    // 'loca' has one entry more than there are glyphs, since a glyph ends where the next begins.
    // Checking that here covers Location(g + 1) for the last glyph.
    loca_.Need(0, (glyphs + 1ull) * (longOffsets ? 4 : 2));
  }

  void CheckAll() {
    for (uint32_t g = 0; g < glyphs_; ++g) Reach(static_cast<uint16_t>(g), 0);
  }

 private:
  // Short entries store half the offset: an entry of 150 means byte 300.
  uint64_t Location(uint32_t g) const { return longOffsets_ ? loca_.U32(4ull * g) : 2ull * loca_.U16(2ull * g); }

  // Returns a bound on the absolute x and y of the glyph's points, computed once and kept in
  // reach_. Composite glyphs come back here through CompositeReach, and open_ marks the glyphs
  // still being computed, so meeting one again means a cycle. The stored result is tested first,
  // so a component shared by many glyphs is walked only once.
  double Reach(uint16_t g, int depth) {
    if (g >= glyphs_) return 0;  // stb draws nothing for a component past the last glyph
    if (reach_[g] >= 0) return reach_[g];
    if (open_[g]) Fail("composite glyph " + std::to_string(g) + " contains itself");
    if (depth > kMaxComponentDepth) Fail("composite glyphs nest deeper than " + std::to_string(kMaxComponentDepth));
    const uint64_t start = Location(g), end = Location(g + 1u);
    if (end < start || end > glyf_.Size())
      Fail("glyph " + std::to_string(g) + " lies outside the 'glyf' table (" + std::to_string(start) + " to " +
           std::to_string(end) + ")");
    double reach = 0;
    // Equal offsets mean a glyph with no outline, which has no header to read and a reach of 0.
    if (end > start) {
      open_[g] = true;
      Table glyph = glyf_.Part(start, end - start, "glyf");
      const int16_t contours = glyph.S16(0);
      glyph.Need(0, 10);
      if (contours > 0) reach = SimpleReach(glyph, contours);
      if (contours < 0) reach = CompositeReach(glyph, g, depth);
      open_[g] = false;
    }
    reach_[g] = reach;
    return reach;
  }

  static double SimpleReach(const Table& glyph, int contours) {
    // The last contour's end is the index of the last point. With two contours ending at 3 and 7,
    // the 7 is read at byte 12 and gives 8 points; the instruction length is at 14, and 5
    // instruction bytes put the flags at 12 + 4 + 5 = 21.
    const uint32_t points = 1u + glyph.U16(10 + 2ull * (contours - 1));
    // The flags follow the instructions, whose length comes after the contours' ends.
    uint64_t at = 12 + 2ull * contours + glyph.U16(10 + 2ull * contours);
    std::vector<uint8_t> flags(points);
    uint8_t flag = 0, repeat = 0;
    for (uint8_t& f : flags) {
      if (repeat == 0) {
        flag = glyph.U8(at++);
        // This bit says that the next byte counts further points with the same flag, so a count of
        // 3 covers four points in two bytes.
        if (flag & 8) repeat = glyph.U8(at++);
      } else {
        --repeat;
      }
      f = flag;
    }
    CheckContourStarts(glyph, flags);
    int reach = 0;
    // x then y: a short delta (its sign in another bit), a long one, or none.
    for (const auto& [shortBit, sameBit] : {std::pair{2, 16}, std::pair{4, 32}}) {
      // The x deltas of all points come before the y deltas, so at runs on through both passes
      // while the coordinate starts again from 0.
      int16_t value = 0;
      for (uint8_t f : flags) {
        if (f & shortBit) {
          const int delta = glyph.U8(at++);
          value = static_cast<int16_t>(f & sameBit ? value + delta : value - delta);
        } else if (!(f & sameBit)) {
          value = static_cast<int16_t>(value + glyph.S16(at));
          at += 2;
        }
        reach = std::max(reach, std::abs(static_cast<int>(value)));
      }
    }
    return reach;
  }

  // stb starts a contour that begins off the curve from its next point, which a last contour
  // of one point does not have.
  static void CheckContourStarts(const Table& glyph, const std::vector<uint8_t>& flags) {
    uint32_t nextStart = 0, contour = 0;
    for (uint32_t i = 0; i < flags.size(); ++i) {
      // Only contour starts matter. With ends 3 and 7 the starts are 0 and 4, and nextStart then
      // becomes 8, which no index reaches.
      if (i != nextStart) continue;
      if (!(flags[i] & 1)) {
        if (i + 1 == flags.size()) Fail("a glyph's last contour is one point off the curve");
        if (flags[i + 1] & 1) ++i;  // as stb does: that next point is the start
      }
      nextStart = 1u + glyph.U16(10 + 2ull * contour++);
    }
  }

  // Walks the component records, each with flags, a glyph index, offsets and an optional matrix,
  // and returns the largest bound among them. Record lengths vary with the flags, so at must
  // advance by exactly what each branch reads or the next record is misread.
  double CompositeReach(const Table& glyph, uint16_t g, int depth) {
    double reach = 0;
    uint64_t at = 10;
    uint16_t flags = 0;
    do {
      flags = glyph.U16(at);
      const uint16_t component = glyph.U16(at + 2);
      at += 4;
      if (!(flags & 2)) Fail("composite glyph " + std::to_string(g) + " places a component by its points");
      double dx = 0, dy = 0;
      if (flags & 1) {
        dx = glyph.S16(at), dy = glyph.S16(at + 2);
        at += 4;
      } else {
        dx = glyph.S8(at), dy = glyph.S8(at + 1);
        at += 2;
      }
      // The 2x2 matrix (a c / b d), in 2.14 fixed point.
      double a = 1, b = 0, c = 0, d = 1;
      auto f2dot14 = [&](uint64_t where) { return glyph.S16(where) / 16384.0; };
      if (flags & 8) {
        a = d = f2dot14(at);
        at += 2;
      } else if (flags & 0x40) {
        a = f2dot14(at), d = f2dot14(at + 2);
        at += 4;
      } else if (flags & 0x80) {
        a = f2dot14(at), b = f2dot14(at + 2), c = f2dot14(at + 4), d = f2dot14(at + 6);
        at += 8;
      }
      // stb scales each transformed point by the lengths of the matrix's columns.
      const double m = std::sqrt(a * a + b * b), n = std::sqrt(c * c + d * d);
      const double inner = Reach(component, depth + 1);
      // The worst case of a*x + c*y + dx, when x and y are as large as inner and the signs add up.
      // With a scale of 0.5, inner 1000 and dx 100, m is 0.5 and the bound is 0.5 * (500 + 100) =
      // 300.
      const double x = m * ((std::abs(a) + std::abs(c)) * inner + std::abs(dx));
      const double y = n * ((std::abs(b) + std::abs(d)) * inner + std::abs(dy));
      if (std::max(x, y) > kMaxCoordinate)
        Fail("a component of composite glyph " + std::to_string(g) + " lies outside 16-bit coordinates");
      // Rounded up so that the bound handed to an enclosing composite does not fall short.
      reach = std::max({reach, std::ceil(x), std::ceil(y)});
    } while (flags & 0x20);
    return reach;
  }

  const Table& loca_;
  const Table& glyf_;
  const uint16_t glyphs_;
  const bool longOffsets_;
  std::vector<double> reach_;  // -1 until the glyph is checked
  std::vector<bool> open_;     // being checked, further up the composite chain
};

// ---- character map ----------------------------------------------------------------------------

void CheckSegmentMap(const Table& map) {
  const uint16_t doubled = map.U16(6);
  const uint32_t segments = doubled / 2u;
  if (segments == 0 || doubled % 2) Fail("the character map's segment count is damaged");
  // stb's binary search trusts these three; they follow from the segment count.
  uint32_t selector = 0;
  while ((2u << selector) <= segments) ++selector;
  const uint32_t range = 2u << selector;
  if (map.U16(8) != range || map.U16(10) != selector || map.U16(12) != doubled - range)
    Fail("the character map's search fields do not match its " + std::to_string(segments) + " segments");
  map.Need(14, 8ull * segments + 2);
  for (uint32_t i = 0; i < segments; ++i) {
    const uint16_t last = map.U16(14 + 2ull * i), first = map.U16(16 + 2ull * segments + 2ull * i);
    const uint64_t rangeOffsetAt = 16 + 6ull * segments + 2ull * i;
    const uint16_t rangeOffset = map.U16(rangeOffsetAt);
    // A range offset counts from its own position. For codes 65 to 90 and an offset of 20, the
    // last glyph number sits 20 + 50 bytes further on, and those of the lower codes lie before it.
    if (rangeOffset != 0 && first <= last) map.Need(rangeOffsetAt + rangeOffset + 2ull * (last - first), 2);
  }
}

void CheckCharacterMap(const Table& cmap) {
  const uint16_t records = cmap.U16(2);
  uint64_t chosen = 0;
  bool found = false;
  // The last Unicode subtable wins, as in stb.
  for (uint32_t i = 0; i < records; ++i) {
    const uint64_t record = 4 + 8ull * i;
    const uint16_t platformId = cmap.U16(record), encoding = cmap.U16(record + 2);
    if (platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10))) {
      chosen = cmap.U32(record + 4);
      found = true;
    }
  }
  if (!found) Fail("the font has no Unicode character map");
  // A zero-length check that only makes sure chosen is not past the end, so the subtraction on the
  // next line cannot wrap.
  cmap.Need(chosen, 0);
  const Table map = cmap.Part(chosen, cmap.Size() - chosen, "cmap");
  switch (const uint16_t format = map.U16(0)) {
    // Raising the length to at least 6 keeps the subtraction from wrapping; a length of 262 leaves
    // 256 glyph bytes.
    case 0: map.Need(6, std::max(map.U16(2), uint16_t{6}) - 6u); break;
    case 4: CheckSegmentMap(map); break;
    case 6: map.Need(10, 2ull * map.U16(8)); break;
    case 12:
    case 13: map.Need(16, 12ull * map.U32(12)); break;
    default: Fail("the character map's format " + std::to_string(format) + " is not one the reader knows");
  }
}

// ---- kerning ----------------------------------------------------------------------------------

void CheckKern(const Table& kern) {
  if (kern.U16(2) < 1 || kern.U16(8) != 1) return;  // stb reads no further
  kern.Need(18, 6ull * kern.U16(10));
}

// GPOS pair adjustment, the lookups and subtable formats stb reads (x advance only).
class PairPositionCheck {
 public:
  explicit PairPositionCheck(const Table& gpos) : gpos_(gpos) {}

  // Offsets are relative at each level: lookups to the list, subtables to their lookup, and
  // coverage, pair sets and classes to their subtable.
  void Check() {
    if (gpos_.U16(0) != 1 || gpos_.U16(2) != 0) return;  // stb reads only version 1.0
    const uint64_t list = gpos_.U16(8);
    const uint16_t lookups = gpos_.U16(list);
    for (uint32_t i = 0; i < lookups; ++i) {
      const uint64_t lookup = list + gpos_.U16(list + 2 + 2ull * i);
      if (!lookups_.insert(lookup).second || gpos_.U16(lookup) != 2) continue;
      const uint16_t subtables = gpos_.U16(lookup + 4);
      for (uint32_t s = 0; s < subtables; ++s) {
        const uint64_t subtable = lookup + gpos_.U16(lookup + 6 + 2ull * s);
        if (subtables_.insert(subtable).second) CheckSubtable(subtable);
      }
    }
  }

 private:
  void CheckSubtable(uint64_t table) {
    const uint16_t format = gpos_.U16(table);
    const int64_t lastCoverage = LastCoverageIndex(table + gpos_.U16(table + 2));
    // Value formats 4 and 0 mean that the first glyph carries only an x advance and the second
    // nothing, which fixes the record sizes used below.
    if (lastCoverage < 0 || format > 2 || gpos_.U16(table + 4) != 4 || gpos_.U16(table + 6) != 0) return;
    if (format == 1) {
      const uint16_t pairSets = gpos_.U16(table + 8);
      if (lastCoverage >= pairSets) Fail("a GPOS pair subtable covers more glyphs than it has pair sets");
      for (uint32_t c = 0; c < pairSets; ++c) {
        const uint64_t pairs = table + gpos_.U16(table + 10 + 2ull * c);
        gpos_.Need(pairs + 2, 4ull * gpos_.U16(pairs));
      }
    } else {
      CheckClasses(table + gpos_.U16(table + 8));
      CheckClasses(table + gpos_.U16(table + 10));
      // One 2-byte advance for each pair of classes: 5 by 8 classes need 80 bytes.
      gpos_.Need(table + 16, 2ull * gpos_.U16(table + 12) * gpos_.U16(table + 14));
    }
  }

  // The highest index the coverage table can answer, or -1 when stb reads it as covering nothing.
  int64_t LastCoverageIndex(uint64_t coverage) const {
    const uint16_t format = gpos_.U16(coverage);
    if (format == 1) {
      const uint16_t glyphs = gpos_.U16(coverage + 2);
      gpos_.Need(coverage + 4, 2ull * glyphs);
      return int64_t{glyphs} - 1;
    }
    if (format != 2) return -1;
    const uint16_t ranges = gpos_.U16(coverage + 2);
    gpos_.Need(coverage + 4, 6ull * ranges);
    int64_t last = -1;
    for (uint32_t r = 0; r < ranges; ++r) {
      const uint64_t range = coverage + 4 + 6ull * r;
      const uint16_t first = gpos_.U16(range), end = gpos_.U16(range + 2);
      // Indexes grow along a range: glyphs 40 to 49 starting at index 10 reach 19. A reversed
      // range covers nothing.
      if (first <= end) last = std::max<int64_t>(last, int64_t{gpos_.U16(range + 4)} + end - first);
    }
    return last;
  }

  void CheckClasses(uint64_t classes) const {
    const uint16_t format = gpos_.U16(classes);
    if (format == 1) gpos_.Need(classes + 6, 2ull * gpos_.U16(classes + 4));
    if (format == 2) gpos_.Need(classes + 4, 6ull * gpos_.U16(classes + 2));
  }

  const Table& gpos_;
  std::set<uint64_t> lookups_, subtables_;  // each checked once, however often it is referred to
};

// ---- the whole font ---------------------------------------------------------------------------

void CheckFont(std::span<const uint8_t> bytes) {
  const Table file("file", bytes);
  const std::map<std::string, Table> tables = ReadDirectory(file);
  const Table& head = Required(tables, "head");
  const Table& hhea = Required(tables, "hhea");
  const Table& maxp = Required(tables, "maxp");
  const Table& hmtx = Required(tables, "hmtx");
  const Table& cmap = Required(tables, "cmap");
  const Table& loca = Required(tables, "loca");
  const Table& glyf = Required(tables, "glyf");

  head.Need(0, 54);
  const uint16_t unitsPerEm = head.U16(18);
  if (unitsPerEm < 16 || unitsPerEm > 16384)
    Fail("its em square of " + std::to_string(unitsPerEm) + " units is not 16 to 16384");
  const int16_t locaFormat = head.S16(50);
  if (locaFormat != 0 && locaFormat != 1) Fail("its 'loca' format " + std::to_string(locaFormat) + " is unknown");

  const uint16_t glyphs = maxp.U16(4);
  if (glyphs == 0) Fail("it has no glyphs");
  const uint16_t longMetrics = hhea.U16(34);
  // Must hold before the subtraction below. A count of 0 would leave no last long metric for the
  // remaining glyphs to share.
  if (longMetrics == 0 || longMetrics > glyphs)
    Fail("its " + std::to_string(longMetrics) + " horizontal metrics do not fit its " + std::to_string(glyphs) +
         " glyphs");
  // Long metrics take 4 bytes, an advance and a bearing; the other glyphs have just a 2-byte
  // bearing. With 80 long metrics for 100 glyphs that is 320 + 40 = 360 bytes.
  hmtx.Need(0, 4ull * longMetrics + 2ull * (glyphs - longMetrics));

  GlyphCheck(loca, glyf, glyphs, locaFormat == 1).CheckAll();
  CheckCharacterMap(cmap);
  // Kerning is optional, so a missing table is no fault.
  if (auto kern = tables.find("kern"); kern != tables.end()) CheckKern(kern->second);
  if (auto gpos = tables.find("GPOS"); gpos != tables.end()) PairPositionCheck(gpos->second).Check();
}

}  // namespace

std::string TrueTypeFault(std::span<const uint8_t> font) {
  try {
    CheckFont(font);
  } catch (const Fault& fault) {
    return fault.what;
  }
  return {};
}

}  // namespace platform
