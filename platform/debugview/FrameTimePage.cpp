// The frame time over the last frames, stacked by stage, and each stage's share.
#include <imgui.h>

#include <algorithm>
#include <numeric>

#include "platform/debugview/EnginePages.h"

namespace platform {
namespace {

// Keeps the stage times of the last frames in a ring and draws them as a stacked graph over a
// table of means and shares. DebugView adds a frame each time it draws the overlay, so time spent
// closed leaves no gap in the graph. Graph and table take their colours from here by stage index,
// which makes the table the graph's legend.
constexpr ImU32 kStageColours[StageClock::kStages] = {IM_COL32(90, 170, 250, 255),  IM_COL32(250, 150, 60, 255),
                                                      IM_COL32(120, 210, 110, 255), IM_COL32(230, 210, 80, 255),
                                                      IM_COL32(200, 120, 220, 255), IM_COL32(240, 90, 90, 255),
                                                      IM_COL32(150, 150, 150, 255)};

}  // namespace

void FrameHistory::Add(const StageClock& clock) {
  Stages s{};
  for (int i = 0; i < StageClock::kStages; ++i) s[i] = static_cast<float>(clock.LastFrame()[i] * 1000.0);
  // While the ring fills, next_ stays 0 and At(0) is the first frame. Once full, next_ marks the
  // oldest: frame 241 overwrites slot 0, next_ becomes 1, and At(0) reads slot 1.
  if (frames_.size() < kFrames) {
    frames_.push_back(s);
  } else {
    frames_[next_] = s;
    next_ = (next_ + 1) % kFrames;
  }
}

float FrameHistory::Total(const Stages& s) { return std::accumulate(s.begin(), s.end(), 0.0f); }

void DrawFrameTimePage(const FrameHistory& history) {
  if (history.Size() == 0) return;
  FrameHistory::Stages sum{};
  // Starting at 1 keeps the division below from meeting zero, and frames shorter than 1 ms do not
  // fill the graph.
  float worst = 1;
  for (size_t i = 0; i < history.Size(); ++i) {
    const FrameHistory::Stages& s = history.At(i);
    for (int k = 0; k < StageClock::kStages; ++k) sum[k] += s[k];
    worst = std::max(worst, FrameHistory::Total(s));
  }
  float total = FrameHistory::Total(sum);
  ImGui::Text("mean %.2f ms, worst %.2f ms over %zu frames", static_cast<double>(total / history.Size()),
              static_cast<double>(worst), history.Size());

  // The graph: one column per frame, its stages stacked from the bottom.
  ImVec2 size(ImGui::GetContentRegionAvail().x, 120);
  ImVec2 origin = ImGui::GetCursorScreenPos();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), IM_COL32(20, 20, 24, 255));
  // Divided by the capacity, not by the frames held, so columns keep their width while the history
  // fills from the left.
  float column = size.x / static_cast<float>(FrameHistory::kFrames);
  for (size_t i = 0; i < history.Size(); ++i) {
    const FrameHistory::Stages& s = history.At(i);
    float x = origin.x + column * static_cast<float>(i), y = origin.y + size.y;
    for (int k = 0; k < StageClock::kStages; ++k) {
      // The worst frame reaches the top: if it took 20 ms, a stage of 5 ms is 30 of the 120 pixels
      // high. Screen y grows downwards, hence the subtraction.
      float h = s[k] / worst * size.y;
      draw->AddRectFilled(ImVec2(x, y - h), ImVec2(x + std::max(column, 1.0f), y), kStageColours[k]);
      y -= h;
    }
  }
  // Draw list calls do not move the layout cursor; this reserves the graph's space so that the
  // table starts below it.
  ImGui::Dummy(size);

  if (ImGui::BeginTable("stages", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
    for (int k = 0; k < StageClock::kStages; ++k) {
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(kStageColours[k]), "%s",
                         ClockStageName(static_cast<ClockStage>(k)));
      ImGui::TableSetColumnIndex(1);
      ImGui::Text("%.3f ms", static_cast<double>(sum[k] / history.Size()));
      ImGui::TableSetColumnIndex(2);
      ImGui::Text("%4.1f %%", static_cast<double>(total > 0 ? sum[k] / total * 100 : 0));
    }
    ImGui::EndTable();
  }
}

}  // namespace platform
