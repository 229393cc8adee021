// Poses are set through the engine's own components (animator, particle system, renderer
// material), as the game's door and role code does.
#include "tools/gallery/Sheets.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "tools/atlaspack/BlockPicture.h"
#include "tools/gallery/Sheet.h"

namespace gallery {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

// Searches depth first from the root itself, so when a name occurs twice the first in child order
// wins. Names must match in full; nullptr when none does.
SceneObject* FindDeep(SceneObject& root, const std::string& name) {
  if (root.Name() == name) return &root;
  for (size_t i = 0; i < root.GetTransform().ChildCount(); ++i)
    if (SceneObject* found = FindDeep(root.GetTransform().GetChild(i)->GetSceneObject(), name)) return found;
  return nullptr;
}

// A name the model lacks is passed over without an error, so a tile missing an expected part is
// still taken and not counted as failed.
void Show(SceneObject& root, const std::string& name, bool active) {
  if (SceneObject* o = FindDeep(root, name)) o->SetActive(active);
}

// Tiles that failed are counted; the sheet keeps going without them.
struct Collector {
  // Borrowed, so the stage must outlive the collector; the sheet functions keep their collectors
  // local for that reason.
  Stage& stage;
  Sheet sheet;
  // Counts missed tiles and a failed file write alike, and becomes the sheet functions' result:
  // zero means that each tile was captured and the file written.
  int failed = 0;
  void Take(const Shot& shot) {
    if (auto tile = stage.Take(shot))
      sheet.Add(*tile);
    else
      ++failed;
  }
  // Called once, after the last Take, since a failed write adds to the count: two missed tiles and
  // an unwritable file give 3. The printed number is of tiles captured, even when the write fails.
  int Write(const std::string& file) {
    if (!sheet.Write(file)) ++failed;
    std::printf("%s: %zu tiles\n", file.c_str(), sheet.Count());
    return failed;
  }
};

// The tool a state's name starts with, as the character carries it.
const std::map<std::string, std::string>& ToolOfState() {
  // Built on the first call and then kept, so separate calls see the same map. Figure relies on
  // this when it compares find() from one call with end() from another.
  static const std::map<std::string, std::string> tools{{"flamethrower", "Flamethrower"},
                                                        {"axe", "Axe"},
                                                        {"hammer", "Hammer"},
                                                        {"lockpick", "LockPick"},
                                                        {"tablet", "IPad"}};
  return tools;
}

// Instantiates the character just to read its animator's state names. The list is empty when the
// template does not load or has no controller, and CharacterSheet then tries only its diamond
// tiles.
std::vector<std::string> States(const std::string& character) {
  std::vector<std::string> states;
  auto blueprint = platform::ResourceStore::Current().Load<platform::Template>(character);
  SceneObject* probe = blueprint ? blueprint->Instantiate() : nullptr;
  if (!probe) return states;
  if (auto* animator = probe->GetComponent<platform::Animator>(); animator && animator->Controller())
    for (const auto& state : animator->Controller()->States()) states.push_back(state.name);
  // The names were copied as strings, so the list stays valid once the probe is gone.
  probe->Destroy();
  return states;
}

Shot Figure(const std::string& character, const std::string& state, float moment, bool carry = false) {
  Shot shot;
  shot.templatePath = character;
  char caption[64];
  // Cuts a long state name to fit the buffer, 63 characters and the terminator. A carried walk
  // reads "diamond walk 0.33".
  std::snprintf(caption, sizeof caption, "%s%s %.2f", carry ? "diamond " : "", state.c_str(), moment);
  shot.caption = caption;
  shot.cameraAt = {1.6f, 1.6f, 4.3f};
  shot.lookAt = {0, 1.05f, 0};
  shot.fieldOfView = 34;
  shot.captionSize = 13;
  // Captures by value because the shot is returned and its setup runs after this function's
  // arguments are gone.
  shot.setup = [state, moment, carry](SceneObject& model) {
    // "axe_attack" gives "axe", which shows the object "Axe". Without an underscore the prefix is
    // the whole name, so the state != prefix test below leaves a state called just "axe" without
    // its tool.
    auto prefix = state.substr(0, state.find('_'));
    if (auto tool = ToolOfState().find(prefix); tool != ToolOfState().end() && state != prefix)
      Show(model, tool->second, true);
    if (state == "flamethrower_attack") Show(model, "Effects_fire1", true);
    // FindDeep compares bytes, so this literal must stay exactly as the object is named in the
    // model.
    if (carry) Show(model, "钻石", true);
    // Held still, so the tile shows the moment asked for whatever the frames take.
    if (auto* animator = model.GetComponent<platform::Animator>()) {
      animator->Play(state, moment);
      animator->speed = 0;
    }
  };
  return shot;
}

Shot Still(const std::string& path, const std::string& caption, Vector3 at, Vector3 look, float fov = 30) {
  Shot shot;
  shot.templatePath = path;
  shot.caption = caption;
  shot.cameraAt = at;
  shot.lookAt = look;
  shot.fieldOfView = fov;
  return shot;
}

// Another template placed under `parent` (unstretched by it: the parent's scale is one).
SceneObject* Place(SceneObject& parent, const std::string& path, Vector3 at, Vector3 scale) {
  // A template that does not load places nothing and gives nullptr; the rest of the scene is still
  // built.
  auto blueprint = platform::ResourceStore::Current().Load<platform::Template>(path);
  SceneObject* placed = blueprint ? blueprint->Instantiate(&parent.GetTransform()) : nullptr;
  if (!placed) return nullptr;
  placed->GetTransform().SetLocalPosition(at);
  placed->GetTransform().SetLocalScale(scale);
  return placed;
}

// Scales the named parts along z and leaves the root at scale one, so that objects placed under
// the section keep their own size and spacing. Length is a scale factor, equal to units for parts
// modelled one unit long.
void Stretch(SceneObject& section, float length) {
  for (const char* part : {"Cube", "Left", "Right"})
    if (SceneObject* p = FindDeep(section, part)) p->GetTransform().SetLocalScale({1, 1, length});
}

// Switches on the door's crack overlay and gives it the texture of one stage. A door without a
// "broke" object is left as it is.
void Crack(SceneObject& door, const std::string& texture) {
  SceneObject* broke = FindDeep(door, "broke");
  if (!broke) return;
  broke->SetActive(true);
  if (auto* renderer = broke->GetComponent<platform::MeshRenderer>())
    renderer->GetMaterial()->SetMainTexture(platform::ResourceStore::Current().Load<platform::Texture>(texture));
}

// Frames keep the bottom row first, pictures the top row.
atlaspack::Picture TopRowFirst(const platform::FrameImage& frame) {
  atlaspack::Picture picture(frame.width, frame.height);
  const size_t row = static_cast<size_t>(frame.width) * 4;
  // In a frame four rows high, picture row 0 takes frame row 3 and picture row 3 takes frame row
  // 0.
  for (int y = 0; y < frame.height; ++y)
    std::copy_n(frame.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(frame.height - 1 - y) * row), row,
                picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
  return picture;
}

}  // namespace

