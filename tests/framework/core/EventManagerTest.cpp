// The named event bus: untyped and typed registration, removal, separate tables per payload
// type, Clear, and what a throwing or self-editing handler does to a raise.
#include "framework/core/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Action;
using qlFW::EventListener;
using qlFW::EventManager;

class EventBus : public ::testing::Test {
 protected:
  // Every test starts from a fresh bus and fresh typed tables.
  static EventManager& FreshBus() {
    EventManager::Instance().Clear();
    EventManager::Instance().Dispose();
    return EventManager::Instance();
  }
  ~EventBus() override { EventManager::Instance().Clear(); }

  EventManager& bus = FreshBus();
  std::vector<std::string> calls;
  Action<> Record(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(EventBus, UntypedHandlersRunInRegistrationOrderAndARepeatRunsTwice) {
  Action<> a = Record("a");
  bus.RegisterEvent("E", a);
  bus.RegisterEvent("E", Record("b"));
  bus.RegisterEvent("E", a);
  bus.InvokeEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

  // Removal takes out the last registration only.
  calls.clear();
  bus.RemoveEvent("E", a);
  bus.InvokeEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

  calls.clear();
  bus.RemoveEvent("E", a);
  bus.RemoveEvent("E", a);  // not registered any more: nothing
  bus.RemoveEvent("Unknown", a);
  bus.InvokeEvent("E");
  bus.InvokeEvent("Unknown");
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

struct Scorer {
  std::vector<int> seen;
  void OnScore(int value) { seen.push_back(value); }
};

TEST_F(EventBus, ATypedHandlerRegisteredTwiceRunsOnceAndIsKnownByMethodAndTarget) {
  Scorer scorer;
  bus.RegisterEvent<int>("Score", Action<int>(&scorer, &Scorer::OnScore));
  bus.RegisterEvent<int>("Score", Action<int>(&scorer, &Scorer::OnScore));
  bus.InvokeEvent<int>("Score", 3);
  EXPECT_EQ(scorer.seen, std::vector<int>{3});

  bus.RemoveEvent<int>("Score", Action<int>(&scorer, &Scorer::OnScore));
  bus.InvokeEvent<int>("Score", 4);
  EXPECT_EQ(scorer.seen, std::vector<int>{3});
}

TEST_F(EventBus, EachPayloadTypeUnderOneNameHearsOnlyItsOwnRaises) {
  std::vector<std::string> heard;
  bus.RegisterEvent<int>("Change", [&](int v) { heard.push_back("int " + std::to_string(v)); });
  bus.RegisterEvent<float>("Change", [&](float v) { heard.push_back("float " + std::to_string(v)); });
  bus.RegisterEvent("Change", [&] { heard.push_back("untyped"); });

  bus.InvokeEvent<int>("Change", 1);
  bus.InvokeEvent("Change", 2.5f);
  bus.InvokeEvent<bool>("Change", true);  // no bool handler anywhere
  EXPECT_EQ(heard, (std::vector<std::string>{"int 1", "float 2.500000"}));
}

enum class Gate { Open };

TEST_F(EventBus, ATypedRaiseReachesNoTableOfATypeTheBusNeverRegistered) {
  // A handler put straight into the table behind the bus's back is not reached: the bus asks
  // its own record of payload types first.
  int reached = 0;
  EventListener<Gate>::Instance().Dispose();
  EventListener<Gate>::Instance().RegisterEvent("Door", [&](Gate) { ++reached; });
  bus.InvokeEvent("Door", Gate::Open);
  bus.RemoveEvent<Gate>("Door", Action<Gate>([](Gate) {}));
  EXPECT_EQ(reached, 0);

  bus.RegisterEvent<Gate>("Other", [](Gate) {});
  bus.InvokeEvent("Door", Gate::Open);
  EXPECT_EQ(reached, 1);
}

TEST_F(EventBus, ClearReleasesTheTypedTablesAndKeepsTheUntypedOnes) {
  int typed = 0, untyped = 0;
  bus.RegisterEvent<int>("E", [&](int) { ++typed; });
  bus.RegisterEvent("E", [&] { ++untyped; });
  bus.Clear();
  bus.InvokeEvent<int>("E", 1);
  bus.InvokeEvent("E");
  EXPECT_EQ(typed, 0);
  EXPECT_EQ(untyped, 1);

  // Registering again starts from an empty table: the old handler stays gone.
  int fresh = 0;
  bus.RegisterEvent<int>("E", [&](int) { ++fresh; });
  bus.InvokeEvent<int>("E", 1);
  EXPECT_EQ(typed, 0);
  EXPECT_EQ(fresh, 1);
}

TEST_F(EventBus, AThrowingHandlerSkipsTheRestAndReachesTheRaiser) {
  int after = 0;
  bus.RegisterEvent("E", [] { throw std::runtime_error("untyped"); });
  bus.RegisterEvent("E", [&] { ++after; });
  bus.RegisterEvent<int>("E", [](int) { throw std::runtime_error("typed"); });
  bus.RegisterEvent<int>("E", [&](int) { ++after; });

  EXPECT_THROW(bus.InvokeEvent("E"), std::runtime_error);
  EXPECT_THROW(bus.InvokeEvent<int>("E", 1), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST_F(EventBus, HandlersThatEditTheTableDuringARaiseChangeOnlyLaterRaises) {
  Action<> second = Record("second");
  bus.RegisterEvent("E", [&] {
    calls.push_back("first");
    bus.RemoveEvent("E", second);
    bus.RegisterEvent("E", Record("added"));
  });
  bus.RegisterEvent("E", second);
  bus.InvokeEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  int typed = 0;
  bus.RegisterEvent<int>("T", [&](int) {
    ++typed;
    bus.Clear();  // releases the very table being raised
  });
  bus.RegisterEvent<int>("T", [&](int) { ++typed; });
  bus.InvokeEvent<int>("T", 1);
  bus.InvokeEvent<int>("T", 1);
  EXPECT_EQ(typed, 2);
}

}  // namespace
