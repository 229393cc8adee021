// Which component classes template and scene files may name: class name -> factory (adds the
// component to an object) and field reader. Each room registers its components next to their
// definitions, in its Install<Room>Room(). Transform kinds (the plain Transform, the UI's
// RectTransform) register separately, because the transform is made with its object.
//
//   ComponentRegistry::Register<Spinner>("Spinner", [](Spinner& s, const FieldReader& f) {
//     f.Read("speed", s.speed);
//   });
//   ComponentRegistry::Register<Marker>("Marker");  // no fields, or C::ReadFields(const FieldReader&)
//
// Registering a name again replaces the entry; registries are shared by every engine.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/FieldReader.h"
#include "platform/core/SceneObject.h"

namespace platform {

class ComponentRegistry {
 public:
  using Factory = std::function<Component*(SceneObject& object)>;
  using Reader = std::function<void(Component& component, const FieldReader& fields)>;
  using TransformCreator = std::function<SceneObject*(std::string name, Transform* parent)>;
  using TransformReader = std::function<void(Transform& transform, const FieldReader& fields)>;

  struct Entry {
    std::string className;
    Factory factory;
    Reader reader;  // may be empty: the component has no fields
  };
  struct TransformEntry {
    std::string className;
    TransformCreator create;
    TransformReader reader;  // fields beyond position, rotation and scale; may be empty
  };

  template <class C>
  static void Register(std::string className, std::function<void(C&, const FieldReader&)> read);
  template <class C>
  static void Register(std::string className);
  template <class TT>
  static void RegisterTransform(std::string className, std::function<void(TT&, const FieldReader&)> read = {});

  static void RegisterEntry(Entry entry);
  static void RegisterTransformEntry(TransformEntry entry);
  // Empty when the name is not registered.
  static std::shared_ptr<const Entry> Find(std::string_view className);
  static std::shared_ptr<const TransformEntry> FindTransform(std::string_view className);
  static std::vector<std::string> ClassNames();
};

// ---- templates -----------------------------------------------------------------------------

template <class C>
void ComponentRegistry::Register(std::string className, std::function<void(C&, const FieldReader&)> read) {
  static_assert(std::is_base_of_v<Component, C>);
  Reader reader;
  if (read) reader = [read = std::move(read)](Component& c, const FieldReader& f) { read(static_cast<C&>(c), f); };
  RegisterEntry(
      {std::move(className), [](SceneObject& o) -> Component* { return o.AddComponent<C>(); }, std::move(reader)});
}

template <class C>
void ComponentRegistry::Register(std::string className) {
  if constexpr (requires(C & c, const FieldReader& f) { c.ReadFields(f); })
    Register<C>(std::move(className),
                std::function<void(C&, const FieldReader&)>([](C& c, const FieldReader& f) { c.ReadFields(f); }));
  else
    Register<C>(std::move(className), std::function<void(C&, const FieldReader&)>());
}

template <class TT>
void ComponentRegistry::RegisterTransform(std::string className, std::function<void(TT&, const FieldReader&)> read) {
  static_assert(std::is_base_of_v<Transform, TT>);
  TransformReader reader;
  if (read) reader = [read = std::move(read)](Transform& t, const FieldReader& f) { read(static_cast<TT&>(t), f); };
  RegisterTransformEntry(
      {std::move(className),
       [](std::string name, Transform* parent) { return SceneObject::CreateWith<TT>(std::move(name), parent); },
       std::move(reader)});
}

}  // namespace platform