// Twelve columns hold four states a row at three moments each. A missed tile leaves no gap: the
// ones after it move up a cell.
int CharacterSheet(Stage& stage, const std::string& character, const std::string& file) {
  Collector c{stage, Sheet(12, kFigureWidth, kFigureHeight)};
  for (const std::string& state : States(character))
    for (float moment : {0.0f, 0.33f, 0.66f}) c.Take(Figure(character, state, moment));
  // The diamond's own states are the plain ones, with the diamond carried overhead.
  for (const char* state : {"idle", "walk", "doubt", "win"}) c.Take(Figure(character, state, 0.33f, true));
  return c.Write(file);
}

// Nine columns hold three outfits a row, each with its three states.
int OutfitSheet(Stage& stage, const std::vector<std::string>& outfits, const std::string& file) {
  Collector c{stage, Sheet(9, kFigureWidth, kFigureHeight)};
  for (const std::string& outfit : outfits) {
    // The part after the last slash: "Roles/Player" gives "Player". Without a slash, npos + 1
    // wraps to 0 and the whole path is the name.
    const std::string name = outfit.substr(outfit.rfind('/') + 1);
    for (const char* state : {"idle", "walk", "win"}) {
      Shot shot = Figure(outfit, state, 0.33f);
      shot.caption = name + " " + state;
      c.Take(shot);
    }
  }
  return c.Write(file);
}

