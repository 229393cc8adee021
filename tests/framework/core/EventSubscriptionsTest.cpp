// Subscriptions that undo themselves: a holder's handlers leave the bus with it (or on Clear),
// untyped and typed alike, and only its own registrations go; a component holding one stops
// hearing events once the frame loop has destroyed it.
#include "framework/core/EventSubscriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "tests/support/World.h"

namespace {

using platform::Action;
using qlFW::EventManager;
using qlFW::EventSubscriptions;

class Subscriptions : public ::testing::Test {
 protected:
  Subscriptions() {
    EventManager::Instance().Clear();
    EventManager::Instance().Dispose();
  }
  ~Subscriptions() override { EventManager::Instance().Clear(); }

  void RaiseAll() {
    EventManager::Instance().InvokeEvent("Plain");
    EventManager::Instance().InvokeEvent<int>("Typed", 7);
  }
  std::vector<std::string> calls;
};

TEST_F(Subscriptions, HandlersLeaveWithTheHolderAndOnClearAndOnlyTheirOwn) {
  Action<> plain = [this] { calls.push_back("plain"); };
  Action<int> typed = [this](int v) { calls.push_back("typed " + std::to_string(v)); };
  // The same untyped handler also registered by hand: that registration stays.
  EventManager::Instance().RegisterEvent("Plain", plain);
  {
    EventSubscriptions holder;
    holder.On("Plain", plain);
    holder.On<int>("Typed", typed);
    RaiseAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "plain", "typed 7"}));
  }
  calls.clear();
  RaiseAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"plain"})) << "only the hand-made registration is left";

  EventSubscriptions again;
  again.On<int>("Typed", typed);
  again.Clear();
  again.Clear();
  EXPECT_TRUE(again.Empty());
  calls.clear();
  EventManager::Instance().InvokeEvent<int>("Typed", 1);
  EXPECT_TRUE(calls.empty());
  EventManager::Instance().RemoveEvent("Plain", plain);
}

// A holder outlives a Clear of the typed tables: its removal finds nothing and does no harm.
TEST_F(Subscriptions, ATypedTableClearedUnderTheHolderIsNoFault) {
  EventSubscriptions holder;
  holder.On<int>("Typed", Action<int>([this](int) { calls.push_back("typed"); }));
  EventManager::Instance().Clear();
  holder.Clear();
  RaiseAll();
  EXPECT_TRUE(calls.empty());
}

class Listener : public platform::Component {
 public:
  void OnCreate() override { subscriptions.On("Plain", Action<>(this, &Listener::Heard)); }
  void Heard() { ++*heard; }
  int* heard = nullptr;

 private:
  EventSubscriptions subscriptions;
};

TEST_F(Subscriptions, AComponentStopsHearingOnceTheFrameLoopHasDestroyedIt) {
  testsupport::World world;
  int heard = 0;
  platform::SceneObject* object = platform::SceneObject::Create("Listener");
  object->AddComponent<Listener>()->heard = &heard;
  world.Step();
  EventManager::Instance().InvokeEvent("Plain");
  EXPECT_EQ(heard, 1);
  object->Destroy();
  world.Step();
  EventManager::Instance().InvokeEvent("Plain");
  EXPECT_EQ(heard, 1);
}

}  // namespace
