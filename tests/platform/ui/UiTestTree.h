// Small UI trees for the toolkit's suites: an overlay canvas at the reference resolution and
// rectangles, images and buttons placed on it by centre and size.
#pragma once
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

inline platform::RectTransform* Rect(const std::string& name, platform::Transform* parent, platform::Vector2 center,
                                     platform::Vector2 size) {
  auto* object = platform::SceneObject::CreateWith<platform::RectTransform>(name, parent);
  auto& rect = static_cast<platform::RectTransform&>(object->GetTransform());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(center);
  return &rect;
}

// A canvas filling the 750 x 1334 screen: its centre is (0, 0) in its own units.
inline platform::Canvas* MakeCanvas(const std::string& name = "Canvas") {
  auto* object = platform::SceneObject::CreateWith<platform::RectTransform>(name);
  object->AddComponent<platform::CanvasScaler>();
  return object->AddComponent<platform::Canvas>();
}

inline platform::Image* MakeImage(const std::string& name, platform::Transform* parent, platform::Vector2 center,
                                  platform::Vector2 size) {
  return Rect(name, parent, center, size)->GetSceneObject().AddComponent<platform::Image>();
}

inline platform::Button* MakeButton(const std::string& name, platform::Transform* parent, platform::Vector2 center,
                                    platform::Vector2 size, int& clicks) {
  platform::Image* image = MakeImage(name, parent, center, size);
  auto* button = image->GetSceneObject().AddComponent<platform::Button>();
  button->OnClick().Add([&clicks] { ++clicks; });
  return button;
}

}  // namespace uitest
