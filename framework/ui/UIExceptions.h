// The two errors of a view's child lookups: a path that names no child, and a child without the
// asked component. Each has a shared text; the one-argument forms carry a full message.
#pragma once
#include <stdexcept>
#include <string>

namespace qlFW {

class NoComponentException : public std::runtime_error {
 public:
  static inline const std::string errorMsg = " - Component is not exsit!";
  NoComponentException() : std::runtime_error(errorMsg) {}
  explicit NoComponentException(const std::string& message) : std::runtime_error(message) {}
};

class NoTransformException : public std::runtime_error {
 public:
  static inline const std::string errorMsg = " - Transform is not exsit!";
  NoTransformException() : std::runtime_error(errorMsg) {}
  explicit NoTransformException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qlFW
