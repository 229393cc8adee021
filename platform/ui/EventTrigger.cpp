// Event trigger entries.
#include "platform/ui/EventTrigger.h"

namespace platform {

void EventTrigger::AddListener(EventTriggerType type, Action<PointerEventData&> action) {
  for (Entry& entry : triggers_)
    if (entry.eventID == type) {
      entry.callback.Add(std::move(action));
      return;
    }
  triggers_.push_back({type, {}});
  triggers_.back().callback.Add(std::move(action));
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& e) {
  // Entries are copied: a callback may add entries while it runs.
  std::vector<MulticastAction<PointerEventData&>> matching;
  for (Entry& entry : triggers_)
    if (entry.eventID == type) matching.push_back(entry.callback);
  for (auto& callback : matching) callback.Invoke(e);
}

}  // namespace platform
