// gallery [--data DIR] [--out DIR] [--portraits DIR]: renders the contact sheets of the generated
// 3D content, and with --portraits the shop's picture of each outfit (data/Resources/UI/Shop/Images). The
// templates are read from a copy of the data folder whose component lists keep only what the
// engine itself draws and moves, so the sheets show the content without the game's behaviour.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"
#include "tools/gallery/Sheets.h"

namespace fs = std::filesystem;

namespace {

// Stages a trimmed copy of the resources in the temporary folder and draws the contact sheets from
// it, leaving the source data as it was. For each template in the generated folders, the component
// lists are filtered against the engine's registry at every level of the child tree. main reads
// the flags, then hands each sheet to one lambda that opens a stage, points the resource store at
// the copy and adds up the failures. The copy is made when the first window opens, shared by the
// later sheets and deleted at the end.
void KeepEngineComponents(nlohmann::ordered_json& node) {
  if (!node.is_object()) return;
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (auto& c : *it)
      if (c.is_object() && c.contains("type") && platform::ComponentRegistry::Find(c["type"].get<std::string>()))
        kept.push_back(c);
    *it = kept;
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (auto& child : *it) KeepEngineComponents(child);
}

// Copies the resources, trimming the templates of the generated folders.
fs::path StagedResources(const fs::path& resources) {
  // The process id keeps two galleries running at once out of each other's copy.
  fs::path staged = fs::temp_directory_path() / ("doorrace-gallery-" + std::to_string(::getpid()));
  // A folder left by an earlier process with the same id has to go, because fs::copy reports an
  // error for a file that already exists. Removing a missing folder does nothing.
  fs::remove_all(staged);
  fs::copy(resources, staged, fs::copy_options::recursive);
  for (const char* folder : {"Roles", "Doors", "Track", "Effect"}) {
    if (!fs::exists(staged / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(staged / folder)) {
      const std::string name = entry.path().filename().string();
      // extension() gives just the last suffix, so Walk.anim.json also counts as .json; clips and
      // controllers have to be told apart by name and stay as copied.
      if (entry.path().extension() != ".json" || name.find(".controller.") != std::string::npos ||
          name.find(".anim.") != std::string::npos)
        continue;
      std::ifstream in(entry.path());
      auto doc = nlohmann::ordered_json::parse(in, nullptr, false);
      // The file is closed before the same path is opened again for writing below.
      in.close();
      // With exceptions turned off, a parse failure gives a discarded value; that file keeps its
      // copied text.
      if (doc.is_discarded()) continue;
      KeepEngineComponents(doc);
      std::ofstream(entry.path()) << doc.dump(1);
    }
  }
  return staged;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path data = fs::path(DR_GALLERY_SOURCE) / "data", out = fs::path(DR_GALLERY_SOURCE) / "docs/content";
  std::optional<fs::path> portraits;
  // Arguments are taken in pairs of flag and value. A flag at the end without its value, such as a
  // lone --out, falls through to the usage text and status 2.
  for (int i = 1; i < argc; i += 2) {
    std::string flag = argv[i];
    if (i + 1 < argc && flag == "--data") {
      data = argv[i + 1];
    } else if (i + 1 < argc && flag == "--out") {
      out = argv[i + 1];
    } else if (i + 1 < argc && flag == "--portraits") {
      portraits = fs::path(argv[i + 1]);
    } else {
      std::fprintf(stderr, "usage: gallery [--data DIR] [--out DIR] [--portraits DIR]\n");
      return 2;
    }
  }
  fs::path staged;
  int failed = 0;
  // Each sheet has its own tile size, so each gets a window of that size.
  auto sheet = [&](int width, int height, auto draw) {
    std::string error;
    auto stage = gallery::Stage::Open(width, height, &error);
    if (!stage) {
      std::fprintf(stderr, "gallery: no window: %s\n", error.c_str());
      // A window that does not open counts as one failure, whatever the number of tiles on the
      // sheet, and the remaining sheets are still tried.
      ++failed;
      return;
    }
    // Copying waits for a working window, so a machine without a display does not pay for it.
    if (staged.empty()) staged = StagedResources(data / "Resources");
    // The root must be set before draw, since Stage::Take loads its templates through the current
    // store.
    platform::ResourceStore::Current().SetRoot(staged.string());
    failed += draw(*stage);
  };
  fs::create_directories(out);
  for (const char* character : {"Player", "Rival1", "Rival2", "Rival3"}) {
    std::string file = (out / ("characters-" + std::string(character) + ".png")).string();
    sheet(gallery::kFigureWidth, gallery::kFigureHeight,
          [&](gallery::Stage& s) { return gallery::CharacterSheet(s, std::string("Roles/") + character, file); });
  }
  std::vector<std::string> outfits;
  for (const auto& entry : fs::directory_iterator(data / "Resources/Roles/Outfits"))
    if (entry.path().extension() == ".json") outfits.push_back("Roles/Outfits/" + entry.path().stem().string());
  // Directory iteration has no guaranteed order; sorting keeps the outfits in the same places on
  // the sheet from run to run.
  std::sort(outfits.begin(), outfits.end());
  sheet(gallery::kFigureWidth, gallery::kFigureHeight,
        [&](gallery::Stage& s) { return gallery::OutfitSheet(s, outfits, (out / "outfits.png").string()); });
  if (portraits) {
    fs::create_directories(*portraits);
    sheet(gallery::kFigureWidth, gallery::kFigureHeight,
          [&](gallery::Stage& s) { return gallery::OutfitPortraits(s, outfits, portraits->string()); });
  }
  sheet(gallery::kTile, gallery::kTile,
        [&](gallery::Stage& s) { return gallery::ToolSheet(s, (out / "tools.png").string()); });
  sheet(gallery::kTile, gallery::kTile,
        [&](gallery::Stage& s) { return gallery::DoorSheet(s, (out / "doors.png").string()); });
  sheet(gallery::kTile * 2, gallery::kTile * 2,
        [&](gallery::Stage& s) { return gallery::TrackSheet(s, (out / "track.png").string()); });
  // The path is still empty when no window could be opened, and then there is no copy to delete.
  if (!staged.empty()) fs::remove_all(staged);
  if (failed) std::fprintf(stderr, "gallery: %d tiles failed to build\n", failed);
  return failed ? 1 : 0;
}
