// Folding and unfolding the menu.
#include "game/ui/FoldMenuView.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TweenShortcuts.h"

using namespace platform;

// Animates the entries' scale and the background's size between two sizes measured here. Entries
// must be added after this runs, since it empties the list.
void FoldMenuView::Init() {
  subRectList.clear();
  rectSelf = UIRectTransform();
  miniSize = rectSelf->Size();
  rectBg = FindRectTransform("Bg");
  fullSize = rectBg->Size();
}

void FoldMenuView::Fold() {
  isFold = true;
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::MenuClose);
  Sequence s = Sequence::Create();
  for (size_t i = 0; i < subRectList.size(); ++i)
    if (RectTransform* entry = subRectList[i].Get())
      s.Insert(static_cast<float>(i) * 0.05f, TweenScale(*entry, 0.0f, 0.2f).SetEase(Ease::InOutCubic));
  // Starts halfway through the entries' stagger, so the two overlap: with four entries the last
  // one starts at 0.15 s and the background at 0.1 s.
  s.Insert(static_cast<float>(subRectList.size()) * 0.025f,
           TweenSizeDelta(*rectBg, miniSize, 0.2f).SetEase(Ease::InOutCubic));
  s.SetUpdate(true).SetTarget(GetSceneObject());
}

void FoldMenuView::Unfold() {
  isFold = false;
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::MenuOpen);
  Sequence s = Sequence::Create();
  s.Insert(0, TweenSizeDelta(*rectBg, fullSize, 0.2f).SetEase(Ease::InOutCubic));
  int k = 0;
  // k rises even for an entry that no longer exists, which leaves its time slot empty. With four
  // entries the starts run from 0.1 s to 0.175 s.
  for (auto it = subRectList.rbegin(); it != subRectList.rend(); ++it, ++k)
    if (RectTransform* entry = it->Get())
      s.Insert(0.1f + static_cast<float>(k) * 0.025f, TweenScale(*entry, 1.0f, 0.15f).SetEase(Ease::InOutCubic));
  s.SetUpdate(true).SetTarget(GetSceneObject());
}

// Sets the end state of Fold directly, with no sound.
void FoldMenuView::FoldWithoutTween() {
  isFold = true;
  for (auto& entry : subRectList)
    if (entry) entry->SetLocalScale(Vector3::Zero());
  rectBg->SetSizeDelta(miniSize);
}
