// The 2D draw list, handed to the renderer's backend once per frame after the 3D passes.
#include "platform/render/Renderer2D.h"

#include "platform/render/Renderer.h"

namespace platform {

Renderer2D::Renderer2D(Engine& engine) {
  engine.AddStage(FrameStage::Render, kFlushOrder, [this] { Flush(); });
}

Renderer2D& Renderer2D::Get() { return Engine::Current().Service<Renderer2D>(); }

void Renderer2D::Submit(const Quad2D& quad) {
  pending_.push_back(quad);
  ++submitted_;
}

const std::string* Renderer2D::Label(std::string_view name) { return &*labels_.emplace(name).first; }

bool Renderer2D::Labelling() const { return Renderer::Get().Backend().Profiling(); }

void Renderer2D::Flush() {
  Renderer::Get().Backend().DrawQuads(pending_);
  lastFrame_.swap(pending_);
  pending_.clear();
}

}  // namespace platform
