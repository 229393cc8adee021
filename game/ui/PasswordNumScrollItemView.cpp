// A wheel digit and its mark.
#include "game/ui/PasswordNumScrollItemView.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using namespace platform;

// Keeps one wheel digit and draws it either plain or as its letter. The map must cover each value
// that can be marked, since at() throws for a missing key.
const std::map<int, std::string> PasswordNumScrollItemView::rightNumCodeDict = {
    {0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}, {8, "I"}, {9, "J"}};

void PasswordNumScrollItemView::OnCreate() {
  if (Transform* mark = GetTransform().Find("Mark")) imgMark = mark->GetSceneObject().GetComponent<Image>();
  Transform* child = GetTransform().Find("Text");
  txtValue = child ? child->GetSceneObject().GetComponent<Text>() : nullptr;
  if (!txtValue) {
    Log::Error("password wheel item '" + GetSceneObject().Name() + "' has no child 'Text' with a text");
    return;
  }
  // Read before the first ChangeType, which would otherwise overwrite the colour to return to.
  digitColor = txtValue->GetColor();
}

void PasswordNumScrollItemView::SetValue(int value) {
  // Stored first, because ChangeType builds the text from Value.
  Value = value;
  ChangeType(false);
}

void PasswordNumScrollItemView::ChangeType(bool value) {
  marked = value;
  if (Image* mark = imgMark.Get()) mark->SetEnabled(value);
  Text* text = txtValue.Get();
  // An item without a text still switches its mark tile.
  if (!text) return;
  text->SetText(value ? rightNumCodeDict.at(Value) : std::to_string(Value));
  text->SetColor(value ? kMarkColor : digitColor);
}
