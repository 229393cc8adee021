// The runner's look: the worn outfit (PlayerOutfits) dresses the player's own body part by part,
// each part taking the mesh that the outfit's model (Roles/Outfits/<Model>, the player's body in
// other colours and pieces) has at the same place. The skeleton, the tools, the animations and
// the markers stay the runner's. It dresses on its first frame and again whenever the worn outfit
// changes, so the runner at the start line shows the shop's choice at once.
#pragma once
#include <string>

#include "framework/core/EventSubscriptions.h"
#include "platform/core/Component.h"

class PlayerOutfit : public platform::Component {
 public:
  // The model of the outfit the runner wears; empty before the first dressing.
  const std::string& Worn() const { return worn; }

 protected:
  void OnFirstFrame() override;

 private:
  void Dress();

  std::string worn;
  qlFW::EventSubscriptions subscriptions;
};
