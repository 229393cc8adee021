// Placing the rival's marker along the bar.
#include "game/ui/RivalMarkerView.h"

using platform::RectTransform;
using platform::Vector2;

void RivalMarkerView::Init() { road.emplace(kRunnerPath, kRoadPath); }

// The marker's anchors slide along the bar; its height and its hang under the bar stay.
void RivalMarkerView::OnFrame() {
  float rate = road ? road->Rate() : -1;
  RectTransform* marker = UIRectTransform();
  if (rate < 0 || !marker) return;
  marker->SetAnchors({rate, marker->AnchorMin().y}, {rate, marker->AnchorMax().y});
}
