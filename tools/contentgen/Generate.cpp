// The order matters where models place others: effects and tools before the characters, doors
// and track that carry them.
#include "tools/contentgen/Generate.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "tools/contentgen/Character.h"
#include "tools/contentgen/Clips.h"
#include "tools/contentgen/Textures.h"

namespace contentgen {

namespace fs = std::filesystem;

namespace {

// Runs the whole generation: reads the description files, builds each model and collects the
// resulting files in one Output. Go fixes the order, because a model can place only templates
// whose stats are already in the report; Record puts them there after each build. Models handles a
// folder of independent models, each with its own controller if it describes one, while Characters
// builds all roles on one skeleton with one shared set of clips. Errors leave as exceptions that
// name the description file.
Json ReadDescription(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot read");
  // The arguments turn off parse exceptions and allow comments in the JSON; bad syntax yields a
  // discarded value, reported below with the file name.
  Json value = Json::parse(in, nullptr, false, true);
  if (value.is_discarded() || !value.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
  return value;
}

// Sorted because directory iteration has no defined order, and the order decides which model is
// built first. Subfolders are not entered, so listing roles leaves out roles/anims. A folder that
// does not exist gives an empty list.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

Palette ReadPalette(const Json& description, const std::string& where) {
  Palette palette;
  for (const auto& [name, value] : Member(description, "palette").items())
    palette[name] = ParseColor(value, {}, where + ": palette '" + name + "'");
  return palette;
}

// The path of the first track two builds of one clip disagree on; empty when they agree.
std::string DifferingTrack(const Json& a, const Json& b) {
  // Both builds come from the same ClipSet, so their tracks can be compared by index.
  const Json& ta = a.at("tracks");
  const Json& tb = b.at("tracks");
  for (size_t i = 0; i < ta.size(); ++i)
    if (i >= tb.size() || ta[i] != tb[i]) return ta[i].value("path", std::string("?"));
  return "";
}

class Run {
 public:
  Run(const fs::path& root, Report& report) : root_(root), report_(report) {}

  // Moves the output out at the end, so a Run serves for one call. materials.json must exist,
  // while textures.json and the model folders may be absent.
  Output Go() {
    auto start = std::chrono::steady_clock::now();
    Materials();
    if (fs::exists(root_ / "textures.json")) DrawTextures(ReadDescription(root_ / "textures.json"), out_);
    Models("effects", "Effect");
    Models("tools", "Roles/Tools");
    Characters();
    Models("doors", "Doors");
    Models("track", "Track");
    report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::move(out_);
  }

 private:
  std::function<Json(const std::string&)> Describer() const {
    // Copies the root path into the function, so it does not depend on this Run staying alive.
    // Paths are relative to the descriptions root and carry no extension.
    return [root = root_](const std::string& path) { return ReadDescription(root / (path + ".json")); };
  }

  void Materials() {
    Json materials = ReadDescription(root_ / "materials.json");
    for (auto it = materials.begin(); it != materials.end(); ++it) out_.AddJson(it.key() + ".mat", it.value());
  }

  // Adding the stats is also what lets later models place this one as a template.
  void Record(const std::string& path, const BuiltModel& model) {
    report_.models[path] = model.stats;
    out_.AddJson(path + ".json", model.root);
  }

  void Models(const std::string& folder, const std::string& outFolder) {
    for (const fs::path& file : JsonFiles(root_ / folder)) {
      std::string where = file.string();
      try {
        Json description = ReadDescription(file);
        std::string name = file.stem().string();
        Json animator = description.value("animator", Json());
        std::string controller = outFolder + "/Anim/" + name;
        // An animator described in place is swapped for the path of its controller before the
        // build, so the node refers to the asset written below. An animator given as a string
        // passes through unchanged.
        if (animator.is_object()) description["animator"] = controller;
        ModelContext context{out_, report_.models, outFolder + "/Meshes", name, ReadPalette(description, where), Describer()};
        BuiltModel model = BuildModel(description, context);
        if (animator.is_object()) {
          // Needs the finished model, since the clips are laid out from its rest positions.
          ClipSet clips;
          clips.Add(animator, where);
          out_.AddJson(controller + ".controller.json",
                       ControllerJson(clips.Build(model.rests), animator.value("default", std::string()), ""));
        }
        Record(outFolder + "/" + name, model);
      } catch (const std::exception& e) {
        // Errors from ReadDescription and the clips already begin with the file, so the prefix is
        // added only when it is not there.
        throw std::runtime_error(std::string(e.what()).rfind(where, 0) == 0 ? e.what() : where + ": " + e.what());
      }
    }
  }

  void Characters() {
    fs::path roles = root_ / "roles";
    if (!fs::exists(roles)) return;
    ClipSet clips;
    // The plain states first, so the controller lists them before the tools' ones.
    std::vector<fs::path> anims = JsonFiles(roles / "anims");
    // Stable, so the other files keep their sorted order: axe, base, bow becomes base, axe, bow.
    std::stable_partition(anims.begin(), anims.end(), [](const fs::path& f) { return f.stem() == "base"; });
    for (const fs::path& file : anims) clips.Add(ReadDescription(file), file.string());
    Json skeleton = ReadDescription(roles / "skeleton.json");
    const std::string controller = "Roles/Anim/Role";
    std::vector<std::pair<std::string, Json>> shared;
    for (const fs::path& file : JsonFiles(roles)) {
      std::string name = file.stem().string();
      // The skeleton lies in the same folder as the characters but is not one itself.
      if (name == "skeleton") continue;
      std::string where = file.string();
      try {
        Json character = ReadDescription(file);
        Json tree = CharacterDescription(skeleton, character, name, controller, clips);
        ModelContext context{out_, report_.models, "Roles/Meshes", name, ReadPalette(character, where), Describer()};
        BuiltModel model = BuildModel(tree, context);
        // The clips are shared, so they must come out the same on every character: each has what
        // they move, and nothing they key rests anywhere else on one character than on another
        // (a moved root mount would, as it sits where that character's hand is).
        auto built = clips.Build(model.rests);
        // The first character in sorted order writes the clips and the controller; later ones are
        // only compared with what it wrote.
        if (shared.empty()) {
          shared = built;
          for (const auto& [state, clip] : built) out_.AddJson("Roles/Anim/" + state + ".anim.json", clip);
          out_.AddJson(controller + ".controller.json", ControllerJson(built, "idle", "Roles/Anim"));
        }
        for (size_t i = 0; i < built.size(); ++i)
          if (std::string path = DifferingTrack(built[i].second, shared[i].second); !path.empty())
            throw std::runtime_error("the shared clips key '" + path + "', which rests elsewhere on this character than on the first");
        Record("Roles/" + name, model);
        report_.characters.push_back("Roles/" + name);
      } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
      }
    }
  }

  fs::path root_;
  Report& report_;
  Output out_;
};

}  // namespace

// Entries are added to the report without clearing it, and those present count as templates that
// can be placed, so pass an empty one.
Output Generate(const fs::path& descriptions, Report& report) { return Run(descriptions, report).Go(); }

const std::vector<std::string>& GeneratedFolders() {
  static const std::vector<std::string> folders{"Models", "Effect", "Roles", "Doors", "Track"};
  return folders;
}

}  // namespace contentgen
