// The scene tree and the inspector of the selected object: its transform and each component with
// the fields its registered reader names, at their current values.
#include <cxxabi.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldProbe.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/debugview/EnginePages.h"

namespace platform {
namespace {

// Draws the loaded scenes as a tree and, below it, an inspector for the selected object. A click
// in DrawNode writes the caller's Ref, so the selection outlives the frame, and DrawScenePage
// reads it again once the tree is done. ClassName ties components to the registry: the name it
// makes from the runtime type is the key by which DrawComponent finds the reader.
const ImVec4 kInactive(0.55f, 0.55f, 0.55f, 1);
const ImVec4 kComponents(0.55f, 0.75f, 0.95f, 1);

// The class name without namespaces, as the registry and the files name it.
std::string ClassName(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, so std::free must release it.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  size_t colon = name.rfind("::");
  // "a::b::Foo" becomes "Foo"; a name without "::" stays whole.
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string ComponentList(const SceneObject& o) {
  std::string list;
  for (size_t i = 0; i < o.ComponentCount(); ++i) {
    const Component* c = o.ComponentAt(i);
    // The transform is left out because the inspector gives it a table of its own.
    if (!c || c == &o.GetTransform()) continue;
    list += (list.empty() ? "" : ", ") + ClassName(*c);
  }
  return list;
}

void DrawNode(SceneObject& o, Ref<SceneObject>& selected) {
  // Every node has the label "node", so the object's address is what keeps their ImGui ids apart,
  // even for objects of the same name.
  ImGui::PushID(&o);
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (o.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected.Get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
  bool active = o.ActiveInHierarchy();
  if (!active) ImGui::PushStyleColor(ImGuiCol_Text, kInactive);
  bool openNode = ImGui::TreeNodeEx("node", flags, "%s %s", o.ActiveSelf() ? "[x]" : "[ ]", o.Name().c_str());
  // Popped before the component list and the children, which choose their own colours.
  if (!active) ImGui::PopStyleColor();
  // A click that opens or closes the node leaves the selection alone.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected = &o;
  // This has to come before the children, or SameLine would put the list beside the last of them.
  if (std::string list = ComponentList(o); !list.empty()) {
    ImGui::SameLine();
    ImGui::TextColored(kComponents, "%s", list.c_str());
  }
  if (openNode) {
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (SceneObject* child = o.Child(i)) DrawNode(*child, selected);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void Row(const char* name, const std::string& value) {
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  ImGui::TextUnformatted(name);
  ImGui::TableSetColumnIndex(1);
  ImGui::TextUnformatted(value.c_str());
}

void DrawComponent(Component& c) {
  std::string name = ClassName(c);
  ImGui::PushID(&c);
  bool openNode = ImGui::TreeNodeEx("component", ImGuiTreeNodeFlags_DefaultOpen, "%s%s", name.c_str(),
                                    c.Enabled() ? "" : "  (disabled)");
  if (openNode) {
    std::shared_ptr<const ComponentRegistry::Entry> entry = ComponentRegistry::Find(name);
    FieldProbe probe;
    // The reader runs against a probe, which collects the names and values of the fields the
    // reader asks for.
    if (entry && entry->reader) entry->reader(c, FieldReader(probe));
    // Components without an entry end up here too; the text tells the two cases apart.
    if (probe.Fields().empty()) {
      ImGui::TextDisabled(entry ? "no fields" : "not in the component registry");
    } else if (ImGui::BeginTable("fields", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
      for (const FieldProbe::Field& f : probe.Fields()) Row(f.name.c_str(), f.value);
      ImGui::EndTable();
    }
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void DrawInspector(SceneObject& o) {
  ImGui::Text("%s", o.Name().c_str());
  // "inactive above" means that the object's own flag is on but the object is not active in the
  // hierarchy.
  ImGui::TextDisabled("tag '%s', %s", o.Tag().c_str(),
                      o.ActiveInHierarchy() ? "active"
                      : o.ActiveSelf()      ? "inactive above"
                                            : "inactive");
  const Transform& t = o.GetTransform();
  if (ImGui::BeginTable("transform", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
    Row("local position", FieldText(t.LocalPosition()));
    Row("local rotation", FieldText(t.LocalEulerAngles()) + " deg");
    Row("local scale", FieldText(t.LocalScale()));
    Row("world position", FieldText(t.Position()));
    ImGui::EndTable();
  }
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (Component* c = o.ComponentAt(i); c && c != &o.GetTransform()) DrawComponent(*c);
}

}  // namespace

void DrawScenePage(Engine& engine, Ref<SceneObject>& selected) {
  // With a selection the tree leaves 45% of the height free: of 400 pixels the child gets -180,
  // which ImGui takes as that distance from the bottom. Without one, 0 lets it fill the page.
  float inspectorHeight = selected ? ImGui::GetContentRegionAvail().y * 0.45f : 0;
  ImGui::BeginChild("tree", ImVec2(0, -inspectorHeight), true);
  for (Scene* scene : engine.Scenes().LoadedScenes()) {
    ImGui::PushID(scene);
    if (ImGui::TreeNodeEx("scene", ImGuiTreeNodeFlags_DefaultOpen, "scene %s", scene->Name().c_str())) {
      for (SceneObject* root : scene->RootObjects()) DrawNode(*root, selected);
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
  ImGui::EndChild();
  // Read after the tree, so a click in this frame already shows its object.
  if (SceneObject* o = selected.Get()) {
    ImGui::BeginChild("inspector", ImVec2(0, 0), true);
    DrawInspector(*o);
    ImGui::EndChild();
  }
}

}  // namespace platform
