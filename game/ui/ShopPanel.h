// The shop of the player's looks, opened from the start panel over it: the diamonds, and a card
// per outfit with its picture and name. A locked outfit's button shows its price; one the
// diamonds do not reach is greyed, and a press on it shakes it and says that the diamonds do not
// reach, for a moment. A press on an affordable price buys the outfit and puts it on; an owned
// one's button puts it on, the worn one's says so. The outfits' names are keys of the text table. The runner behind the
// shop changes at once; the close button goes back to the start panel.
#pragma once
#include <array>
#include <memory>

#include "framework/ui/PanelBase.h"
#include "game/config/OutfitConfigData.h"
#include "platform/routine/Routine.h"

class DiamondView;

class ShopPanel : public qlFW::PanelBase {
 public:
  static constexpr size_t kCards = 9;
  static constexpr float kNoticeSeconds = 1.5f;
  // Keys of the text table.
  static constexpr const char* kSelectKey = "shop.select";
  static constexpr const char* kSelectedKey = "shop.selected";

  void OnData(const qlFW::PanelArgs& args) override;
  // A card's button: buys a locked outfit, puts on an owned one.
  void OnBtnOutfit(size_t card);
  void OnBtnClose();

 protected:
  void Init() override;

 private:
  struct Card {
    platform::Ref<platform::SceneObject> root;
    platform::Ref<platform::Image> look;
    platform::Ref<platform::Text> name;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> buttonImage;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> buttonText;
    std::shared_ptr<const OutfitConfigData> outfit;
  };
  void Refresh();
  void ShowCard(const Card& card, int worn, int diamonds);
  platform::Routine ShowNotice();

  platform::Ref<DiamondView> diamondView;
  platform::Ref<platform::SceneObject> goNotice;
  std::array<Card, kCards> cards;
  int noticeShown = 0;  // counts the notices, so that only the newest one hides the line
};
