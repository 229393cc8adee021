// The install id: a random id made once per save folder ("analytics/install_id") and kept there,
// so the events of one installation can be told from another's without naming the machine.
#pragma once
#include <string>

namespace qlFW::SDK {

class InstallId {
 public:
  static constexpr const char* kFileName = "install_id";

  // The id kept in `folder`, made (and the folder with it) when there is none or it is damaged.
  // Empty when the folder cannot be written; the caller goes on without one.
  static std::string ReadOrMake(const std::string& folder);
};

}  // namespace qlFW::SDK
