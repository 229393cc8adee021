// Atlas descriptions.
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/JsonTextCheck.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace platform {

// Builds an atlas from a JSON description and its picture, all or nothing: the first fault is
// logged with the source's name and ends the parse with null, so a caller never gets a partly
// filled atlas. The checks run from the outside in, first picture, text and top-level shape, then
// each sprite's area and border. Later steps read values without testing them again, so the order
// matters. Sprites share the one texture and are found by name through GetSprite.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::vector<uint8_t>& description,
                                                std::shared_ptr<Texture> texture, const std::string& source) {
  if (!texture) {
    Log::Error("Sprite atlas '" + source + "': its picture is missing or damaged");
    return nullptr;
  }
  if (auto fault = JsonTextFault(description)) {
    Log::Error("Sprite atlas '" + source + "': " + *fault);
    return nullptr;
  }
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value, tested
  // next.
  auto json = nlohmann::json::parse(description.begin(), description.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("sprites") || !json["sprites"].is_object()) {
    Log::Error("Sprite atlas '" + source + "': expected an object with \"sprites\"");
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  // Serves the bounds check and the flip to bottom-first rows: in a picture 256 high, an area with
  // y 0 and h 64 starts at 256 - 0 - 64 = 192.
  Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  for (auto& item : json["sprites"].items()) {
    const std::string& name = item.key();
    auto& area = item.value();
    auto number = [&](const char* key) { return area.is_object() && area.contains(key) && area[key].is_number(); };
    if (!number("x") || !number("y") || !number("w") || !number("h")) {
      Log::Error("Sprite atlas '" + source + "': sprite '" + name + "' needs numbers x, y, w and h");
      return nullptr;
    }
    float x = area["x"].get<float>(), y = area["y"].get<float>(), w = area["w"].get<float>(),
          h = area["h"].get<float>();
    // Touching the edge is allowed: in a picture 256 wide, x 192 with w 64 passes, while x 200
    // gives 264 and fails.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > size.x || y + h > size.y) {
      Log::Error("Sprite atlas '" + source + "': sprite '" + name + "' lies outside the picture");
      return nullptr;
    }
    SpriteBorder border;
    if (area.contains("border")) {
      const auto& b = area["border"];
      const bool numbers =
          b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number(); });
      if (!numbers) {
        Log::Error("Sprite atlas '" + source + "': sprite '" + name +
                   "' needs its border as [left, bottom, right, top]");
        return nullptr;
      }
      border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
      // Edges may meet and leave no middle, but may not overlap.
      if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
          border.left + border.right > w || border.bottom + border.top > h) {
        Log::Error("Sprite atlas '" + source + "': sprite '" + name + "' has a border that does not fit its " +
                   std::to_string(static_cast<int>(w)) + " x " + std::to_string(static_cast<int>(h)) + " pixels");
        return nullptr;
      }
    }
    // Texture rows run bottom-first.
    atlas->sprites_[name] = std::make_shared<Sprite>(name, texture, size, Rect{x, size.y - y - h, w, h}, border);
  }
  return atlas;
}

// The sprite is shared and holds the texture itself, so it may outlive the atlas.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace platform
