// The list of interface art (data-src/ui/art.txt): which SVG source makes which atlas sprite,
// which sprites are also written as single icons, and the application icon's sizes.
//
//   atlas    UI/CommonAtlas
//   sprite   wheel_digit_7  wheel/digit.svg  text=7
//   icons    Icons/Common   axe hammer
//   appicon  Icons/App/doorrace  app/icon.svg  32 64 256
//
// One entry a line, words split by blanks; a line starting with '#' is a comment (colours are
// written #RRGGBB inside an entry). A sprite's key=value words fill
// the {{key}} holes of its SVG source, so near-identical sprites share one source.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atlaspack {

struct SpriteSource {
  std::string name;
  std::string svg;  // relative to the list's folder
  std::map<std::string, std::string> params;
  int line = 0;
};

struct IconSet {
  std::string folder;  // asset folder under the resources, e.g. Icons/Common
  std::vector<std::string> sprites;
};

struct AppIcon {
  std::string path;  // asset path without size and extension, e.g. Icons/App/doorrace
  std::string svg;
  std::vector<int> sizes;
};

struct ArtList {
  std::string atlas;  // asset path of the atlas, e.g. UI/CommonAtlas
  std::vector<SpriteSource> sprites;
  std::vector<IconSet> icons;
  std::vector<AppIcon> appIcons;
};

// None, with `error` as "FILE:LINE: what", when an entry is malformed, a sprite name is used
// twice or an icon names a sprite that is not listed.
std::optional<ArtList> ParseArtList(std::string_view text, const std::string& file, std::string& error);

}  // namespace atlaspack
