// A picture in RGBA8 pixels, row 0 at the bottom. Lives in memory (so it works headless); the GL
// backend uploads it when first drawn and again after its pixels change.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // `rgba` holds width * height * 4 bytes, bottom row first; anything else answers empty.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
  // A picture whose size is known now and whose pixels `decode` makes the first time they are
  // asked for (never, where nothing draws: a headless run). A decode that fails or answers the
  // wrong size leaves the picture transparent.
  static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::vector<uint8_t>()> decode);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const;
  // Replaces the pixels (same size rules as FromPixels); answers false and keeps the old ones otherwise.
  bool SetPixels(int width, int height, std::vector<uint8_t> rgba);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode mode) { filter_ = mode; ++revision_; }
  WrapMode Wrap() const { return wrap_; }
  void SetWrap(WrapMode mode) { wrap_ = mode; ++revision_; }

  // Bumped by every change, so a backend knows its uploaded copy is stale.
  uint64_t Revision() const { return revision_; }
  // Identifies the texture to the backends' caches (never reused within a run).
  uint64_t Id() const { return id_; }

 private:
  Texture() = default;

  int width_ = 0, height_ = 0;
  mutable std::vector<uint8_t> pixels_;
  mutable std::function<std::vector<uint8_t>()> decode_;
  mutable std::once_flag decodeOnce_;
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  uint64_t revision_ = 1;
  uint64_t id_ = 0;
};

}  // namespace platform
