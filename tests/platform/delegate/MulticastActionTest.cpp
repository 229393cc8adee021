// Multicast lists: order of calls, removal of the last equal entry, and changes made while the
// list is being invoked.
#include "platform/delegate/MulticastAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Action;
using platform::MulticastAction;
using ::testing::ElementsAre;

// Handlers that write their name into a shared list.
struct Calls {
  std::vector<std::string> seen;
  // The handler keeps its own copy of the name but only a pointer to this object, so the object
  // must outlive each list that may still call it. Every call returns a new delegate, which is not
  // equal to an earlier one with the same name.
  Action<> Note(std::string name) {
    return [this, name] { seen.push_back(name); };
  }
};

TEST(MulticastActionTest, InvokesInTheOrderOfAdding) {
  Calls calls;
  MulticastAction<> list;
  list.Add(calls.Note("a"));
  list += calls.Note("b");
  list.Add(Action<>());  // empty delegates are not kept
  list();
  EXPECT_THAT(calls.seen, ElementsAre("a", "b"));
  EXPECT_EQ(list.Count(), 2u);
}

TEST(MulticastActionTest, RemoveTakesOutTheLastEqualEntry) {
  Calls calls;
  Action<> a = calls.Note("a"), b = calls.Note("b");
  MulticastAction<> list;
  list.Add(a);
  list.Add(b);
  list.Add(a);
  // The list a, b, a becomes a, b. Had the first entry been taken out instead, the calls would
  // read b, a, which is why the order is checked next.
  EXPECT_TRUE(list.Remove(a));
  list.Invoke();
  EXPECT_THAT(calls.seen, ElementsAre("a", "b"));
  EXPECT_FALSE(list.Remove(calls.Note("a"))) << "a new lambda is not the one added";
  EXPECT_TRUE(list.Remove(a));
  list -= b;
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(list.Remove(a));
}

TEST(MulticastActionTest, PassesArgumentsToEveryEntry) {
  MulticastAction<int, const std::string&> list;
  int sum = 0;
  std::string names;
  list.Add([&](int v, const std::string& n) {
    sum += v;
    names += n;
  });
  list.Add([&](int v, const std::string& n) {
    sum += 2 * v;
    names += n;
  });
  list.Invoke(5, "x");
  // The first handler adds 5 and the second adds 10, so 15 shows that each ran once with the same
  // argument.
  EXPECT_EQ(sum, 15);
  EXPECT_EQ(names, "xx");
}

TEST(MulticastActionTest, ChangesDuringInvokeApplyFromTheNextInvoke) {
  Calls calls;
  MulticastAction<> list;
  Action<> late = calls.Note("late");
  Action<> second = calls.Note("second");
  // This handler changes the list on every call, not just the first, which matters for the final
  // count.
  list.Add([&] {
    calls.seen.push_back("first");
    list.Remove(second);
    list.Add(late);
  });
  list.Add(second);
  list.Invoke();
  EXPECT_THAT(calls.seen, ElementsAre("first", "second")) << "the call works on the list as it began";
  calls.seen.clear();
  list.Invoke();
  EXPECT_THAT(calls.seen, ElementsAre("first", "late")) << "the late one added now waits for the next call";
  // The second call found no "second" to remove but added "late" again, leaving the first handler
  // and two entries of "late".
  EXPECT_EQ(list.Count(), 3u);
}

TEST(MulticastActionTest, HandlerMayClearOrFreeTheListItRunsFrom) {
  Calls calls;
  auto list = std::make_unique<MulticastAction<>>();
  // Clearing empties the list at once, yet the entry after this one still runs because the call
  // goes on with the entries it began with.
  list->Add([&] { list->Clear(); });
  list->Add(calls.Note("after clear"));
  list->Invoke();
  EXPECT_THAT(calls.seen, ElementsAre("after clear"));
  EXPECT_TRUE(list->Empty());

  // The lambda holds the owning pointer by reference, so resetting it destroys the list, this
  // handler's entry included, while Invoke is running. Invoke must not depend on the list object
  // after that.
  list->Add([&] { list.reset(); });  // the owner goes away inside the call
  list->Add(calls.Note("still called"));
  list->Invoke();
  EXPECT_EQ(list, nullptr);
  // The record was not cleared in between, so it still begins with the line from the first half.
  EXPECT_THAT(calls.seen, ElementsAre("after clear", "still called"));
}

}  // namespace