// Writes one file per outfit instead of a sheet, named after the last part of its path, so those
// last parts must differ within a folder.
int OutfitPortraits(Stage& stage, const std::vector<std::string>& outfits, const std::string& folder) {
  int failed = 0;
  for (const std::string& outfit : outfits) {
    Shot shot = Figure(outfit, "idle", 0.33f);
    shot.caption.clear();
    shot.cameraAt = {1.2f, 1.5f, 3.6f};
    shot.lookAt = {0, 0.95f, 0};
    // Blocks, as the game uploads them: a quarter of the memory of the RGBA picture.
    const std::string file = folder + "/" + outfit.substr(outfit.rfind('/') + 1) + ".ktx.gz";
    std::optional<platform::FrameImage> tile = stage.Take(shot);
    // The tile is tested before it is dereferenced. An outfit counts once whether its capture or
    // its write fails, so failed cannot exceed the number of outfits and the subtraction below
    // cannot wrap.
    if (!tile || !atlaspack::WriteBlockPicture(file, TopRowFirst(*tile))) ++failed;
  }
  std::printf("%s: %zu portraits\n", folder.c_str(), outfits.size() - static_cast<size_t>(failed));
  return failed;
}

int ToolSheet(Stage& stage, const std::string& file) {
  Collector c{stage, Sheet(4, kTile, kTile)};
  struct Framing {
    const char* tool;
    Vector3 look;
    // Multiplies the camera offset below, whose length is about 0.997, so it is nearly the
    // distance in units.
    float distance;
  };
  for (const Framing& f : {Framing{"Axe", {0, 0.22f, 0.05f}, 1.5f}, Framing{"Hammer", {0, 0.22f, 0}, 1.5f},
                           Framing{"IPad", {0, 0, 0}, 0.75f}, Framing{"LockPick", {-0.02f, -0.02f, 0.1f}, 0.5f},
                           Framing{"Flamethrower", {0, 0, 0.3f}, 1.3f}, Framing{"Diamond", {0, 0, 0}, 0.8f}}) {
    // For the axe, 1.5 times the offset is (0.825, 0.675, 1.05), which puts the camera at (0.825,
    // 0.895, 1.1).
    Vector3 at = f.look + Vector3{0.55f, 0.45f, 0.7f} * f.distance;
    c.Take(Still(std::string("Roles/Tools/") + f.tool, f.tool, at, f.look, 40));
  }
  for (const char* flame : {"FlameBig", "FlameSmall"}) {
    Shot shot = Still(std::string("Effect/") + flame, flame, {1.6f, 0.6f, 0.8f}, {0, 0, 0.8f}, 45);
    shot.seconds = 0.6f;
    c.Take(shot);
  }
  return c.Write(file);
}

int DoorSheet(Stage& stage, const std::string& file) {
  Collector c{stage, Sheet(6, kTile, kTile)};
  const Vector3 at{3.2f, 2.6f, -8.5f}, look{0, 1.6f, 0};
  // Builds and takes one tile at once, so tiles appear in call order: five of the wood door, six
  // each of glass and brick, four each of the last two, 25 in all. A nullptr setup leaves the door
  // as its template has it.
  auto door = [&](const std::string& name, const std::string& caption, std::function<void(SceneObject&)> setup,
                  float seconds = 0.05f) {
    Shot shot = Still("Doors/" + name, caption, at, look);
    shot.setup = std::move(setup);
    shot.seconds = seconds;
    c.Take(shot);
  };
  door("WoodDoor", "WoodDoor", nullptr);
  door(
      "WoodDoor", "burning", [](SceneObject& d) { Show(d, "Effect", true); }, 1.0f);
  door(
      "WoodDoor", "burning hard",
      [](SceneObject& d) {
        Show(d, "Effect", true);
        if (auto* fire = FindDeep(d, "Effects_fire2")->GetComponent<platform::ParticleSystem>()) {
          fire->shape.scale = {7, 9, 1};
          fire->emission.rateOverTimeMultiplier = 300;
        }
      },
      1.0f);
  door(
      "WoodDoor", "small fire",
      [](SceneObject& d) {
        Show(d, "Effect", true);
        Show(d, "Effects_fire2", false);
        Show(d, "Effects_fire2_1", true);
      },
      1.0f);
  door("WoodDoor", "burnt down", [](SceneObject& d) { Show(d, "Door_Wood_002", false); });
  for (const char* name : {"GlassDoor", "BrickWall"}) {
    // The stage number is appended below, giving "Doors/Cracks/GlassCrack1" and on, the same path
    // plus number that DrawCracks in contentgen names its files by. The loop to 4 needs
    // descriptions with at least four stages.
    std::string crack = std::string("Doors/Cracks/") + (std::string(name) == "GlassDoor" ? "GlassCrack" : "BrickCrack");
    std::string body = std::string(name) == "GlassDoor" ? "Door_Glass_002" : "Door_Brick_002";
    door(name, name, nullptr);
    for (int stage = 1; stage <= 4; ++stage)
      door(name, "crack " + std::to_string(stage),
           [crack, stage](SceneObject& d) { Crack(d, crack + std::to_string(stage)); });
    door(
        name, "shattered",
        [body](SceneObject& d) {
          // Body and crack overlay are both hidden, so neither covers the shatter effect.
          Show(d, body, false);
          Show(d, "broke", false);
          Show(d, "Effect", true);
        },
        0.35f);
  }
  for (const char* name : {"SecurityDoor", "PasswordDoor"}) {
    door(name, name, nullptr);
    for (float moment : {0.3f, 0.6f, 1.0f}) {
      char caption[32];
      std::snprintf(caption, sizeof caption, "open %.1f", moment);
      door(name, caption, [moment](SceneObject& d) {
        if (auto* animator = d.GetComponent<platform::Animator>()) animator->Play("open", moment);
      });
    }
  }
  return c.Write(file);
}

