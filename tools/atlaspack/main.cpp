// atlaspack --source data-src/ui --resources data/Resources [--sheet FILE --font FILE.ttf]
// makes the interface art: see data-src/ui/README.md.
#include <iostream>
#include <map>
#include <string>

#include "tools/atlaspack/Rasteriser.h"
#include "tools/atlaspack/UiArt.h"

int main(int argc, char** argv) {
  std::map<std::string, std::string> flags;
  for (int i = 1; i + 1 < argc; i += 2) flags[argv[i]] = argv[i + 1];
  if (argc % 2 == 0 || !flags.count("--source") || !flags.count("--resources") ||
      flags.count("--sheet") != flags.count("--font") || flags.size() != (flags.count("--sheet") ? 4u : 2u)) {
    std::cerr << "usage: atlaspack --source DIR --resources DIR [--sheet FILE.png --font FILE.ttf]\n";
    return 2;
  }
  if (!atlaspack::RasteriserAvailable()) {
    std::cerr << "atlaspack: rsvg-convert is not installed (Debian package librsvg2-bin; scripts/deps.sh installs it)\n";
    return 1;
  }
  atlaspack::UiArtOptions options{flags["--source"], flags["--resources"], flags["--sheet"], flags["--font"]};
  atlaspack::UiArtResult result;
  std::string error;
  if (!atlaspack::BuildUiArt(options, result, error)) {
    std::cerr << "atlaspack: " << error << "\n";
    return 1;
  }
  std::cout << "atlaspack: " << result.sprites << " sprites in a " << result.atlasWidth << " x " << result.atlasHeight
            << " atlas; " << result.written.size() << " files written\n";
  return 0;
}
