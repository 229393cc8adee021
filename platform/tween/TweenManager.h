// The per-engine service that owns every tween and moves them at the tween stage of each
// frame, in the order they were made. A tween made or restarted in a frame first moves in the
// next one, so its time matches the game clock. Killed tweens are freed at the end of the pass;
// handles to them read as inactive at once.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/TweenRecord.h"

namespace platform {

struct TweenId {
  uint32_t owner = 0;  // the manager's id; 0 for an empty handle
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const TweenId&) const = default;
};

class TweenManager : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  static TweenManager& Current();
  // The running engine's manager, if there is one.
  static TweenManager* Find();

  TweenId Add(std::unique_ptr<TweenRecord> record);
  // nullptr once the tween was killed or freed, or when the id is another manager's.
  TweenRecord* Get(TweenId id) const;

  // With `complete` it first jumps to its end and fires its completion.
  void Kill(TweenRecord& record, bool complete);
  void Restart(TweenRecord& record, bool includeDelay);
  // Kills every tween (not those inside sequences) whose target is `target`; answers how many.
  int KillTweensOf(const Object& target, bool complete);
  size_t ActiveCount() const;

 private:
  struct Slot {
    std::unique_ptr<TweenRecord> record;
    uint32_t generation = 1;
  };

  void Update();
  void Advance(TweenRecord& record, float deltaTime);
  void Finish(TweenRecord& record);
  void KillQuietly(TweenRecord& record);
  void Sweep();
  void Free(uint32_t index);

  Engine& engine_;
  uint32_t id_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> roots_;  // slots of the tweens moved by the manager, in creation order
};

}  // namespace platform
