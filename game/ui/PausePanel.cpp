// The pause panel's buttons and keys.
#include "game/ui/PausePanel.h"

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/IGamePhases.h"
#include "platform/ui/EventSystem.h"

using namespace platform;

// Offers resume and leave over a paused level, by button or key. Both handlers do nothing once the
// panel is closed, so a repeated press cannot act twice. Resuming only closes the panel; the
// phases are told to go on from OnClose.
void PausePanel::Init() {
  btnResume = FindButton("Board/ResumeBtn", Action<>(this, &PausePanel::OnBtnResume));
  FindButton("Board/LeaveBtn", Action<>(this, &PausePanel::OnBtnLeave));
}

void PausePanel::OnData(const qlFW::PanelArgs&) { EventSystem::Current().Focus().Set(btnResume.Get()); }

// Paired with the removal in UnregisterEvent, so the panel receives keys only between the two.
void PausePanel::RegisterEvent() { EventSystem::Current().AddKeyHandler(*this); }
void PausePanel::UnregisterEvent() { EventSystem::Current().RemoveKeyHandler(*this); }

void PausePanel::OnBtnResume() {
  if (IsClosed()) return;
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  Close();
}

void PausePanel::OnBtnLeave() {
  if (IsClosed()) return;
  qlFW::SoundVibrationManager::Instance().PlayButtonSound();
  Close();
  if (IGamePhases* phases = IGamePhases::Instance()) phases->Leave();
}

void PausePanel::OnClose() {
  if (IGamePhases* phases = IGamePhases::Instance()) phases->Resume();
}

bool PausePanel::OnKey(Key key) {
  // Uses the button's handler, so the keys get its closed check and sound too.
  if (key == Key::Escape || key == Key::P)
    OnBtnResume();
  else
    EventSystem::Current().Focus().Navigate(key);
  return true;
}
