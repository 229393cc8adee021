// The resource store: finding an asset's file, decoding it on the calling thread or on a worker,
// the cache, and the hand-back of asynchronous answers to the main thread.
#include "platform/assets/ResourceStore.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/FileBytes.h"
#include "platform/core/LoadFailures.h"
#include "platform/core/Log.h"
#include "platform/storage/Paths.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Turns an asset path and a type into one shared decoded object. FindFile tries the type's
// registered extensions in order, Decode reads the bytes and runs the decoder, and Keep caches the
// result. LoadUntyped does this on the calling thread; StartAsync sends the finding and decoding
// to a worker and posts the result back, where it is cached and the waiting requests are
// completed. The decoder table is shared by all stores, while root, cache and waiting requests
// belong to each store's State.
struct DecoderEntry {
  std::string extension;
  ResourceStore::ErasedDecoder decoder;
};

struct DecoderTable {
  std::mutex mutex;
  std::map<std::type_index, std::vector<DecoderEntry>> byType;
};

// Built on first use, so decoders can be registered while other static objects are still being
// initialised.
DecoderTable& Decoders() {
  static DecoderTable table;
  return table;
}

// Returns a copy, so file checks and decoding run without the table's lock, and a decoder may be
// replaced meanwhile.
std::vector<DecoderEntry> DecodersOf(std::type_index type) {
  DecoderTable& table = Decoders();
  std::lock_guard lock(table.mutex);
  auto it = table.byType.find(type);
  return it == table.byType.end() ? std::vector<DecoderEntry>{} : it->second;
}

using CacheKey = std::pair<std::type_index, std::string>;

}  // namespace

struct ResourceStore::State {
  std::mutex mutex;  // guards root and cache; decoding happens outside it
  std::string root;
  std::map<CacheKey, std::shared_ptr<void>> cache;
  // Main thread only: requests waiting for a worker's answer, per asset.
  std::map<CacheKey, std::vector<std::shared_ptr<AssetRequestBase>>> inFlight;
  // The workers' reads under way, per asset (under the mutex).
  std::map<CacheKey, TaskHandle> reading;

  std::shared_ptr<void> Cached(const CacheKey& key) {
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : it->second;
  }
  TaskHandle Reading(const CacheKey& key) {
    std::lock_guard lock(mutex);
    auto it = reading.find(key);
    return it == reading.end() ? TaskHandle() : it->second;
  }
  // Keeps the first decoded copy when two loads raced, so every holder shares one asset.
  std::shared_ptr<void> Keep(const CacheKey& key, std::shared_ptr<void> asset) {
    if (!asset) return asset;
    std::lock_guard lock(mutex);
    return cache.emplace(key, std::move(asset)).first->second;
  }
};

namespace {

std::shared_ptr<void> Decode(const std::string& file, const ResourceStore::ErasedDecoder& decoder) {
  std::optional<ResourceStore::Bytes> bytes = ReadFileBytes(file);
  if (!bytes) {
    Log::Error("ResourceStore: couldn't read '" + file + "'");
    LoadFailures::Report("couldn't read '" + file + "'");
    return nullptr;
  }
  try {
    return decoder(*bytes, file);
  } catch (const std::exception& e) {
    Log::Error("ResourceStore: '" + file + "' couldn't be decoded: " + e.what());
    LoadFailures::Report("'" + file + "' couldn't be decoded: " + e.what());
  }
  return nullptr;
}

struct Found {
  std::string file;
  ResourceStore::ErasedDecoder decoder;
};

// The first extension registered for the type that has a file at the path.
Found FindFile(const std::string& root, std::type_index type, const std::string& path) {
  if (path.empty()) return {};
  fs::path base = fs::path(root) / path;
  for (DecoderEntry& entry : DecodersOf(type)) {
    fs::path file = base;
    // Appends rather than replaces: UI/Icon with .atlas.json becomes UI/Icon.atlas.json, and dots
    // in the asset name survive.
    file += entry.extension;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return {file.string(), std::move(entry.decoder)};
  }
  return {};
}

std::shared_ptr<void> FindAndDecode(const std::string& root, std::type_index type, const std::string& path) {
  Found found = FindFile(root, type, path);
  // An empty decoder means no registered extension had a file, which gives null without a log
  // entry.
  return found.decoder ? Decode(found.file, found.decoder) : nullptr;
}

}  // namespace

// Lets the hidden helpers above fill a request; the request's fields stay closed to callers.
class AssetRequestAccess {
 public:
  static void Complete(AssetRequestBase& request, const std::shared_ptr<void>& asset);
};

ResourceStore::ResourceStore(Engine&) : state_(std::make_shared<State>()) {}
ResourceStore::~ResourceStore() = default;

