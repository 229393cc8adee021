// The file a recorded run is kept in: a header with what the run started from (game version,
// seed, screen size, hashes of the data tables, the starting preferences) and then, frame by
// frame, the wall time the frame ran with, the pointer and touch input it read and how many
// results of worker threads it took in.
//
// Layout: "DRREC" 0, a format number, the header block, then blocks of frames, each block
// (kind, length, bytes, CRC-32); a frame's notes (Input::PushNote) come in blocks of their own
// just before it (format 2; a file of format 1 has none). The file is mapped into memory with its space reserved ahead,
// so a frame's block is in the system's hands the moment it is copied in, with no call per frame: a run killed at any
// moment leaves every frame before its last (and zeros in the reserve). A closed recording ends with an end block. A
// block whose CRC does not match, an unknown block or a header from another format is damage:
// the whole file is refused. A file that stops inside a block, or without the end block, was
// cut off: its whole blocks replay.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

struct RecordingHeader {
  std::string gameVersion;
  uint64_t seed = 0;
  int screenWidth = 0, screenHeight = 0;
  std::vector<std::pair<std::string, std::string>> tableHashes;  // file name -> digest
  std::string startingPrefs;  // the preference file's text; empty when there was none
  std::string runFlags;       // what the runner did beside the input (its own words)
};

struct RecordedFrame {
  float step = 0;
  std::vector<Input::Event> events;
  uint32_t handBacks = 0;          // posts of worker threads the frame ran (MainThreadQueue)
  std::vector<std::string> notes;  // what the runner changed before the frame (Input::PushNote)
};

struct Recording {
  RecordingHeader header;
  std::vector<RecordedFrame> frames;
  bool cutOff = false;  // ended without its end block (the run was killed)
};

class RecordingWriter {
 public:
  static constexpr uint16_t kFormat = 2;
  // The oldest format still read.
  static constexpr uint16_t kOldestFormat = 1;

  RecordingWriter() = default;
  ~RecordingWriter();
  RecordingWriter(const RecordingWriter&) = delete;
  RecordingWriter& operator=(const RecordingWriter&) = delete;

  // Creates (or replaces) the file and writes the header; false with the reason in `error`.
  bool Open(const std::string& path, const RecordingHeader& header, std::string* error);
  // Puts the frame on disk before answering.
  void Add(const RecordedFrame& frame);
  // Writes the end block and closes the file.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // False once a write failed (a full disk, say); the failure is logged once.
  bool Healthy() const { return healthy_; }

 private:
  void WriteBlock(uint8_t kind, const std::vector<uint8_t>& bytes);
  void Append(const uint8_t* bytes, size_t count);
  bool Reserve(size_t bytes);
  void Fail(const std::string& what);

  int fd_ = -1;
  uint8_t* map_ = nullptr;
  size_t size_ = 0, capacity_ = 0;
  std::string path_;
  float lastStep_ = -1;
  bool healthy_ = true;
  std::vector<uint8_t> frameBytes_, block_;
};

// Reads a whole recording; empty with the reason in `error` when the file is missing, foreign or
// damaged.
std::optional<Recording> ReadRecording(const std::string& path, std::string* error);

}  // namespace platform
