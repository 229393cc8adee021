// Panel close steps and hooks.
#include "framework/ui/PanelBase.h"

#include "framework/ui/UIManager.h"

namespace qlFW {

void PanelBase::RunCloseSteps() {
  isClosed = true;
  UnregisterEvent();
  OnClose();
  // Emptied before the call, so a callback set from inside it survives.
  platform::Action<> callback = std::move(returnCallBack);
  returnCallBack = {};
  if (callback) callback();
}

void PanelBase::Close() {
  // With isClosed already set, neither the manager's ClosePanel nor OnDestroy runs OnClose and the
  // callback a second time.
  if (!isClosed) RunCloseSteps();
  UIManager::Instance().ClosePanel(*this);
}

void PanelBase::OnDisable() {
  StopListeningToLanguage();
  if (!isClosed) UnregisterEvent();
}

void PanelBase::OnDestroy() {
  if (isClosed) return;
  OnClose();
  if (returnCallBack) returnCallBack();
}

}  // namespace qlFW