int TrackSheet(Stage& stage, const std::string& file) {
  Collector c{stage, Sheet(3, kTile * 2, kTile * 2)};
  const Vector3 look{0, 0, 0};
  Shot start = Still("Track/RoadStart", "RoadStart, 16 long", {9, 7, -14}, look, 40);
  start.setup = [](SceneObject& s) { s.GetTransform().SetLocalScale({1, 1, 16}); };
  c.Take(start);
  Shot main = Still("Track/RoadMain", "RoadMain, 30 long", {12, 9, -20}, look, 40);
  main.setup = [](SceneObject& s) { Stretch(s, 30); };
  c.Take(main);
  Shot end = Still("Track/RoadEnd", "RoadEnd, 12 long", {8, 6, -12}, look, 40);
  end.setup = [](SceneObject& s) {
    // Stretching by 12 puts the end of a road centred on its origin at z = 6, so the finish line
    // at 5.5 lies half a unit before it.
    Stretch(s, 12);
    FindDeep(s, "FinishLine")->GetTransform().SetLocalPosition({0, 0, 5.5f});
  };
  c.Take(end);
  Shot platform = Still("Track/EndPlatform", "EndPlatform", {17, 15, -22}, {0, 0.5f, 0}, 40);
  platform.seconds = 0.5f;
  c.Take(platform);
  // The pieces together at the sizes a level of five doors gives them, with the player at the
  // start line and the rival on the second road, to see that they fit each other.
  Shot level = Still("Track/RoadMain", "a level: both roads, five doors", {10, 9, -12}, {-4, 0, 14}, 50);
  level.setup = [](SceneObject& main) {
    // Five doors at a spacing of 8 fill the 40 units.
    const float length = 40, spacing = 8;
    Stretch(main, length);
    // The pieces below are children of this road, so their positions count from its middle: z runs
    // from -20 to 20 there, and from 0 to 40 in the scene.
    main.GetTransform().SetLocalPosition({0, 0, length / 2});
    if (SceneObject* second = Place(main, "Track/RoadMain", {-8, 0, 0}, {1, 1, 1})) Stretch(*second, length);
    // Centred at -24 and 8 long, it reaches from -28 to -20 and meets the near end of the road.
    Place(main, "Track/RoadStart", {0, 0, -length / 2 - 4}, {1, 1, 8});
    Place(main, "Track/RoadStart", {-8, 0, -length / 2 - 4}, {1, 1, 8});
    // At x = -4 it sits midway between the roads at 0 and -8, serving both.
    Place(main, "Track/EndPlatform", {-4, 0, length / 2 + 6}, {1, 1, 1});
    const char* doors[] = {"WoodDoor", "GlassDoor", "BrickWall", "SecurityDoor", "PasswordDoor"};
    for (int i = 0; i < 5; ++i) {
      // Doors stand at z = -14, -6, 2, 10 and 18, the last one two units before the road's end.
      Place(main, std::string("Doors/") + doors[i], {0, 0, -length / 2 + spacing * static_cast<float>(i + 1) - 2},
            {1, 1, 1});
      // The second road has the doors in reverse order, so BrickWall, the middle one, is level on
      // both.
      Place(main, std::string("Doors/") + doors[4 - i], {-8, 0, -length / 2 + spacing * static_cast<float>(i + 1) - 2},
            {1, 1, 1});
    }
    Place(main, "Roles/Player", {0, 0, -length / 2}, {1, 1, 1});
    // Three units ahead of the player, at z = -17, and still three short of the first door.
    Place(main, "Roles/Rival2", {-8, 0, -length / 2 + 3}, {1, 1, 1});
  };
  c.Take(level);
  return c.Write(file);
}

}  // namespace gallery
