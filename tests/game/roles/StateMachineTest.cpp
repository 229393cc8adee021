// The generic state machine: changes by name, re-entry, the entry check falling back through the
// transition table, and the "not exist step" message for names nobody registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/roles/ActionStateBase.h"
#include "game/roles/StateMachine.h"
#include "platform/core/Log.h"

namespace rolestest {
namespace {

// The tests feed a StateMachine with states that report to one shared journal, then compare the
// journal with the exact expected order of checks, entries and exits. Errors the machine logs are
// read from the log capture. The states hold a pointer to the fixture, which is sound because each
// machine is local to its test body and is destroyed before the journal.
class StateMachineTest : public ::testing::Test {
 protected:
  // Several tests provoke errors on purpose, so the console is muted for the test's duration and
  // restored by the destructor for whatever runs next in the process.
  StateMachineTest() { platform::Log::SetConsole(false); }
  ~StateMachineTest() override { platform::Log::SetConsole(true); }

  // A state that writes its entries, exits and checks into the journal.
  std::unique_ptr<StateBase> Recording(EStateName name, bool admits = true) {
    // The lambdas outlive this call, so they capture their own copy of the name. Exit entries end
    // in the number of the translate value: 0 on a change by name, 1 for GoOnError, 2 for GoBack.
    std::string n(ToString(name));
    return StateBase::Create<ActionStateBase>(
        name, [this, n] { journal.push_back("enter " + n); },
        [this, n](EStateTranslate t) { journal.push_back("exit " + n + " " + std::to_string(static_cast<int>(t))); },
        [this, n, admits] {
          journal.push_back("check " + n);
          return admits;
        });
  }

  platform::LogCapture log;
  std::vector<std::string> journal;
};

TEST_F(StateMachineTest, ChangesByNameExitTheOldStateAndEnterTheNew) {
  StateMachine fsm;
  fsm.AddState(Recording(EStateName::Idle));
  fsm.AddState(Recording(EStateName::Walk));
  EXPECT_EQ(fsm.CurrState(), nullptr);
  fsm.ChangeState(EStateName::Idle);
  fsm.ChangeState(EStateName::Walk);
  fsm.ChangeState(EStateName::Walk);  // re-entering runs the whole sequence again
  // The first change has no old state, so no exit comes before "check Idle". After that the old
  // state exits before the new one is even checked.
  EXPECT_EQ(journal, (std::vector<std::string>{"check Idle", "enter Idle", "exit Idle 0", "check Walk", "enter Walk",
                                               "exit Walk 0", "check Walk", "enter Walk"}));
  EXPECT_EQ(fsm.CurrStateName(), EStateName::Walk);
}

TEST_F(StateMachineTest, AnUnregisteredStepIsLoggedAndChangesNothing) {
  StateMachine fsm;
  fsm.AddState(Recording(EStateName::Idle));
  fsm.Init(EStateName::Idle);
  journal.clear();
  // A change by name looks the target up before it tells the current state anything, so a failed
  // lookup leaves no exit in the journal.
  fsm.ChangeState(EStateName::Doorway);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not exist step Doorway"));
  EXPECT_TRUE(journal.empty()) << "the current state is not told";
  EXPECT_EQ(fsm.CurrStateName(), EStateName::Idle);
}

TEST_F(StateMachineTest, TheFirstRegistrationOfANameStays) {
  StateMachine fsm;
  fsm.AddState(Recording(EStateName::Idle));
  // If this registration replaced the first, the journal would hold "second" and no check, as this
  // state has no check callback.
  fsm.AddState(StateBase::Create<ActionStateBase>(
      EStateName::Idle, [this] { journal.push_back("second"); }, nullptr, nullptr));
  fsm.ChangeState(EStateName::Idle);
  EXPECT_EQ(journal, (std::vector<std::string>{"check Idle", "enter Idle"}));
}

TEST_F(StateMachineTest, ARefusedEntryFollowsTheTable) {
  StateMachine fsm;
  fsm.AddState(Recording(EStateName::Idle));
  fsm.AddState(Recording(EStateName::Attack, false));
  fsm.AddTranslateData(EStateName::Attack, EStateTranslate::GoOnError, EStateName::Idle);
  // Attack is checked and refuses, so it is never entered. The machine then raises GoOnError (exit
  // 1), the table answers Idle, and the change by name to Idle makes Attack exit once more (exit
  // 0).
  fsm.ChangeState(EStateName::Attack);
  // The refusing state is current while the table is asked, and hears both exits.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"check Attack", "exit Attack 1", "exit Attack 0", "check Idle", "enter Idle"}));
  EXPECT_EQ(fsm.CurrStateName(), EStateName::Idle);
}

TEST_F(StateMachineTest, ATableChangeWithoutAnEntryLogsUndefinedAndKeepsTheState) {
  StateMachine fsm;
  fsm.AddState(Recording(EStateName::Walk));
  fsm.ChangeState(EStateTranslate::GoBack);  // no current state: nothing at all
  EXPECT_TRUE(journal.empty());
  fsm.ChangeState(EStateName::Walk);
  journal.clear();
  // Unlike a change by name, a change through the table tells the current state to exit before the
  // target is known. The table answers Undefined, which is not registered, so Walk stays current
  // after its exit and is not entered again.
  fsm.ChangeState(EStateTranslate::GoBack);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit Walk 2"}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not exist step Undefined"));
  EXPECT_EQ(fsm.CurrStateName(), EStateName::Walk);
}

TEST_F(StateMachineTest, TableLookups) {
  StateTranslate table;
  table.AddTranslateData(EStateName::Walk, EStateTranslate::GoOn, EStateName::Idle);
  table.AddTranslateData(EStateName::Walk, EStateTranslate::GoOn, EStateName::Win);  // overwrites
  table.AddTranslateData(std::make_shared<StateTranslateData>(EStateName::Idle));    // no mappings
  // Undefined is the answer for every kind of gap: a known state without that translate, a state
  // with no mappings, and a state the table has not seen.
  EXPECT_EQ(table.GetExitState(EStateName::Walk, EStateTranslate::GoOn), EStateName::Win);
  EXPECT_EQ(table.GetExitState(EStateName::Walk, EStateTranslate::GoBack), EStateName::Undefined);
  EXPECT_EQ(table.GetExitState(EStateName::Idle, EStateTranslate::GoOn), EStateName::Undefined);
  EXPECT_EQ(table.GetExitState(EStateName::Lose, EStateTranslate::GoOn), EStateName::Undefined);
  auto replacement = std::make_shared<StateTranslateData>(EStateName::Walk);
  replacement->AddTranslate(EStateTranslate::GoBack, EStateName::Lose);
  // Adding a whole data object replaces the state's entry instead of merging into it, so the
  // earlier GoOn to Win is lost.
  table.AddTranslateData(replacement);
  EXPECT_EQ(table.GetExitState(EStateName::Walk, EStateTranslate::GoOn), EStateName::Undefined);
  EXPECT_EQ(table.GetExitState(EStateName::Walk, EStateTranslate::GoBack), EStateName::Lose);
}

}  // namespace
}  // namespace rolestest
