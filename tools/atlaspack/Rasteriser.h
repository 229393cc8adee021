// SVG to pixels with rsvg-convert (Debian's librsvg2-bin), run as a child process without a shell,
// several at a time.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/atlaspack/Picture.h"

namespace atlaspack {

struct RasterJob {
  std::string label;    // names the job in errors
  std::string svgText;  // the finished SVG document
  int size = 0;         // a square output of this many pixels; 0 keeps the document's own size
};

// Whether rsvg-convert is on the PATH.
bool RasteriserAvailable();

// Fills each {{key}} of `svg` with its value. None, with `error`, when the source has a hole no
// parameter fills or a parameter fills no hole (a typo in the list would otherwise go unseen).
std::optional<std::string> FillTemplate(std::string_view svg, const std::map<std::string, std::string>& params,
                                        std::string& error);

// Pictures in job order; none, with `error` naming the job, when any rendering fails. `workDir`
// holds the intermediate files and must exist. A `fontConfig` file, when given, is the only
// fontconfig setup the renderer reads, so that it finds exactly the fonts that file lists.
std::optional<std::vector<Picture>> Rasterise(const std::vector<RasterJob>& jobs, const std::filesystem::path& workDir,
                                              std::string& error, const std::filesystem::path& fontConfig = {});

}  // namespace atlaspack
