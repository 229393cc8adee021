// A diagnostic component: draws TestCount weighted keys from `values` and logs how often each
// key came up, to check a weight table by eye.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/config/RandomByConfig.h"
#include "platform/core/Component.h"

class RandomByConfigTest : public platform::Component {
 public:
  std::vector<int> values = {2000, 1800, 1600, 400, 80, 40, 30, 10, 5, 1};
  int TestCount = 0;

  // Logs "<weight> --------- <count> --------- <percent>" for every key, in key order.
  void TestResult();

  const std::map<int, int>& Result() const { return result; }

 protected:
  bool TakesFrameHooks() const override { return false; }

 private:
  std::unique_ptr<RandomByConfig> rbc;
  std::map<int, int> result;
};
