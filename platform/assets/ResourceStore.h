// The resource store: assets by path without extension ("UI/Level/LevelPanel", "Audio/UIButton")
// under the data folder's Resources/, decoded by the decoder registered for the asked type and the
// file's extension, cached and shared. Loads answer at once (Load) or on a later frame (LoadAsync).
//
// A missing file, or a path whose file belongs to another type, answers empty without a word; a
// damaged file answers empty and logs an error naming the file and what is wrong. Decoders run on
// worker threads: they get the file's bytes and its path on disk, and must not touch the scene graph.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

// What an asynchronous load hands back: poll IsDone() (a routine can wait on it) or give a callback.
class AssetRequestBase {
 public:
  const std::string& Path() const { return path_; }
  bool IsDone() const { return done_; }
  // The asset as the store holds it; typed callers use AssetRequest<T>::Asset().
  const std::shared_ptr<void>& UntypedAsset() const { return asset_; }

 protected:
  friend class ResourceStore;
  friend class AssetRequestAccess;
  std::string path_;
  bool done_ = false;
  std::shared_ptr<void> asset_;
  std::function<void(const std::shared_ptr<void>&)> callback_;
};

template <class T>
class AssetRequest : public AssetRequestBase {
 public:
  // Empty until done, and empty when nothing of type T is at the path.
  std::shared_ptr<T> Asset() const { return std::static_pointer_cast<T>(asset_); }
};

class ResourceStore : public EngineService {
 public:
  using Bytes = std::vector<uint8_t>;
  template <class T>
  using Decoder = std::function<std::shared_ptr<T>(const Bytes& bytes, const std::string& filePath)>;
  using ErasedDecoder = std::function<std::shared_ptr<void>(const Bytes& bytes, const std::string& filePath)>;

  explicit ResourceStore(Engine& engine);
  ~ResourceStore() override;

  // The running engine's store (main thread).
  static ResourceStore& Current();

  // Decoders are shared by every engine; registering a type and extension again replaces the
  // decoder. Extensions are written with their dot (".png", ".atlas.json"); a type with several
  // extensions takes the first one that has a file, in registration order.
  template <class T>
  static void RegisterDecoder(std::string extension, Decoder<T> decoder) {
    RegisterErased(
        typeid(T), std::move(extension),
        [decoder = std::move(decoder)](const Bytes& bytes, const std::string& file) -> std::shared_ptr<void> {
          return decoder(bytes, file);
        });
  }

  // The folder asset paths are read from: the data folder's Resources/ unless set.
  std::string Root() const;
  void SetRoot(std::string folder);

  // Reads and decodes now, on the calling thread, unless the asset is cached; on the main thread,
  // a worker's read of the same asset under way is waited for and shared instead.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadUntyped(typeid(T), path));
  }

  // Reads and decodes on a worker; the request completes (and the callback runs) on the main
  // thread at the start of a later frame, never inside this call, even for a cached asset.
  // Several requests for the same asset in flight share one read.
  template <class T>
  std::shared_ptr<AssetRequest<T>> LoadAsync(const std::string& path,
                                             std::function<void(std::shared_ptr<T>)> callback = {}) {
    auto request = std::make_shared<AssetRequest<T>>();
    if (callback)
      request->callback_ = [cb = std::move(callback)](const std::shared_ptr<void>& a) {
        cb(std::static_pointer_cast<T>(a));
      };
    StartAsync(typeid(T), path, request);
    return request;
  }

  // Starts reading and decoding on a worker into the cache, answering nobody: a later Load takes
  // the asset (waiting for the read if it is still under way). Nothing is handed back to the main
  // thread, so a recorded run's frames take the same hand-backs as its replay, which reads it later.
  template <class T>
  void Prefetch(const std::string& path) {
    PrefetchUntyped(typeid(T), path);
  }

  // The same for callers that carry the asset type as a value (type-erased loaders).
  std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& path);
  std::shared_ptr<AssetRequestBase> LoadAsyncUntyped(std::type_index type, const std::string& path) {
    auto request = std::make_shared<AssetRequestBase>();
    StartAsync(type, path, request);
    return request;
  }

  // The file the store would decode for type T at `path` (empty when there is none).
  template <class T>
  std::string FileFor(const std::string& path) const {
    return FileOf(typeid(T), path);
  }

  // Drops cached assets nobody else holds any more.
  void UnloadUnused();
  size_t CachedCount() const;

 private:
  struct State;

  static void RegisterErased(std::type_index type, std::string extension, ErasedDecoder decoder);
  std::string FileOf(std::type_index type, const std::string& path) const;
  void StartAsync(std::type_index type, const std::string& path, std::shared_ptr<AssetRequestBase> request);
  void PrefetchUntyped(std::type_index type, const std::string& path);

  std::shared_ptr<State> state_;
};

}  // namespace platform
