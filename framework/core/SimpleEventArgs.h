// The argument record handed to SimpleEvent handlers; events that need data derive from it.
#pragma once

namespace qlFW {

class SimpleEventArgs {
 public:
  virtual ~SimpleEventArgs() = default;
};

}  // namespace qlFW
