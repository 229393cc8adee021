// A state put together from callbacks: an entry action, an exit action and an entry check, each
// optional (no check lets the state be entered).
#pragma once
#include <functional>
#include <utility>

#include "game/roles/StateBase.h"

class ActionStateBase : public StateBase {
 public:
  bool EnterCheck() override { return enterCheckFunc ? enterCheckFunc() : true; }
  void Executor() override {
    if (executorAction) executorAction();
  }
  void Exit(EStateTranslate translate) override {
    if (exitAction) exitAction(translate);
  }

  ActionStateBase(EStateName name, std::function<void()> executor, std::function<void(EStateTranslate)> exit,
                  std::function<bool()> enterCheck)
      : StateBase(name),
        executorAction(std::move(executor)),
        exitAction(std::move(exit)),
        enterCheckFunc(std::move(enterCheck)) {}

 private:
  std::function<void()> executorAction;
  std::function<void(EStateTranslate)> exitAction;
  std::function<bool()> enterCheckFunc;
};
