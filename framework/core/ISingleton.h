// What every framework singleton offers: a way to be released.
#pragma once

namespace qlFW {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void Dispose() = 0;
};

}  // namespace qlFW
