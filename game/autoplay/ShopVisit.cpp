// The shop visit's looks and taps.
#include "game/autoplay/ShopVisit.h"

#include <algorithm>
#include <string>

namespace {

// A locked card's button shows its price and nothing else.
std::optional<int> Price(const std::string& label) {
  // The empty test has to come first: all_of holds for an empty range, and std::stoi throws on an
  // empty string. "SELECT" fails at its first letter, so an owned card yields no price.
  if (label.empty() || !std::all_of(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(label);
}

}  // namespace

// The open shop is handled before over_ is looked at, so a shop still showing after the closing
// tap keeps the finger and is tapped again. A counter that shows no number yet gives the frame
// back without ending the visit.
bool ShopVisit::Frame(const ScreenReader& screen, Finger& finger) {
  if (screen.ShopShown()) return InShop(screen, finger);
  if (over_ || !screen.SkinsButtonReady()) return false;
  std::optional<int> diamonds = screen.DiamondsShown(EUIName::Start);
  if (!diamonds) return false;
  // With a cheapest locked price of 300 on record, 299 diamonds end the visit and 300 open the
  // shop; with nothing locked, no amount does. Before the first look, one diamond is enough.
  const bool worthALook = seen_ ? cheapestLocked_ && *cheapestLocked_ <= *diamonds : *diamonds > 0;
  if (!worthALook) {
    over_ = true;
    return false;
  }
  if (auto button = screen.PointOn(EUIName::Start, "SkinsBtn")) finger.Tap(*button);
  return true;
}

bool ShopVisit::InShop(const ScreenReader& screen, Finger& finger) {
  auto labels = screen.ShopCardLabels();
  std::optional<int> diamonds = screen.DiamondsShown(EUIName::Shop);
  if (!labels || !diamonds) return true;        // still coming in
  std::optional<std::pair<int, int>> cheapest;  // card, price
  // The strict comparison keeps the earlier card when two prices are equal.
  for (const auto& [card, label] : *labels)
    if (auto price = Price(label); price && (!cheapest || *price < cheapest->second)) cheapest = {{card, *price}};
  seen_ = true;
  cheapestLocked_ = cheapest ? std::optional<int>(cheapest->second) : std::nullopt;
  std::optional<platform::Vector2> target;
  if (cheapest && cheapest->second <= *diamonds) {
    target = screen.PointOn(EUIName::Shop, ScreenReader::ShopCardButton(cheapest->first));
  } else {
    target = screen.PointOn(EUIName::Shop, "CloseBtn");
    // A purchase leaves over_ false, so the next frame reads labels and counter afresh and may buy
    // again.
    over_ = true;
  }
  if (target) finger.Tap(*target);
  return true;
}
