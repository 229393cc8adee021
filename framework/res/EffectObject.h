// The component on every pooled effect instance: it shows the instance for a while (restarting
// its particle systems by re-activating it) and then hands it back to its pool.
#pragma once
#include <memory>

#include "platform/core/Component.h"

namespace qlFW {

class EffectPool;

class EffectObject : public platform::Component {
 public:
  // The default display time of Show().
  float seconds = 0;

  void SetPool(std::weak_ptr<EffectPool> owner) { pool = std::move(owner); }
  void SetShowTime(float showSeconds) { timer = showSeconds; }
  void Show() { Show(seconds); }
  void Show(float showSeconds);
  // Starts the display with the time already set.
  void StartDisplay();

  bool IsCountDown() const { return isCountDown; }
  float Timer() const { return timer; }

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  bool isCountDown = false;
  std::weak_ptr<EffectPool> pool;
  float timer = 0;
};

}  // namespace qlFW
