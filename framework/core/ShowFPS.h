// An on-screen frame-rate counter: counts frames against the real clock and, when switched on in
// the scene, shows the rate with two decimals in the immediate-mode pass.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/GuiStyle.h"

namespace platform {
class FieldReader;
}

namespace qlFW {

class ShowFPS : public platform::Component {
 public:
  bool isShowFPS = false;
  float updateInterval = 1;

  // Frames per second over the last full sample; 0 before the first sample.
  float Fps() const { return fps; }
  // "60.00 Fps".
  std::string Label() const;

  // The fields a scene file may set: "isShowFPS", "updateInterval".
  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnImmediateGui() override;

 private:
  float lastSample = 0;
  int frames = 0;
  float fps = 0;
  platform::GuiStyle fontStyle;
};

}  // namespace qlFW
