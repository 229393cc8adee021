// The ad card's countdown and its close button.
#include "framework/sdk/AdCard.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"

namespace qlFW::SDK {

using namespace platform;

void AdCard::Init() {
  txtCount = Find<Text>("Count");
  FindButton("CloseBtn", Action<>(this, &AdCard::OnBtnClose));
  goClose = FindSceneObject("CloseBtn");
}

void AdCard::Play(float seconds, Action<> leave) {
  leaveEarly = std::move(leave);
  goClose->SetActive(static_cast<bool>(leaveEarly));
  RoutineScheduler::Current().Start(*this, Countdown(seconds), "Countdown");
}

Routine AdCard::Countdown(float seconds) {
  const float end = Time::UnscaledTime() + seconds;
  for (float left = seconds; left > 0; left = end - Time::UnscaledTime()) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", std::ceil(left * 10) / 10);
    txtCount->SetText(text);
    co_await NextFrame{};
  }
  txtCount->SetText("0.0");
}

void AdCard::CloseOnFirstFrame() { RoutineScheduler::Current().Start(*this, CloseLater(), "CloseLater"); }

Routine AdCard::CloseLater() {
  co_await NextFrame{};
  Close();
}

void AdCard::OnBtnClose() {
  if (!leaveEarly) return;
  Action<> leave = std::move(leaveEarly);
  leaveEarly = {};
  leave();
}

}  // namespace qlFW::SDK
