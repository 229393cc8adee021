// The base of every panel: its layer, destroy policy and arrangement as the UI manager showed it,
// the callback for when it closes, and the close steps (run once per opening):
//   isClosed, UnregisterEvent, OnClose, the return callback (then cleared).
// A panel destroyed without those steps runs OnClose and the callback from its destroy hook.
#pragma once
#include "framework/ui/PanelOpenEventArgs.h"
#include "framework/ui/UIEnums.h"
#include "framework/ui/ViewBase.h"

namespace qlFW {

class UIManager;

class PanelBase : public ViewBase {
 public:
  EUILayer uiLayer = EUILayer::Normal;
  EUIDestroy uiDestroy = EUIDestroy::SceneChange;
  EUIArrange uiArrange = EUIArrange::Stack;

  // A panel's view name is its template path.
  const std::string& uiPath() const { return uiName(); }
  void SetUiPath(std::string path) { SetUiName(std::move(path)); }
  bool IsClosed() const { return isClosed; }

  // The panel's own way to close: the close steps, then the manager closes its path (into the
  // cache unless its policy is Close).
  void Close();
  void SetReturnCallBack(platform::Action<> callback) { returnCallBack = std::move(callback); }
  void RegisterEventOnRestore() { RegisterEvent(); }
  // The opening arguments, each time the panel is shown; may be empty.
  virtual void OnData(const PanelArgs& args) { (void)args; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class UIManager;
  void RunCloseSteps();

  platform::Action<> returnCallBack;
  bool isClosed = false;
};

}  // namespace qlFW
