// atlaspack --source data-src/ui --resources data/Resources [--sheet FILE --font FILE.ttf]
//           [--texts data-src/tables/Language.csv --fonts data/Resources/Fonts]
// makes the interface art: see data-src/ui/README.md.
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "tools/atlaspack/Rasteriser.h"
#include "tools/atlaspack/UiArt.h"

// Reads the command line into flag and value pairs, checks them and the rasteriser, and hands the
// options to BuildUiArt. A bad command line prints the usage and returns 2; a missing rasteriser
// or a failed build returns 1, with the reason on standard error; success prints the counts and
// returns 0.
int main(int argc, char** argv) {
  static const std::set<std::string> known{"--source", "--resources", "--sheet", "--font", "--texts", "--fonts"};
  std::map<std::string, std::string> flags;
  bool usable = argc % 2 == 1;
  // An unknown flag, or a repeated one, which emplace does not insert, ends the loop.
  for (int i = 1; usable && i + 1 < argc; i += 2)
    usable = known.count(argv[i]) && flags.emplace(argv[i], argv[i + 1]).second;
  // Equal counts mean both flags of a pair or neither.
  usable = usable && flags.count("--source") && flags.count("--resources") &&
           flags.count("--sheet") == flags.count("--font") && flags.count("--texts") == flags.count("--fonts");
  if (!usable) {
    std::cerr << "usage: atlaspack --source DIR --resources DIR [--sheet FILE.png --font FILE.ttf] [--texts FILE.csv "
                 "--fonts DIR]\n";
    return 2;
  }
  if (!atlaspack::RasteriserAvailable()) {
    std::cerr
        << "atlaspack: rsvg-convert is not installed (Debian package librsvg2-bin; scripts/deps.sh installs it)\n";
    return 1;
  }
  // operator[] gives an empty string for a flag that was left out, and an empty sheet path means
  // no sheet.
  atlaspack::UiArtOptions options{flags["--source"], flags["--resources"], flags["--sheet"],
                                  flags["--font"],   flags["--texts"],     flags["--fonts"]};
  atlaspack::UiArtResult result;
  std::string error;
  if (!atlaspack::BuildUiArt(options, result, error)) {
    std::cerr << "atlaspack: " << error << "\n";
    return 1;
  }
  std::cout << "atlaspack: " << result.sprites << " sprites in a " << result.atlasWidth << " x " << result.atlasHeight
            << " atlas, " << result.wordPictures << " pictures by language; " << result.written.size()
            << " files written\n";
  return 0;
}
