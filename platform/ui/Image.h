// A sprite (or a plain colour when it has none) over the element's rectangle: stretched whole
// (simple), or sliced: the sprite's border corners at their native size, its edges stretched
// along their side and its middle both ways, so rounded frames keep their corners at any size.
#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class FieldReader;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  void ReadFields(const FieldReader& fields);
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  // Sliced: the border's size in design units per sprite pixel (1, the default, is the native
  // size). A frame shown smaller than its picture was drawn for keeps its corners in proportion.
  float BorderScale() const { return borderScale_; }
  void SetBorderScale(float scale) { borderScale_ = scale > 0 ? scale : 1; }
  // The rectangle takes the sprite's size in pixels as its size in design units.
  void SetNativeSize();

  // A sliced image whose sprite has no border draws as a simple one.
  void Populate(const GraphicContext& context, GraphicQuads& out) const override;

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

 private:
  void PopulateSliced(const Rect& r, GraphicQuads& out) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  float borderScale_ = 1;
};

}  // namespace platform
