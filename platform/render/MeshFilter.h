// Which mesh an object shows; its MeshRenderer draws it.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

class FieldReader;

class MeshFilter : public Component {
 public:
  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  // "mesh": a primitive's name ("Cube") or a mesh asset ({"asset": "Models/Door"}).
  void ReadFields(const FieldReader& fields);

 protected:
  bool TakesFrameHooks() const override { return false; }
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace platform
