// The per-engine service that runs routines: it owns their frames, resumes frame, time and
// condition waits at the routine stage and end-of-frame waits at the end of the frame.
//
// Rules it keeps:
// - Starting runs the routine at once, synchronously, up to its first wait.
// - Each pass resumes routines in the order they started waiting; a wait begun in a frame is
//   first checked in the next frame (end-of-frame waits: at the end of the same frame).
// - A routine ends when its host is destroyed or the host's object goes inactive (the host's
//   DeactivationCount changes); switching off only the component does not stop it. It is never
//   resumed after that, and its frame is freed at the scheduler's next pass.
// - Stopping may come from anywhere, also from inside the routine itself or from a routine
//   nested in it: a routine on the stack is marked and its frame freed as soon as it suspends.
// - A routine's locals must not reach into the host from their destructors: the frame may be
//   freed after the host.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {

class RoutineScheduler : public EngineService {
 public:
  explicit RoutineScheduler(Engine& engine);
  ~RoutineScheduler() override;

  // The scheduler of the running engine.
  static RoutineScheduler& Current();

  // Runs `routine` on `host` up to its first wait. Refused, with a warning and an empty handle,
  // when the host's object is inactive or gone. `name` is what stop-by-name and logs use.
  RoutineHandle Start(Component& host, Routine routine, std::string name = {});

  bool IsRunning(RoutineHandle handle) const;
  void Stop(RoutineHandle handle);
  // Stops the routine only if it runs on `host`.
  void Stop(RoutineHandle handle, const Component& host);
  void StopNamed(const Component& host, std::string_view name);
  // Every routine running on `host`, whoever started it.
  void StopAll(const Component& host);

  // Routines whose frames are alive.
  size_t RunningCount() const { return running_; }

  // ---- used by the routine awaiters ---------------------------------------------------------
  void BeginWait(uint32_t slot, std::coroutine_handle<> resumeAt, RoutineWaitKind kind, float seconds);
  void BeginConditionWait(uint32_t slot, std::coroutine_handle<> resumeAt, const std::function<bool()>* condition,
                          bool wanted);
  bool IsSameRoutine(uint32_t slot, RoutineHandle handle) const;

 private:
  struct Slot {
    Routine::Handle root;              // owned frame of the outermost routine; empty when free
    std::coroutine_handle<> resumeAt;  // the innermost frame, where the wait was made
    Ref<Component> host;
    uint32_t hostDeactivations = 0;
    uint32_t generation = 1;
    RoutineWaitKind wait = RoutineWaitKind::None;
    bool busy = false;  // on the stack: being resumed or checking its condition
    bool stopRequested = false;
    bool conditionWanted = true;
    long waitFrame = 0;
    double wakeAt = 0;
    const std::function<bool()>* condition = nullptr;
    std::string name;
  };
  struct Entry {
    uint32_t index;
    uint32_t generation;
  };
  enum class Check { Waiting, Due, Gone };

  uint32_t AllocateSlot();
  void RunPass(std::vector<Entry>& list);
  Check CheckWait(uint32_t index);
  Check CheckCondition(uint32_t index);
  void Resume(uint32_t index);
  void AfterRun(uint32_t index);
  void StopSlot(uint32_t index);
  void Free(uint32_t index);
  void ReportError(const Slot& slot) const;
  std::string Describe(const Slot& slot) const;
  bool HostHolds(const Slot& slot) const;
  const Slot* Find(RoutineHandle handle) const;
  template <class Match>
  void StopWhere(Match match);

  Engine& engine_;
  uint32_t id_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> waiting_;  // frame, time and condition waits, in the order they began
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> passing_;  // the list being worked through by a pass
  std::vector<Entry> kept_;     // entries of that list that go on waiting
  size_t running_ = 0;
};

}  // namespace platform
