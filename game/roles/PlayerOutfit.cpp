// Dressing the runner from an outfit's model.
#include "game/roles/PlayerOutfit.h"

#include "game/model/EventDefine.h"
#include "game/model/PlayerOutfits.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"

using platform::Action;
using platform::SceneObject;
using platform::Transform;

namespace {

// "TT/TT Pelvis/TT Spine" for a part below `root`.
std::string PathBelow(const Transform& root, const Transform& part) {
  std::string path;
  for (const Transform* at = &part; at && at != &root; at = at->Parent())
    path = at->GetSceneObject().Name() + (path.empty() ? "" : "/" + path);
  return path;
}

}  // namespace

void PlayerOutfit::OnFirstFrame() {
  Dress();
  subscriptions.On(EventDefine::PlayerOutfitChangeEvent, Action<>(this, &PlayerOutfit::Dress));
}

void PlayerOutfit::Dress() {
  auto outfit = PlayerOutfits::Selected();
  if (!outfit || outfit->Model == worn) return;
  auto blueprint = platform::ResourceStore::Current().Load<platform::Template>(outfit->ModelPath());
  if (!blueprint) {
    platform::Log::Error("the outfit " + std::to_string(outfit->Id) + " has no model " + outfit->ModelPath());
    return;
  }
  // The model is built under a switched-off holder, so none of its components wakes up, and it
  // goes at the end of the frame.
  SceneObject* holder = SceneObject::Create("OutfitFitting");
  holder->SetActive(false);
  if (SceneObject* look = blueprint->Instantiate(&holder->GetTransform())) {
    for (platform::MeshFilter* part : look->GetComponentsInChildren<platform::MeshFilter>(true)) {
      Transform* mine = GetTransform().Find(PathBelow(look->GetTransform(), part->GetTransform()));
      if (auto* filter = mine ? mine->GetSceneObject().GetComponent<platform::MeshFilter>() : nullptr)
        filter->SetMesh(part->GetMesh());
    }
    worn = outfit->Model;
  }
  holder->Destroy();
}
