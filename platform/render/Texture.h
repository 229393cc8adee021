// A picture, row 0 at the bottom, in one of the pixel formats (RGBA8 unless made otherwise). Lives
// in memory (so it works headless); the GL backend uploads it when first drawn and again after its
// pixels change. A picture made from a file, or from pixels kept elsewhere, can make its pixels
// again, so it need not keep them in memory once the GL copy exists.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/render/PixelFormat.h"
#include "platform/tasks/Task.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // `rgba` holds width * height * 4 bytes, bottom row first; anything else answers empty.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
  // `pixels` holds ByteSize(format, width, height) bytes; anything else answers empty.
  static std::shared_ptr<Texture> FromData(PixelFormat format, int width, int height, std::vector<uint8_t> pixels);
  // A picture whose size is known now and whose pixels `decode` makes when they are asked for
  // (never, where nothing draws: a headless run), and again after ReleasePixels. A decode that
  // fails or answers the wrong size leaves the picture transparent. `decode` may run on a worker.
  static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::vector<uint8_t>()> decode,
                                           PixelFormat format = PixelFormat::Rgba8);

  // With deferral on, pictures from files leave their pixels to their first use: a run that draws
  // nothing (headless) never spends the time or the memory. Off, they are made at once on a worker.
  static void SetDeferFilePixels(bool defer);
  static bool DeferFilePixels();

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  // The pixels in Format(). Waits for a decode under way, or decodes on the calling thread. The
  // reference holds until the pixels are released or replaced.
  const std::vector<uint8_t>& Pixels() const;
  // Starts making the pixels on a worker now, so that they are likely there when first drawn.
  void DecodeAhead() const;
  // Drops the pixels from memory when they can be made again (the GL copy holds them meanwhile).
  void ReleasePixels() const;
  // Replaces the pixels (same size rules as FromPixels); answers false and keeps the old ones otherwise.
  // Pixels set here are kept: there is nothing to make them again from.
  bool SetPixels(int width, int height, std::vector<uint8_t> rgba);
  // For a deferred picture whose source changed (and may have grown): the pixels held are dropped
  // and made again, at the new size, when next asked for.
  void SourceChanged(int width, int height);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode mode) {
    filter_ = mode;
    ++revision_;
  }
  WrapMode Wrap() const { return wrap_; }
  void SetWrap(WrapMode mode) {
    wrap_ = mode;
    ++revision_;
  }

  // Bumped by every change, so a backend knows its uploaded copy is stale; the pixels' own
  // revision only by new pixels.
  uint64_t Revision() const { return revision_; }
  uint64_t PixelsRevision() const { return pixelsRevision_; }
  // Identifies the texture to the backends' caches (never reused within a run).
  uint64_t Id() const { return id_; }

 private:
  Texture() = default;

  // The pixels of a made picture at the right size, or a blank picture when making failed.
  std::vector<uint8_t> Checked(std::vector<uint8_t> pixels) const;

  int width_ = 0, height_ = 0;
  PixelFormat format_ = PixelFormat::Rgba8;
  mutable std::mutex mutex_;  // guards the pixels and the decode ahead
  mutable std::vector<uint8_t> pixels_;
  mutable bool havePixels_ = true;
  std::function<std::vector<uint8_t>()> decode_;
  mutable TaskHandle ahead_;
  mutable std::shared_ptr<std::vector<uint8_t>> aheadPixels_;
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  uint64_t revision_ = 1, pixelsRevision_ = 1;
  uint64_t id_ = 0;
};

}  // namespace platform
