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
// the {{key}} holes of its SVG source, so near-identical sprites share one source; two keys are
// the list's own instead. `border=L,B,R,T` makes the sprite sliced: the edge widths in pixels
// (left, bottom, right, top) that the atlas description carries, so a small picture of a frame
// stretches to any size with its corners kept. `size=WxH` is the size its picture must have (a
// sliced sprite's picture is drawn small, and the check catches a source drawn at the wrong size).
//
//   sprite   operation_bg  panels/operation_bg.svg  size=120x120 border=56,56,56,56
//
// A picture that holds words is made once per language of the text table, as a picture of its
// own in a panel's image folder, where the panel's localisation finds it by key:
//
//   words    UI/Settlement/Images  image.win_title  settlement/win_title.svg  title=win.title fontsize=76 fit=470
//
// The language's text of the image key (image.win_title) names the language's picture. Each
// HOLE=TEXT_KEY fills {{HOLE}} with that key's text in the language; {{font}} takes the family of
// the language's font and {{fontsize}} the font size, `fontsize` or smaller so that each text's
// ink stays within `fit` pixels wide.
#pragma once
#include <array>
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
  int width = 0, height = 0;                 // from size=WxH; 0 when the line gives none
  std::optional<std::array<int, 4>> border;  // left, bottom, right, top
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

struct WordPicture {
  std::string folder;    // asset folder of the pictures, e.g. UI/Settlement/Images
  std::string imageKey;  // the text key whose text in a language names its picture
  std::string svg;
  std::map<std::string, std::string> words;  // hole -> text key
  int fontSize = 0, fit = 0;
  int line = 0;
};

struct ArtList {
  std::string atlas;  // asset path of the atlas, e.g. UI/CommonAtlas
  std::vector<SpriteSource> sprites;
  std::vector<IconSet> icons;
  std::vector<AppIcon> appIcons;
  std::vector<WordPicture> wordPictures;
};

// None, with `error` as "FILE:LINE: what", when an entry is malformed, a sprite name is used
// twice, a border does not fit the size given, or an icon names a sprite that is not listed.
std::optional<ArtList> ParseArtList(std::string_view text, const std::string& file, std::string& error);

}  // namespace atlaspack
