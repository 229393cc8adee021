// The stand-alone named event table with argument records.
#include "framework/core/SimpleEvent.h"

#include <gtest/gtest.h>

namespace {

// The handler below casts to this type without a check, so whoever raises "Score" must pass a
// `ScoreArgs`.
struct ScoreArgs : qlFW::SimpleEventArgs {
  int score = 0;
};

TEST(SimpleEvent, HandlersRunPerAdditionGetTheRecordAndDeleteTakesOutTheLastAddition) {
  qlFW::SimpleEvent events;
  int total = 0;
  qlFW::SimpleEvent::Handler add = [&](const qlFW::SimpleEventArgs& args) {
    total += static_cast<const ScoreArgs&>(args).score;
  };
  ScoreArgs args;
  args.score = 5;
  events.Invoke("Score", args);  // nothing added yet
  events.DeleteEvent("Score", add);

  events.AddEvent("Score", add);
  events.AddEvent("Score", add);
  events.Invoke("Score", args);
  // Two additions of one handler add 5 twice. After one deletion a single registration is left,
  // which takes the total from 10 to 15.
  EXPECT_EQ(total, 10);

  events.DeleteEvent("Score", add);
  events.Invoke("Score", args);
  EXPECT_EQ(total, 15);
}

}  // namespace
