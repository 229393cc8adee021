// Image geometry.
#include "platform/ui/Image.h"

#include <array>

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
  if (type_ == Type::Sliced && sprite_ && !sprite_->Border().IsEmpty()) {
    PopulateSliced(r, out);
    return;
  }
  GraphicQuad quad;
  quad.corners = {r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}};
  if (sprite_) {
    quad.uvs = sprite_->Uvs();
    quad.texture = sprite_->GetTexture();
  }
  quad.color = DrawColor();
  out.push_back(std::move(quad));
}

// A 3 x 3 grid: the border is in sprite pixels, one pixel to a design unit as SetNativeSize has
// it (times the border scale). A rectangle narrower (or lower) than its two borders shrinks both
// in proportion, so the corners meet instead of overlapping.
void Image::PopulateSliced(const Rect& r, GraphicQuads& out) const {
  const SpriteBorder b = sprite_->Border();
  auto fit = [](float low, float high, float room) {
    const float sum = low + high;
    const float k = sum > room && sum > 0 ? room / sum : 1.0f;
    return std::array<float, 2>{low * k, high * k};
  };
  const float k = borderScale_;
  const auto [left, right] = fit(b.left * k, b.right * k, r.width);
  const auto [bottom, top] = fit(b.bottom * k, b.top * k, r.height);
  const std::array<float, 4> xs{r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
  const std::array<float, 4> ys{r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};

  const Rect area = sprite_->Area();
  const Vector2 texture = sprite_->TextureSize();
  const float tw = texture.x > 0 ? texture.x : 1, th = texture.y > 0 ? texture.y : 1;
  const std::array<float, 4> us{area.XMin() / tw, (area.XMin() + b.left) / tw, (area.XMax() - b.right) / tw,
                                area.XMax() / tw};
  const std::array<float, 4> vs{area.YMin() / th, (area.YMin() + b.bottom) / th, (area.YMax() - b.top) / th,
                                area.YMax() / th};
  const Color color = DrawColor();
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // An edge of width zero (a border of 0, or a middle the borders fill) draws nothing.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      GraphicQuad quad;
      quad.corners = {Vector2{xs[column], ys[row]}, Vector2{xs[column], ys[row + 1]},
                      Vector2{xs[column + 1], ys[row + 1]}, Vector2{xs[column + 1], ys[row]}};
      quad.uvs = {Vector2{us[column], vs[row]}, Vector2{us[column], vs[row + 1]}, Vector2{us[column + 1], vs[row + 1]},
                  Vector2{us[column + 1], vs[row]}};
      quad.texture = sprite_->GetTexture();
      quad.color = color;
      out.push_back(std::move(quad));
    }
  }
}

// "sprite" names a picture; or "atlas" names an atlas and "spriteName" the sprite in it.
// "imageType" ("type" is taken: it names the component class) is "Simple" (the default) or
// "Sliced"; "borderScale" scales a sliced image's border.
void Image::ReadFields(const FieldReader& f) {
  ReadGraphicFields(f);
  f.Read("sprite", sprite_);
  std::shared_ptr<SpriteAtlas> atlas;
  std::string name;
  if (f.Read("atlas", atlas) && f.Read("spriteName", name)) {
    sprite_ = atlas->GetSprite(name);
    if (!sprite_) f.Field("spriteName").Fail("the atlas has no sprite '" + name + "'");
  }
  f.ReadNamed("imageType", type_, {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}});
  if (f.Read("borderScale", borderScale_) && !(borderScale_ > 0)) {
    borderScale_ = 1;
    f.Field("borderScale").Fail("expected a number above 0");
  }
  bool nativeSize = false;
  if (f.Read("setNativeSize", nativeSize) && nativeSize) SetNativeSize();
}

}  // namespace platform
