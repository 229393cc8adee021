// Writing and reading recorded runs, block by block.
#include "platform/input/Recording.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Encodes a run as checksummed blocks and decodes it again. When writing, Open makes the file and
// its header, Add encodes a frame, WriteBlock wraps it, and Append copies it into a mapping that
// Reserve enlarges. A failure clears healthy_, after which nothing more is appended until the next
// Open. When reading, ReadRecording checks a block's CRC before ByteReader decodes its body. Both
// sides remember the last step, since a frame stores its step only when it changes.
constexpr char kMagic[6] = {'D', 'R', 'R', 'E', 'C', 0};
constexpr uint8_t kHeaderBlock = 'H', kFrameBlock = 'F', kNoteBlock = 'N', kEndBlock = 'E';
// No real header or frame comes near this; a larger length is damage, not a big block.
constexpr uint32_t kMaxBlockBytes = 16u << 20;

// The table is built on the first call. Passing an earlier result as crc continues that checksum
// over more bytes, because the inversion at the start undoes the one at the end.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// ---- writing -------------------------------------------------------------------------------

void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
  // Seven bits go into a byte, lowest first, and the top bit says that more follow: 300 becomes AC
  // 02.
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

void PutFixed(std::vector<uint8_t>& out, uint64_t v, int bytes) {
  // Shifting the bytes out low end first makes the file the same whatever the byte order of the
  // machine.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& out, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  PutFixed(out, bits, 4);
}

void PutString(std::vector<uint8_t>& out, const std::string& s) {
  PutVarint(out, s.size());
  out.insert(out.end(), s.begin(), s.end());
}

// The order of the fields is the format: ParseHeader reads them in the same order and refuses a
// header with bytes left over, so a change here needs the same change there.
std::vector<uint8_t> HeaderBytes(const RecordingHeader& h) {
  std::vector<uint8_t> out;
  PutString(out, h.gameVersion);
  PutFixed(out, h.seed, 8);
  PutVarint(out, static_cast<uint64_t>(h.screenWidth));
  PutVarint(out, static_cast<uint64_t>(h.screenHeight));
  PutVarint(out, h.tableHashes.size());
  for (const auto& [name, digest] : h.tableHashes) {
    PutString(out, name);
    PutString(out, digest);
  }
  PutString(out, h.startingPrefs);
  PutString(out, h.runFlags);
  return out;
}

// ---- reading -------------------------------------------------------------------------------

