// The shared tables of component classes and transform kinds that files may name.
#include "platform/assets/ComponentRegistry.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

// Keeps two name-to-entry tables, one for components and one for transforms, each behind its own
// mutex. Registering stores an immutable shared entry, and lookups hand out shared ownership, so
// an entry someone holds stays valid after its name is registered again.
template <class E>
struct Table {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const E>, std::less<>> entries;

  void Put(E entry) {
    // The name is copied out first because the next line moves the entry away.
    std::string name = entry.className;
    auto shared = std::make_shared<const E>(std::move(entry));
    std::lock_guard lock(mutex);
    entries[std::move(name)] = std::move(shared);
  }
  std::shared_ptr<const E> Get(std::string_view name) {
    std::lock_guard lock(mutex);
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : it->second;
  }
};

Table<ComponentRegistry::Entry>& Components() {
  // Built on first use, so registration works even during static initialisation.
  static Table<ComponentRegistry::Entry> table;
  return table;
}

Table<ComponentRegistry::TransformEntry>& Transforms() {
  static Table<ComponentRegistry::TransformEntry> table;
  return table;
}

}  // namespace

void ComponentRegistry::RegisterEntry(Entry entry) { Components().Put(std::move(entry)); }
void ComponentRegistry::RegisterTransformEntry(TransformEntry entry) { Transforms().Put(std::move(entry)); }

std::shared_ptr<const ComponentRegistry::Entry> ComponentRegistry::Find(std::string_view className) {
  return Components().Get(className);
}

std::shared_ptr<const ComponentRegistry::TransformEntry> ComponentRegistry::FindTransform(std::string_view className) {
  return Transforms().Get(className);
}

std::vector<std::string> ComponentRegistry::ClassNames() {
  auto& table = Components();
  // Names are copied under the lock and come out sorted, as the map orders them.
  std::lock_guard lock(table.mutex);
  std::vector<std::string> names;
  for (auto& [name, entry] : table.entries) names.push_back(name);
  return names;
}

}  // namespace platform
