// Named sprites cut out of one picture. Stored as NAME.atlas.json beside NAME.png:
//   {"sprites": {"axe": {"x": 0, "y": 0, "w": 64, "h": 64}, ...}}
// with x, y the top-left corner of each area in the picture, y counted downwards as image
// editors show it. A sprite drawn sliced adds "border": [left, bottom, right, top], its edge widths
// in pixels (none negative, left + right no more than w, bottom + top no more than h).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace platform {

class SpriteAtlas {
 public:
  // Empty, with the fault logged, when the description is damaged, names areas outside the picture
  // or gives a border that does not fit its sprite.
  static std::shared_ptr<SpriteAtlas> Parse(const std::vector<uint8_t>& description, std::shared_ptr<Texture> texture,
                                            const std::string& source);

  // Empty when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
  size_t SpriteCount() const { return sprites_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace platform