// Reads from a byte range; any read past the end marks the reader failed and answers zero.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ >= size_; }

  uint64_t Varint() {
    uint64_t v = 0;
    // Ten bytes at most, with shifts 0 to 63. If the tenth still says that more follow, the reader
    // is marked failed.
    for (int shift = 0; shift < 64; shift += 7) {
      if (!Has(1)) return 0;
      uint8_t b = data_[at_++];
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    failed_ = true;
    return 0;
  }
  uint64_t Fixed(int bytes) {
    if (!Has(static_cast<size_t>(bytes))) return 0;
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(data_[at_++]) << (8 * i);
    return v;
  }
  float Float() {
    uint32_t bits = static_cast<uint32_t>(Fixed(4));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  std::string String() {
    uint64_t n = Varint();
    // The length is checked against the bytes left before the string is built, so a damaged length
    // cannot ask for a huge allocation.
    if (!Has(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
  }
  uint8_t Byte() { return static_cast<uint8_t>(Fixed(1)); }

 private:
  // Compares with what is left instead of adding to at_, so a huge n cannot wrap around. A failure
  // sticks: later reads answer zero too, which lets callers decode several fields and check Failed
  // once.
  bool Has(uint64_t n) {
    if (!failed_ && n <= size_ - at_) return true;
    failed_ = true;
    return false;
  }
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  bool failed_ = false;
};

bool ParseHeader(ByteReader& r, RecordingHeader& h) {
  h.gameVersion = r.String();
  h.seed = r.Fixed(8);
  h.screenWidth = static_cast<int>(r.Varint());
  h.screenHeight = static_cast<int>(r.Varint());
  uint64_t tables = r.Varint();
  // The test for failure ends the loop as soon as the bytes run out, however large the count
  // claims to be.
  for (uint64_t i = 0; i < tables && !r.Failed(); ++i) {
    // Read into a local first: as two arguments of one call, the name and the digest could be read
    // in either order.
    std::string name = r.String();
    h.tableHashes.emplace_back(std::move(name), r.String());
  }
  h.startingPrefs = r.String();
  h.runFlags = r.String();
  return !r.Failed() && r.AtEnd();
}

// What follows an event's kind: a count for touches, a key for keys, nothing for a focus loss,
// and a position for the pointer (and the wheel, with its notches zigzagged after it).
void PutEventData(std::vector<uint8_t>& out, const Input::Event& e) {
  switch (e.kind) {
    // A negative count is stored as 0; cast directly, it would turn into a huge unsigned number.
    case Input::Kind::Touches: PutVarint(out, static_cast<uint64_t>(std::max(0, e.count))); return;
    case Input::Kind::KeyDown:
    case Input::Kind::KeyUp: out.push_back(static_cast<uint8_t>(e.key)); return;
    case Input::Kind::FocusLost: return;
    default: break;
  }
  PutFloat(out, e.position.x);
  PutFloat(out, e.position.y);
  if (e.kind == Input::Kind::Wheel) {
    auto n = static_cast<int64_t>(e.count);
    // Zigzag keeps small notches of either sign short: 0, -1, 1, -2 become 0, 1, 2, 3. For -3 this
    // is -6 ^ -1 = 5, and ReadEventData turns 5 back with 2 ^ -1 = -3.
    PutVarint(out, (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63));
  }
}

// The inverse of PutEventData, so the two must change together. False means an impossible key;
// numbers cut short show only in the reader's failed flag, which ParseFrames checks.
bool ReadEventData(ByteReader& r, Input::Event& e) {
  switch (e.kind) {
    case Input::Kind::Touches: e.count = static_cast<int>(r.Varint()); return true;
    case Input::Kind::KeyDown:
    case Input::Kind::KeyUp: {
      uint8_t key = r.Byte();
      // Zero is Key::None, and kKeyCount is one past the last key, so the cast below yields a real
      // key.
      if (key == 0 || key >= kKeyCount) return false;
      e.key = static_cast<Key>(key);
      return true;
    }
    case Input::Kind::FocusLost: return true;
    default: break;
  }
  e.position.x = r.Float();
  e.position.y = r.Float();
  if (e.kind == Input::Kind::Wheel) {
    uint64_t z = r.Varint();
    e.count = static_cast<int>(static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1));
  }
  return true;
}

// Reads frames until the block ends. The step is the caller's variable, so a frame without a step
// of its own takes the last one read, even from an earlier block.
bool ParseFrames(ByteReader& r, std::vector<RecordedFrame>& frames, float& step) {
  while (!r.AtEnd()) {
    uint64_t tag = r.Varint();
    if (tag & 1) step = r.Float();
    RecordedFrame frame{step, {}, 0, {}};
    if (tag & 2) frame.handBacks = static_cast<uint32_t>(r.Varint());
    uint64_t events = tag >> 2;
    // An event takes at least one byte, so no block within the size limit can hold more events
    // than this.
    if (events > kMaxBlockBytes) return false;
    for (uint64_t i = 0; i < events && !r.Failed(); ++i) {
      uint8_t kind = r.Byte();
      if (kind > static_cast<uint8_t>(Input::Kind::FocusLost)) return false;
      Input::Event e{static_cast<Input::Kind>(kind), {}, 0};
      if (!ReadEventData(r, e)) return false;
      frame.events.push_back(e);
    }
    // Written as a negation so that NaN is refused along with negative steps. The caller starts
    // the step at -1, so a first frame that brings no step is refused too.
    if (r.Failed() || !(frame.step >= 0)) return false;
    frames.push_back(std::move(frame));
  }
  return true;
}

}  // namespace

// ---- RecordingWriter -----------------------------------------------------------------------

RecordingWriter::~RecordingWriter() { Close(); }

bool RecordingWriter::Open(const std::string& path, const RecordingHeader& header, std::string* error) {
  // A recording still open on this writer is finished before its descriptor and sizes are
  // replaced.
  Close();
  // Opened for reading as well as writing, which a shared mapping needs.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    if (error) *error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  path_ = path;
  healthy_ = true;
  // No real step is negative, so the first frame differs from this and stores its step, as the
  // reader requires.
  lastStep_ = -1;
  size_ = capacity_ = 0;
  std::vector<uint8_t> start(std::begin(kMagic), std::end(kMagic));
  PutFixed(start, kFormat, 2);
  Append(start.data(), start.size());
  WriteBlock(kHeaderBlock, HeaderBytes(header));
  if (!healthy_) {
    if (error) *error = "cannot write '" + path + "': " + std::strerror(errno);
    Close();
    return false;
  }
  return true;
}

void RecordingWriter::Add(const RecordedFrame& frame) {
  if (fd_ < 0 || !healthy_) return;
  // Notes go out before their frame because the reader keeps them for the next frame block it
  // meets.
  for (const std::string& note : frame.notes) WriteBlock(kNoteBlock, std::vector<uint8_t>(note.begin(), note.end()));
  frameBytes_.clear();
  bool stepChanged = frame.step != lastStep_;
  // Bit 0 says a step follows, bit 1 that a hand-back count follows, and the rest is the number of
  // events. Three events with hand-backs and an unchanged step give 3 * 4 + 2 = 14.
  PutVarint(frameBytes_,
            (static_cast<uint64_t>(frame.events.size()) << 2) | (frame.handBacks ? 2 : 0) | (stepChanged ? 1 : 0));
  if (stepChanged) PutFloat(frameBytes_, frame.step);
  if (frame.handBacks) PutVarint(frameBytes_, frame.handBacks);
  lastStep_ = frame.step;
  for (const Input::Event& e : frame.events) {
    frameBytes_.push_back(static_cast<uint8_t>(e.kind));
    PutEventData(frameBytes_, e);
  }
  WriteBlock(kFrameBlock, frameBytes_);
}

// The end block, then the file cut to what was written.
void RecordingWriter::Close() {
  if (fd_ < 0) return;
  // After a failure no end block is written, so the file reads as cut off and not as complete.
  if (healthy_) WriteBlock(kEndBlock, {});
  if (map_) munmap(map_, capacity_);
  map_ = nullptr;
  // Drops the unused reserve. The reader refuses bytes after an end block, so leaving the zeros
  // would spoil a finished recording.
  if (ftruncate(fd_, static_cast<off_t>(size_)) != 0 || ::close(fd_) != 0)
    if (healthy_) Log::Error("recording '" + path_ + "': the file did not close whole");
  fd_ = -1;
}

void RecordingWriter::WriteBlock(uint8_t kind, const std::vector<uint8_t>& bytes) {
  block_.clear();
  block_.push_back(kind);
  // The length counts the body alone, while the checksum covers kind, length and body. That makes
  // 1 + 4 + 4 = 9 bytes around a body, the 9 that ReadRecording steps by.
  PutFixed(block_, bytes.size(), 4);
  block_.insert(block_.end(), bytes.begin(), bytes.end());
  PutFixed(block_, Crc32(block_.data(), block_.size()), 4);
  Append(block_.data(), block_.size());
}

void RecordingWriter::Append(const uint8_t* bytes, size_t count) {
  // A block is copied whole or not at all, so size_ stays at the end of a whole block.
  if (!healthy_ || (size_ + count > capacity_ && !Reserve(size_ + count))) return;
  std::memcpy(map_ + size_, bytes, count);
  size_ += count;
}

// Space is taken on disk before it is mapped: a full disk then fails here, logged, instead of
// killing the game when the system writes the pages out.
bool RecordingWriter::Reserve(size_t bytes) {
  constexpr size_t kStep = 1u << 20;
  // Doubles, or rounds up to whole steps of 1 MiB if that is more. The first 8 bytes reserve 1
  // MiB; needing 3.5 MiB with 1 MiB reserved gives 4 MiB, not 2.
  size_t capacity = std::max(capacity_ * 2, (bytes + kStep - 1) / kStep * kStep);
  if (int err = posix_fallocate(fd_, 0, static_cast<off_t>(capacity)); err != 0) {
    // posix_fallocate returns its error and does not set errno, which Fail reads for its message.
    errno = err;
    Fail("no room on disk");
    return false;
  }
  // Growing may move the mapping, so no pointer into it may be kept across an Append. If it fails,
  // map_ and capacity_ still describe the old mapping, which Close unmaps.
  void* map = map_ ? mremap(map_, capacity_, capacity, MREMAP_MAYMOVE)
                   : mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  if (map == MAP_FAILED) {
    Fail("cannot map the file");
    return false;
  }
  map_ = static_cast<uint8_t*>(map);
  capacity_ = capacity;
  return true;
}

void RecordingWriter::Fail(const std::string& what) {
  if (healthy_) Log::Error("recording '" + path_ + "': " + what + " (" + std::strerror(errno) + "); it stops here");
  healthy_ = false;
}

// ---- reading -------------------------------------------------------------------------------

std::optional<Recording> ReadRecording(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Recording> {
    if (error) *error = "recording '" + path + "': " + why;
    return std::nullopt;
  };
  std::optional<std::vector<uint8_t>> read = ReadFileBytes(path);
  if (!read) return fail("cannot be read");
  const std::vector<uint8_t>& bytes = *read;
  if (bytes.size() < sizeof kMagic + 2 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return fail("not a Door Race recording");
  ByteReader start(bytes.data() + sizeof kMagic, 2);
  if (uint64_t format = start.Fixed(2); format < RecordingWriter::kOldestFormat || format > RecordingWriter::kFormat)
    return fail("recording format " + std::to_string(format) + ", this game reads formats " +
                std::to_string(RecordingWriter::kOldestFormat) + " to " + std::to_string(RecordingWriter::kFormat));

  Recording rec;
  rec.cutOff = true;
  bool haveHeader = false, ended = false;
  float step = -1;
  std::vector<std::string> notes;  // for the frame that follows them
  size_t at = sizeof kMagic + 2;
  while (at < bytes.size() && !ended) {
    // A killed run leaves the rest of its reserved space zero.
    if (std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), [](uint8_t b) { return b == 0; }))
      break;
    if (bytes.size() - at < 9) break;  // cut inside a block
    ByteReader head(bytes.data() + at, 5);
    uint8_t kind = head.Byte();
    uint32_t length = static_cast<uint32_t>(head.Fixed(4));
    // Tested before the check for a cut block, or a damaged length would pass for a recording that
    // merely stops early.
    if (length > kMaxBlockBytes)
      return fail("damaged (a block of impossible length at byte " + std::to_string(at) + ")");
    if (bytes.size() - at < 9 + static_cast<size_t>(length)) break;  // cut inside a block
    const uint8_t* body = bytes.data() + at + 5;
    ByteReader tail(body + length, 4);
    // With a block at byte 8 and a length of 12, the body is bytes 13 to 24, the checksum 25 to
    // 28, and the next block starts at 29.
    if (Crc32(bytes.data() + at, 5 + length) != tail.Fixed(4))
      return fail("damaged (checksum mismatch at byte " + std::to_string(at) + ")");
    ByteReader r(body, length);
    // The header must come first and only once: a second one, or another block before it, ends in
    // the error branch below.
    if (kind == kHeaderBlock && !haveHeader) {
      if (!ParseHeader(r, rec.header)) return fail("damaged (unreadable header)");
      haveHeader = true;
    } else if (kind == kNoteBlock && haveHeader) {
      notes.emplace_back(reinterpret_cast<const char*>(body), length);
    } else if (kind == kFrameBlock && haveHeader) {
      const size_t first = rec.frames.size();
      if (!ParseFrames(r, rec.frames, step))
        return fail("damaged (unreadable frame at byte " + std::to_string(at) + ")");
      // A block may hold several frames; the notes belong to its first. A block without frames
      // drops them.
      if (!notes.empty() && first < rec.frames.size()) rec.frames[first].notes = std::move(notes);
      notes.clear();
    } else if (kind == kEndBlock && haveHeader) {
      ended = true;
    } else {
      return fail("damaged (unexpected block at byte " + std::to_string(at) + ")");
    }
    at += 9 + length;
  }
  if (!haveHeader) return fail("damaged (no header)");
  if (ended && at != bytes.size()) return fail("damaged (bytes after the end)");
  rec.cutOff = !ended;
  return rec;
}

}  // namespace platform
