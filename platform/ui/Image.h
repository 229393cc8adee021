// A sprite (or a plain colour when it has none) stretched over the element's rectangle.
#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class FieldReader;

class Image : public Graphic {
 public:
  void ReadFields(const FieldReader& fields);
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // The rectangle takes the sprite's size in pixels as its size in design units.
  void SetNativeSize();

  void Populate(const GraphicContext& context, GraphicQuads& out) const override;

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

 private:
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace platform
