// The frame-rate counter.
#include "framework/core/ShowFPS.h"

#include <cstdio>

#include "platform/assets/FieldReader.h"
#include "platform/core/Time.h"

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

void ShowFPS::OnFirstFrame() { lastSample = platform::Time::RealtimeSinceStartup(); }

void ShowFPS::OnFrame() {
  const float now = platform::Time::RealtimeSinceStartup();
  // A sample counts the frames that ended after it began; the frame it began in is not one.
  if (now > lastSample) ++frames;
  if (now < lastSample + updateInterval) return;
  fps = static_cast<float>(frames) / (now - lastSample);
  frames = 0;
  lastSample = now;
}

}  // namespace qlFW
