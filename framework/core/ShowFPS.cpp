// The frame-rate counter.
#include "framework/core/ShowFPS.h"

#include <cstdio>

#include "platform/assets/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/ui/ImmediateGui.h"

namespace qlFW {

std::string ShowFPS::Label() const {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f Fps", static_cast<double>(fps));
  return text;
}

void ShowFPS::ReadFields(const platform::FieldReader& fields) {
  fields.Read("isShowFPS", isShowFPS);
  fields.Read("updateInterval", updateInterval);
}

void ShowFPS::OnFirstFrame() {
  lastSample = platform::Time::RealtimeSinceStartup();
  fontStyle.textColor = {1, 0, 0, 1};
  fontStyle.fontSize = 40;
}

void ShowFPS::OnFrame() {
  const float now = platform::Time::RealtimeSinceStartup();
  // A sample counts the frames that ended after it began; the frame it began in is not one.
  if (now > lastSample) ++frames;
  if (now < lastSample + updateInterval) return;
  fps = static_cast<float>(frames) / (now - lastSample);
  frames = 0;
  lastSample = now;
}

// Near the top-left corner of the screen.
void ShowFPS::OnImmediateGui() {
  if (isShowFPS) platform::ImmediateGui::Label(platform::ImmediateGui::FromTop({100, 5, 100, 100}), Label(), fontStyle);
}

}  // namespace qlFW
