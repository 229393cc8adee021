// The mark is stored before the action runs, so an action that throws is not run again.
#include "framework/sdk/JustOnceData.h"

#include "platform/storage/Prefs.h"

namespace qlFW::SDK {

JustOnceData::JustOnceData(std::string signKey, platform::Action<> dataAction)
    : signKey(std::move(signKey)), dataAction(std::move(dataAction)) {
  isFirst = platform::Prefs::GetInt(this->signKey, 0) == 0;
}

void JustOnceData::Send() {
  if (!isFirst) return;
  isFirst = false;
  platform::Prefs::SetInt(signKey, 1);
  if (dataAction) dataAction();
}

}  // namespace qlFW::SDK
