// What loads assets for the resource manager: one asset or several, answered on a later frame,
// or one at once. The typed calls are thin wrappers over the untyped ones a loader implements.
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/res/EResType.h"
#include "platform/delegate/Delegate.h"

namespace qlFW::Res {

// Puts typed loading calls on top of a loader interface that knows assets only as shared void
// pointers. Each Load template passes typeid(T) down to a virtual method and casts the answer back
// to T. The virtual methods exist because templates cannot be overridden.
template <class T>
using LoadCallback = platform::Action<const std::string&, std::shared_ptr<T>>;
template <class T>
using LoadManyCallback = platform::Action<const std::vector<std::string>&, const std::vector<std::shared_ptr<T>>&>;

class ILoader {
 public:
  using UntypedCallback = platform::Action<const std::string&, const std::shared_ptr<void>&>;
  using UntypedManyCallback =
      platform::Action<const std::vector<std::string>&, const std::vector<std::shared_ptr<void>>&>;

  virtual ~ILoader() = default;

  template <class T>
  void Load(const std::string& resName, EResType resType, LoadCallback<T> loadCompletedCallback) {
    // Stays empty when the caller gave no callback, so the implementation can test for that; a
    // wrapper made regardless would look callable and then invoke an empty action.
    UntypedCallback untyped;
    if (loadCompletedCallback)
      untyped = [cb = std::move(loadCompletedCallback)](const std::string& name, const std::shared_ptr<void>& asset) {
        // The cast is unchecked: the loader must answer an object of the type it was asked for.
        // The result shares ownership with the untyped pointer, and a null asset stays null.
        cb(name, std::static_pointer_cast<T>(asset));
      };
    LoadUntyped(typeid(T), resName, resType, std::move(untyped));
  }

  template <class T>
  void Load(const std::vector<std::string>& resNames, EResType resType, LoadManyCallback<T> loadCompletedCallback) {
    UntypedManyCallback untyped;
    if (loadCompletedCallback)
      untyped = [cb = std::move(loadCompletedCallback)](const std::vector<std::string>& names,
                                                        const std::vector<std::shared_ptr<void>>& assets) {
        // A vector of void pointers cannot be cast as a whole, so the elements are converted one
        // by one. Nulls keep their place, so each asset still has the index the loader gave it.
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(assets.size());
        for (auto& asset : assets) typed.push_back(std::static_pointer_cast<T>(asset));
        cb(names, typed);
      };
    LoadManyUntyped(typeid(T), resNames, resType, std::move(untyped));
  }

  template <class T>
  std::shared_ptr<T> Load(const std::string& resName, EResType resType) {
    return std::static_pointer_cast<T>(LoadNowUntyped(typeid(T), resName, resType));
  }

  // Implementations must honour `type`, since the typed wrappers cast the result without checking
  // it.
  virtual void LoadUntyped(std::type_index type, const std::string& resName, EResType resType,
                           UntypedCallback loadCompletedCallback) = 0;
  virtual void LoadManyUntyped(std::type_index type, const std::vector<std::string>& resNames, EResType resType,
                               UntypedManyCallback loadCompletedCallback) = 0;
  virtual std::shared_ptr<void> LoadNowUntyped(std::type_index type, const std::string& resName, EResType resType) = 0;
};

}  // namespace qlFW::Res
