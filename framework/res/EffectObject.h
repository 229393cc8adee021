// The component on every pooled effect instance: it shows the instance for a while (restarting
// its particle systems by re-activating it) and then hands it back to its pool.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"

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

  // The start colour of every particle system of the instance.
  void SetMainColor(platform::Color color);
  // The material of every particle system of the instance that has a renderer.
  void Setmat(std::shared_ptr<platform::Material> mat);

  bool IsCountDown() const { return isCountDown; }
  float Timer() const { return timer; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  bool isCountDown = false;
  std::weak_ptr<EffectPool> pool;
  float timer = 0;
  std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
};

}  // namespace qlFW
