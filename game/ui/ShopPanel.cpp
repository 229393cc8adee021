// The shop's cards, its purchases and its notice.
#include "game/ui/ShopPanel.h"

#include <string>

#include "framework/audio/SoundVibrationManager.h"
#include "framework/lang/LanguageManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerOutfits.h"
#include "game/ui/DiamondView.h"
#include "game/ui/UIMaker.h"
#include "game/ui/UiShake.h"
#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"

using namespace platform;

namespace {
// Shows the outfits on a fixed set of cards and turns presses into purchases or changes of outfit.
// Init finds the cards' parts once, OnData ties outfits to them, and Refresh redraws the count and
// the buttons from the model. OnBtnOutfit tries to buy first and lets the result choose between
// selecting, redrawing and showing the notice.
const Color kUnaffordable = Color::FromBytes(150, 158, 176);
}  // namespace

void ShopPanel::Init() {
  diamondView = AddSubView<DiamondView>("Diamond");
  FindButton("CloseBtn", Action<>(this, &ShopPanel::OnBtnClose));
  goNotice = FindSceneObject("Notice");
  goNotice->SetActive(false);
  for (size_t i = 0; i < kCards; ++i) {
    // The scene counts from 1: card 0 is "Items/Item1", card 8 is "Items/Item9".
    const std::string path = "Items/Item" + std::to_string(i + 1);
    Card& card = cards[i];
    card.root = FindSceneObject(path);
    card.look = Find<Image>(path + "/Look");
    card.name = Find<Text>(path + "/Name");
    card.button = FindButton(path + "/Btn", [this, i] { OnBtnOutfit(i); });
    card.buttonImage = Find<Image>(path + "/Btn");
    card.icon = Find<Image>(path + "/Btn/Icon");
    card.buttonText = Find<Text>(path + "/Btn/Text");
  }
}

void ShopPanel::OnData(const qlFW::PanelArgs&) {
  const auto outfits = PlayerOutfits::All();
  if (outfits.size() > kCards)
    Log::Warning("the shop shows " + std::to_string(kCards) + " of the " + std::to_string(outfits.size()) + " outfits");
  for (size_t i = 0; i < kCards; ++i) {
    Card& card = cards[i];
    // A null outfit marks a spare card; it is hidden here and passed over by Refresh and
    // OnBtnOutfit.
    card.outfit = i < outfits.size() ? outfits[i] : nullptr;
    card.root->SetActive(card.outfit != nullptr);
    if (!card.outfit) continue;
    qlFW::LanguageManager::Instance().SetText(*card.name, card.outfit->Name, true);
    UIMaker::GetUIImage(EUIName::Shop, card.outfit->Model, *card.look, false);
  }
  Refresh();
}

void ShopPanel::Refresh() {
  const int diamonds = LevelModel::Instance().diamond;
  diamondView->SetNum(diamonds);
  // With nothing selected, 0 stands in for the worn Id in the loop below.
  auto worn = PlayerOutfits::Selected();
  for (const Card& card : cards)
    if (card.outfit) ShowCard(card, worn ? worn->Id : 0, diamonds);
}

void ShopPanel::ShowCard(const Card& card, int worn, int diamonds) {
  const OutfitConfigData& outfit = *card.outfit;
  const bool owned = PlayerOutfits::Owns(outfit.Id);
  card.icon->GetSceneObject().SetActive(!owned);
  if (owned) {
    qlFW::LanguageManager::Instance().SetText(*card.buttonText, outfit.Id == worn ? kSelectedKey : kSelectKey, true);
    UIMaker::Instance().GetCommonSprite2(outfit.Id == worn ? "button_green" : "button_blue", *card.buttonImage, false);
    // Takes off the grey that the button may still carry from when the outfit was locked.
    card.buttonImage->SetColor(Color::White());
    return;
  }
  card.buttonText->SetText(std::to_string(outfit.Price));
  UIMaker::Instance().GetCommonSprite2("button_orange", *card.buttonImage, false);
  // A price equal to the diamonds counts as affordable: 100 against 100 stays white, 101 is
  // greyed.
  card.buttonImage->SetColor(outfit.Price <= diamonds ? Color::White() : kUnaffordable);
}

void ShopPanel::OnBtnOutfit(size_t index) {
  const Card& card = cards[index];
  if (!card.outfit) return;
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  switch (PlayerOutfits::Buy(card.outfit->Id)) {
    case PlayerOutfits::BuyResult::NotEnoughDiamonds: {
      RectTransform& rect = *card.buttonImage->Rectangle();
      UiShake::Sideways(rect, 0);
      RoutineScheduler::Current().Start(*this, ShowNotice(), "ShowNotice");
      return;
    }
    case PlayerOutfits::BuyResult::AlreadyOwned: PlayerOutfits::Select(card.outfit->Id); break;
    case PlayerOutfits::BuyResult::Bought:
    case PlayerOutfits::BuyResult::NoSuchOutfit: break;
  }
  // All used cards are redrawn, since a new outfit changes the old one's button too, and the
  // diamond count decides which prices are grey.
  Refresh();
}

Routine ShopPanel::ShowNotice() {
  // Presses 1 s apart start two routines. The first wakes at 1.5 s holding 1 while noticeShown is
  // 2, so it leaves the notice up; the second hides it at 2.5 s.
  const int mine = ++noticeShown;
  Ref<SceneObject> notice = goNotice;
  notice->SetActive(true);
  co_await WaitForSeconds{kNoticeSeconds};
  if (notice && mine == noticeShown) notice->SetActive(false);
}

void ShopPanel::OnBtnClose() {
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  Close();
}
