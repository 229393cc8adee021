// Delegate identity: what compares equal decides what a handler list removes.
#include "platform/delegate/Delegate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Action;
using platform::Func;

// Hit adds 1 and Knock adds 10. Their bodies differ, so a linker that folds identical functions
// has no reason to give both one address, which the inequality checks on them could trip over.
struct Door {
  int hits = 0;
  void Hit() { ++hits; }
  void Knock() { hits += 10; }
  int Strength() const { return 7; }
};

// Hit is inherited and not redeclared here, so &GlassDoor::Hit has the type void (Door::*)(), the
// same as &Door::Hit.
struct GlassDoor : Door {
  void Shatter() { hits = -1; }
};

int calls = 0;
void Count() { ++calls; }
void CountTwice() { calls += 2; }

TEST(DelegateTest, SameMethodOnTheSameTargetIsEqual) {
  Door a, b;
  EXPECT_EQ(Action<>(&a, &Door::Hit), Action<>(&a, &Door::Hit));
  EXPECT_NE(Action<>(&a, &Door::Hit), Action<>(&b, &Door::Hit)) << "other target";
  EXPECT_NE(Action<>(&a, &Door::Hit), Action<>(&a, &Door::Knock)) << "other method";
  EXPECT_EQ((Func<int>(&a, &Door::Strength)), (Func<int>(&a, &Door::Strength)));
}

TEST(DelegateTest, InheritedMethodIsTheSameWhicheverWayItIsNamed) {
  GlassDoor door;
  // The two delegates differ only in the static type of the target pointer, GlassDoor* here and
  // Door* below. Equality must look past that, or a handler added through one type could not be
  // removed through the other.
  Action<> viaDerived(&door, &GlassDoor::Hit);
  Action<> viaBase(static_cast<Door*>(&door), &Door::Hit);
  EXPECT_EQ(viaDerived, viaBase);
  viaDerived();
  EXPECT_EQ(door.hits, 1);
  EXPECT_NE(viaDerived, Action<>(&door, &GlassDoor::Shatter));
}

TEST(DelegateTest, EveryLambdaIsItsOwnButCopiesAreEqual) {
  // Both calls evaluate one lambda expression without captures, so type and content are the same.
  // What sets the results apart must come from each construction, and copies and moves must carry
  // it along.
  auto make = [] { return Action<>([] {}); };
  Action<> first = make(), second = make();
  EXPECT_NE(first, second) << "same code, two delegates";
  Action<> copy = first;
  EXPECT_EQ(copy, first);
  Action<> moved = std::move(copy);
  EXPECT_EQ(moved, first);
}

TEST(DelegateTest, FreeFunctionsCompareByAddress) {
  EXPECT_EQ(Action<>(&Count), Action<>(Count));
  EXPECT_NE(Action<>(&Count), Action<>(&CountTwice));
  // The lambda does the same as Count, but the comparison does not look inside it.
  Action<> lambdaCallingCount = [] { Count(); };
  EXPECT_NE(lambdaCallingCount, Action<>(&Count));
}

TEST(DelegateTest, EmptyDelegatesAreEqualOnlyToEachOther) {
  Door door;
  EXPECT_EQ(Action<>(), Action<>());
  EXPECT_FALSE(Action<>());
  EXPECT_NE(Action<>(), Action<>(&door, &Door::Hit));
}

TEST(DelegateTest, CallsPassArgumentsAndReturnResults) {
  Func<int, int, int> add = [](int x, int y) { return x + y; };
  EXPECT_EQ(add(2, 3), 5);
  std::string seen;
  Action<const std::string&> note = [&](const std::string& s) { seen = s; };
  note.Invoke("LevelNewGameEvent");
  EXPECT_EQ(seen, "LevelNewGameEvent");
}

}  // namespace
