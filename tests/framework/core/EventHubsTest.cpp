// The typed event hub: enumeration keys, signatures chosen by the exact argument types, removal.
#include "framework/core/EventHubs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Action;
using qlFW::EventHubs;

// The tests add handlers to one shared hub under enumeration keys, raise those keys, and check
// what the handlers left in a local counter or in the fixture's list. Many handlers capture locals
// of their test by reference and are still registered when it ends, so the hub has to be emptied
// before the next test raises anything.
enum class HudEvent { Score = 1, Pause = 2 };
enum class NetEvent { Answer = 1 };

class Hub : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so this runs before every test body, and
  // Dispose must come before the hub is used.
  static EventHubs& FreshHub() {
    EventHubs::Instance().Dispose();
    return EventHubs::Instance();
  }
  EventHubs& hub = FreshHub();
  std::vector<std::string> heard;
};

TEST_F(Hub, TheArgumentTypesOfARaiseSelectTheSignature) {
  hub.AddEvent(HudEvent::Score, Action<int>([&](int) { heard.push_back("int"); }));
  hub.AddEvent(HudEvent::Score, Action<float>([&](float) { heard.push_back("float"); }));
  hub.AddEvent(HudEvent::Score, Action<>([&] { heard.push_back("none"); }));
  hub.AddEvent(HudEvent::Score,
               Action<int, std::string>([&](int n, std::string s) { heard.push_back(std::to_string(n) + s); }));

  hub.Invoke(HudEvent::Score, 1);
  hub.Invoke(HudEvent::Score, 1.0f);
  hub.Invoke(HudEvent::Score);
  hub.Invoke(HudEvent::Score, 1.0);  // a double: no such signature
  // The types are spelled out because deduction would take "x" as a C string, not the std::string
  // the handler was added with.
  hub.Invoke<int, std::string>(HudEvent::Score, 2, "x");
  EXPECT_EQ(heard, (std::vector<std::string>{"int", "float", "none", "2x"}));
}

TEST_F(Hub, KeysOfDifferentEnumerationsSharingANumberAreDifferent) {
  hub.AddEvent(HudEvent::Score, Action<>([&] { heard.push_back("hud"); }));
  // Answer and Score both have the value 1, so a hub keyed by the number alone would run the Score
  // handler here.
  hub.Invoke(NetEvent::Answer);
  hub.Invoke(HudEvent::Pause);
  EXPECT_TRUE(heard.empty());
  hub.Invoke(HudEvent::Score);
  EXPECT_EQ(heard, std::vector<std::string>{"hud"});
}

TEST_F(Hub, EightArgumentsArriveInOrder) {
  int sum = 0;
  hub.AddEvent(HudEvent::Score, Action<int, int, int, int, int, int, int, int>([&](int a, int b, int c, int d, int e,
                                                                                   int f, int g, int h) {
                 // Each argument fills its own decimal digit, 1 + 20 + 300 and so on up to
                 // 80000000, so any two swapped arguments would change the sum.
                 sum = a + 10 * b + 100 * c + 1000 * d + 10000 * e + 100000 * f + 1000000 * g + 10000000 * h;
               }));
  hub.Invoke(HudEvent::Score, 1, 2, 3, 4, 5, 6, 7, 8);
  EXPECT_EQ(sum, 87654321);
}

TEST_F(Hub, AHandlerAddedTwiceRunsTwiceAndRemovingTheLastOneRemovesTheKey) {
  int count = 0;
  Action<int> counter = [&](int) { ++count; };
  hub.AddEvent(HudEvent::Score, counter);
  hub.AddEvent(HudEvent::Score, counter);
  hub.Invoke(HudEvent::Score, 0);
  EXPECT_EQ(count, 2);

  hub.RemoveEvent(HudEvent::Score, Action<float>([](float) {}));  // unknown signature: nothing
  hub.RemoveEvent(NetEvent::Answer, counter);                     // unknown key: nothing
  // One of the two registrations goes, so the next raise adds one and takes the count from 2 to 3.
  hub.RemoveEvent(HudEvent::Score, counter);
  hub.Invoke(HudEvent::Score, 0);
  EXPECT_EQ(count, 3);

  hub.RemoveEvent(HudEvent::Score, counter);
  hub.Invoke(HudEvent::Score, 0);
  EXPECT_EQ(count, 3);

  // The key went with its last handler, so a new signature under it starts a fresh key.
  hub.AddEvent(HudEvent::Score, Action<>([&] { ++count; }));
  hub.Invoke(HudEvent::Score);
  EXPECT_EQ(count, 4);
}

TEST_F(Hub, AHandlerRemovingTheLastHandlerOfItsKeyDuringARaiseIsSafe) {
  Action<> self;
  int count = 0;
  // The lambda holds self by reference so that it can name itself for removal, which is why self
  // is declared before it is assigned.
  self = [&] {
    ++count;
    hub.RemoveEvent(HudEvent::Pause, self);
  };
  hub.AddEvent(HudEvent::Pause, self);
  hub.Invoke(HudEvent::Pause);
  // The key has no handler left by now, so this raise leaves the count at 1.
  hub.Invoke(HudEvent::Pause);
  EXPECT_EQ(count, 1);
}

}  // namespace
