// Image geometry.
#include "platform/ui/Image.h"

#include "platform/assets/FieldReader.h"
#include "platform/ui/SpriteAtlas.h"

namespace platform {

void Image::SetNativeSize() {
  RectTransform* rect = Rectangle();
  if (!sprite_ || !rect) return;
  Vector2 size = sprite_->NativeSize();
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::Populate(const GraphicContext&, GraphicQuads& out) const {
  RectTransform* rect = Rectangle();
  if (!rect) return;
  Rect r = rect->GetRect();
  GraphicQuad quad;
  quad.corners = {r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}};
  if (sprite_) {
    quad.uvs = sprite_->Uvs();
    quad.texture = sprite_->GetTexture();
  }
  quad.color = DrawColor();
  out.push_back(std::move(quad));
}

// "sprite" names a picture; or "atlas" names an atlas and "spriteName" the sprite in it.
void Image::ReadFields(const FieldReader& f) {
  ReadGraphicFields(f);
  f.Read("sprite", sprite_);
  std::shared_ptr<SpriteAtlas> atlas;
  std::string name;
  if (f.Read("atlas", atlas) && f.Read("spriteName", name)) {
    sprite_ = atlas->GetSprite(name);
    if (!sprite_) f.Field("spriteName").Fail("the atlas has no sprite '" + name + "'");
  }
  bool nativeSize = false;
  if (f.Read("setNativeSize", nativeSize) && nativeSize) SetNativeSize();
}

}  // namespace platform
