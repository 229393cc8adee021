// A component that writes every lifecycle hook it receives into a shared journal, checks that the
// hooks come in a legal order, and can run a scripted action inside any hook.
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace coretest {

enum class Hook { Create, Enable, FirstFrame, Frame, PhysicsStep, LateFrame, ImmediateGui, Disable, Destroy, Count };

inline const char* HookName(Hook h) {
  static constexpr std::array<const char*, static_cast<size_t>(Hook::Count)> names{
      "Create", "Enable", "FirstFrame", "Frame", "PhysicsStep", "LateFrame", "ImmediateGui", "Disable", "Destroy"};
  return names[static_cast<size_t>(h)];
}

inline bool IsPerFrame(Hook h) {
  return h == Hook::Frame || h == Hook::PhysicsStep || h == Hook::LateFrame || h == Hook::ImmediateGui;
}

// Lines read "label:Hook". Violations of the hook order are kept apart so tests can insist on none.
struct Journal {
  std::vector<std::string> lines;
  std::vector<std::string> violations;

  void Write(const std::string& line) { lines.push_back(line); }
  // Only the creation, enable, first-frame, disable and destroy lines.
  std::vector<std::string> Lifecycle() const {
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), [](const std::string& l) {
      for (Hook h : {Hook::Frame, Hook::PhysicsStep, Hook::LateFrame, Hook::ImmediateGui})
        if (l.ends_with(std::string(":") + HookName(h))) return false;
      return true;
    });
    return out;
  }
  size_t Count(const std::string& line) const {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  void Clear() { lines.clear(); }
};

class Probe : public platform::Component {
 public:
  using Action = std::function<void(Probe&)>;

  Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  ~Probe() override {
    if (created_ && !destroyed_) Violation("freed after OnCreate without OnDestroy");
  }

  const std::string& Label() const { return label_; }
  // Runs `action` each time `hook` arrives, after it was written down.
  Probe& When(Hook hook, Action action) {
    actions_[static_cast<size_t>(hook)] = std::move(action);
    return *this;
  }
  // Runs `action` once, the next time `hook` arrives.
  Probe& Once(Hook hook, Action action) {
    auto shared = std::make_shared<Action>(std::move(action));
    return When(hook, [shared, hook](Probe& p) {
      Action run = std::move(*shared);
      p.actions_[static_cast<size_t>(hook)] = nullptr;
      if (run) run(p);
    });
  }
  // Per-frame hooks are written down too unless turned off.
  void SetRecordPerFrame(bool record) { recordPerFrame_ = record; }

 protected:
  void OnCreate() override { Arrive(Hook::Create); }
  void OnEnable() override { Arrive(Hook::Enable); }
  void OnFirstFrame() override { Arrive(Hook::FirstFrame); }
  void OnFrame() override { Arrive(Hook::Frame); }
  void OnPhysicsStep() override { Arrive(Hook::PhysicsStep); }
  void OnLateFrame() override { Arrive(Hook::LateFrame); }
  void OnImmediateGui() override { Arrive(Hook::ImmediateGui); }
  void OnDisable() override { Arrive(Hook::Disable); }
  void OnDestroy() override { Arrive(Hook::Destroy); }

 private:
  void Violation(const std::string& what) { journal_.violations.push_back(label_ + ": " + what); }

  // The legal order: Create once first; Enable and Disable alternate; FirstFrame once while
  // enabled; per-frame hooks only while enabled and after FirstFrame; Destroy once, last,
  // never while enabled.
  void Check(Hook h) {
    if (!Alive()) Violation(std::string(HookName(h)) + " on a dead object");
    if (destroyed_) Violation(std::string(HookName(h)) + " after Destroy");
    switch (h) {
      case Hook::Create:
        if (created_) Violation("Create twice");
        created_ = true;
        break;
      case Hook::Enable:
        if (!created_ || enabled_) Violation("Enable out of order");
        if (!IsActiveAndEnabled()) Violation("Enable while not active and enabled");
        enabled_ = true;
        break;
      case Hook::FirstFrame:
        if (!enabled_ || started_) Violation("FirstFrame out of order");
        started_ = true;
        break;
      case Hook::Disable:
        if (!enabled_) Violation("Disable without Enable");
        enabled_ = false;
        break;
      case Hook::Destroy:
        if (!created_ || enabled_) Violation("Destroy out of order");
        destroyed_ = true;
        break;
      default:
        if (!enabled_ || !started_) Violation(std::string(HookName(h)) + " while not running");
        if (!IsActiveAndEnabled()) Violation(std::string(HookName(h)) + " while not active and enabled");
        break;
    }
  }

  void Arrive(Hook h) {
    Check(h);
    if (recordPerFrame_ || !IsPerFrame(h)) journal_.Write(label_ + ":" + HookName(h));
    if (auto& action = actions_[static_cast<size_t>(h)]) {
      Action run = action;  // the action may replace itself
      run(*this);
    }
  }

  Journal& journal_;
  std::string label_;
  std::array<Action, static_cast<size_t>(Hook::Count)> actions_{};
  bool recordPerFrame_ = true;
  bool created_ = false, enabled_ = false, started_ = false, destroyed_ = false;
};

}  // namespace coretest
