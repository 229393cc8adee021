// One frame's UI work on a canvas of 200 elements (images and texts in nested rows): lay out,
// raycast the pointer and batch the quads into the 2D draw list. Once with nothing moving, once
// with every row moving each frame as in a scrolling list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessApp.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

RectTransform& Place(SceneObject* o, Vector2 at, Vector2 size) {
  auto& rect = static_cast<RectTransform&>(o->GetTransform());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

// 20 rows, each a background with 8 images and a label: 200 elements.
std::vector<RectTransform*> BuildRows(Transform& canvas) {
  std::vector<RectTransform*> rows;
  for (int row = 0; row < 20; ++row) {
    SceneObject* line = SceneObject::CreateWith<RectTransform>("Row" + std::to_string(row), &canvas);
    rows.push_back(&Place(line, {0, 600.0f - row * 60.0f}, {700, 56}));
    line->AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.3f, 1});
    for (int i = 0; i < 8; ++i) {
      SceneObject* cell = SceneObject::CreateWith<RectTransform>("Cell", &line->GetTransform());
      Place(cell, {-300.0f + i * 60.0f, 0}, {50, 50});
      cell->AddComponent<Image>();
    }
    SceneObject* label = SceneObject::CreateWith<RectTransform>("Label", &line->GetTransform());
    Place(label, {250, 0}, {150, 50});
    auto* text = label->AddComponent<Text>();
    text->SetText("Row " + std::to_string(row));
    text->SetFontSize(30);
  }
  return rows;
}

void CanvasFrame(benchmark::State& state, bool scrolling) {
  HeadlessApp app;
  SceneObject* root = SceneObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<CanvasScaler>();
  auto* canvas = root->AddComponent<Canvas>();
  std::vector<RectTransform*> rows = BuildRows(root->GetTransform());
  app.Step(2);  // glyphs rasterised once, as in any running game
  CanvasSystem& canvases = app.GetEngine().Service<CanvasSystem>();
  EventSystem& events = app.GetEngine().Service<EventSystem>();
  Renderer2D& renderer = app.GetEngine().Service<Renderer2D>();
  size_t quads = 0;
  float offset = 0;
  for (auto _ : state) {
    if (scrolling) {
      offset = offset > 50 ? 0 : offset + 1;
      for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetAnchoredPosition({0, 600.0f - static_cast<float>(i) * 60 + offset});
    }
    canvases.LayoutAll();
    benchmark::DoNotOptimize(events.Raycast({375, 667}));
    size_t before = renderer.Pending().size();
    canvases.PrepareAll();
    canvases.DrawAll();
    quads = renderer.Pending().size() - before;
    state.PauseTiming();
    app.Step();  // hands the list to the backend so it does not grow
    state.ResumeTiming();
  }
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["elements"] = static_cast<double>(canvas->Elements().Elements().size());
}

void BM_CanvasFrame(benchmark::State& state) { CanvasFrame(state, false); }
void BM_CanvasFrameScrolling(benchmark::State& state) { CanvasFrame(state, true); }
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFrameScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