ResourceStore& ResourceStore::Current() { return Engine::Current().Service<ResourceStore>(); }

void ResourceStore::RegisterErased(std::type_index type, std::string extension, ErasedDecoder decoder) {
  DecoderTable& table = Decoders();
  std::lock_guard lock(table.mutex);
  std::vector<DecoderEntry>& list = table.byType[type];
  for (DecoderEntry& entry : list)
    if (entry.extension == extension) {
      // Replacing in place keeps the extension's position, and so its rank in FindFile.
      entry.decoder = std::move(decoder);
      return;
    }
  list.push_back({std::move(extension), std::move(decoder)});
}

std::string ResourceStore::Root() const {
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->root.empty()) return state_->root;
  }
  return (fs::path(Paths::DataFolder()) / "Resources").string();
}

void ResourceStore::SetRoot(std::string folder) {
  std::lock_guard lock(state_->mutex);
  state_->root = std::move(folder);
}

std::string ResourceStore::FileOf(std::type_index type, const std::string& path) const {
  return FindFile(Root(), type, path).file;
}

std::shared_ptr<void> ResourceStore::LoadUntyped(std::type_index type, const std::string& path) {
  CacheKey key{type, path};
  if (auto cached = state_->Cached(key)) return cached;
  // The main thread waits for a worker already reading it rather than reading it twice (a worker
  // must not: the read it would wait for may be queued behind it).
  if (TaskHandle read = state_->Reading(key); read.Valid() && Task::IsMainThread()) {
    read.Wait();
    if (auto cached = state_->Cached(key)) return cached;
  }
  return state_->Keep(key, FindAndDecode(Root(), type, path));
}

void ResourceStore::StartAsync(std::type_index type, const std::string& path,
                               std::shared_ptr<AssetRequestBase> request) {
  request->path_ = path;
  MainThreadQueue::Poster post = MainThreadQueue::CurrentPoster();
  CacheKey key{type, path};
  if (auto cached = state_->Cached(key)) {
    post([request, cached] { AssetRequestAccess::Complete(*request, cached); });
    return;
  }
  auto& waiting = state_->inFlight[key];
  waiting.push_back(std::move(request));
  if (waiting.size() > 1) return;  // the read already under way answers this one too

  std::weak_ptr<State> weak = state_;
  auto answer = [weak, key](std::shared_ptr<void> asset) {
    std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    asset = state->Keep(key, std::move(asset));
    {
      std::lock_guard lock(state->mutex);
      state->reading.erase(key);
    }
    auto node = state->inFlight.extract(key);
    if (node.empty()) return;
    for (auto& r : node.mapped()) AssetRequestAccess::Complete(*r, asset);
  };
  TaskHandle read = Task::Run([root = Root(), type, path, post, answer, weak, key] {
    std::shared_ptr<void> asset = FindAndDecode(root, type, path);
    // Cached at once: a load on the main thread before the answer arrives takes this copy.
    if (std::shared_ptr<State> state = weak.lock()) asset = state->Keep(key, std::move(asset));
    post([answer, asset] { answer(asset); });
  });
  std::lock_guard lock(state_->mutex);
  state_->reading[key] = std::move(read);
}

void ResourceStore::PrefetchUntyped(std::type_index type, const std::string& path) {
  CacheKey key{type, path};
  if (state_->Cached(key)) return;
  const std::string root = Root();
  std::weak_ptr<State> weak = state_;
  std::lock_guard lock(state_->mutex);
  if (state_->reading.contains(key)) return;
  // The read is listed before it can end: its end takes the lock held here.
  state_->reading[key] = Task::Run([root, type, path, weak, key] {
    std::shared_ptr<void> asset = FindAndDecode(root, type, path);
    std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    state->Keep(key, std::move(asset));
    std::lock_guard done(state->mutex);
    state->reading.erase(key);
  });
}

void AssetRequestAccess::Complete(AssetRequestBase& request, const std::shared_ptr<void>& asset) {
  // The fields are set first, so the callback sees a finished request. Moving the callback out
  // lets its captures go when this returns, even if it captured the request itself.
  request.asset_ = asset;
  request.done_ = true;
  if (auto callback = std::move(request.callback_))
    Log::Guarded("asset callback for '" + request.path_ + "'", [&] { callback(asset); });
}

void ResourceStore::UnloadUnused() {
  std::lock_guard lock(state_->mutex);
  // A count of 1 means only the cache holds the asset; a finished request that is still held
  // counts as a user. The lock keeps Cached from handing out a copy between test and erase.
  std::erase_if(state_->cache, [](auto& entry) { return entry.second.use_count() == 1; });
}

size_t ResourceStore::CachedCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->cache.size();
}

}  // namespace platform
