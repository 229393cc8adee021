// The committed 3D content as the game loads it: every template builds; each character carries
// the skeleton, the six tool mounts and the two flames where the role code looks for them, and
// a state for every animation the roles and the weapon table name, whose clips move only
// objects the model has and never the model's root; the doors the door table names carry the
// children their kinds look up, cracks that grow and an opening clip that opens; the track
// pieces carry the parts the road layout stretches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/FrameworkComponents.h"
#include "game/GameComponents.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/render/BlockCodec.h"
#include "platform/render/Texture.h"
#include "tests/support/World.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Loads the committed templates, clips and crack textures through the resource store and checks
// the paths, states and movements the game relies on. The fixture registers the component types in
// SetUp, Build makes an object and remembers it, and TearDown destroys whatever was built. Poses
// are checked either by advancing an Animator by hand or by stepping the whole world. Part of what
// is expected comes from the table sources, read by TableColumn, so a new weapon state or door row
// is checked against the content too.
const std::string kHand =
    "TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT R Clavicle/TT R UpperArm/TT R Forearm/TT R Hand";
const std::vector<std::string> kCharacters = {"Roles/Player", "Roles/Rival1", "Roles/Rival2", "Roles/Rival3"};

// A column of a table source (data-src/tables), below its three header rows.
std::vector<std::string> TableColumn(const std::string& table, const std::string& column) {
  std::ifstream in(fs::path(DR_SOURCE_DIR) / "data-src/tables" / (table + ".csv"));
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    // Cells are split at each comma, with no treatment of quotes. An empty cell at the very end of
    // a line is not produced: \"a,b,\" gives two cells, so rows can be shorter than the header.
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  std::vector<std::string> values;
  // The column is found by its name in the first row. If the name is not there, the index ends at
  // the header's length, and rows no longer than the header add nothing.
  size_t at = 0;
  while (at < rows[0].size() && rows[0][at] != column) ++at;
  // Data begins at index 3. A row too short to reach the column is skipped, not answered as an
  // empty string, so there can be fewer values than rows.
  for (size_t r = 3; r < rows.size(); ++r)
    if (at < rows[r].size()) values.push_back(rows[r][at]);
  return values;
}

class ContentModels : public ::testing::Test {
 protected:
  void SetUp() override {
    qlFW::RegisterFrameworkComponents();
    RegisterGameComponents();
  }

  // Answers null when the template does not load or makes no object, so callers assert on the
  // result. The object stays the fixture's to destroy; a test must not destroy it itself.
  SceneObject* Build(const std::string& path) {
    auto blueprint = ResourceStore::Current().Load<Template>(path);
    if (!blueprint) return nullptr;
    SceneObject* object = blueprint->Instantiate();
    if (object) built_.push_back(object);
    return object;
  }
  // The world runs one more frame after the Destroy calls, while it and its objects' surroundings
  // still exist.
  void TearDown() override {
    for (SceneObject* o : built_) o->Destroy();
    world_.Step();
  }

  // GoogleTest makes a new fixture for each test, so each starts with its own world, which already
  // exists when SetUp registers the components.
  testsupport::World world_;
  std::vector<SceneObject*> built_;
};

TEST_F(ContentModels, EveryCharacterCarriesTheSkeletonToolsAndFlames) {
  for (const std::string& path : kCharacters) {
    SCOPED_TRACE(path);
    SceneObject* model = Build(path);
    ASSERT_TRUE(model);
    Transform& root = model->GetTransform();
    ASSERT_TRUE(model->GetComponent<Animator>()) << "the controller sits on the model root";
    for (const std::string& mount : {std::string("Flamethrower"), kHand + "/Axe", kHand + "/Hammer",
                                     std::string("LockPick"), kHand + "/IPad", std::string("钻石")}) {
      // Find takes a path from the model root. Mounts given without the hand's path must therefore
      // be direct children of the root.
      Transform* tool = root.Find(mount);
      ASSERT_TRUE(tool) << mount;
      // The tools are moved by the Animator on the model root, so a mount must not bring another
      // one.
      EXPECT_TRUE(tool->GetSceneObject().GetComponentInChildren<Animator>() == nullptr) << mount;
    }
    for (const char* flame : {"Effects_fire1", "Effects_fire1_1"})
      EXPECT_TRUE(root.Find(kHand + "/Ctrl_007/Bone003/Bone004/Effect/" + flame)) << flame;
    // The flame leaves the nozzle of the flamethrower held in the hand, along the road.
    auto* animator = model->GetComponent<Animator>();
    animator->Play("flamethrower_attack");
    // Advancing by zero lets no time pass; it is there so that the transforms read below show the
    // start of the attack and not the pose before it.
    animator->Advance(0);
    Transform* effect = root.Find(kHand + "/Ctrl_007/Bone003/Bone004/Effect");
    // The nozzle is the point 0.62 along the flamethrower's own z axis, taken into world space.
    // The flame hangs under the hand, in another branch of the hierarchy, so only the animated
    // pose brings the two within 0.02 of each other.
    Vector3 nozzle = root.Find("Flamethrower")->TransformPoint({0, 0, 0.62f});
    EXPECT_LT(Vector3::Distance(effect->Position(), nozzle), 0.02f);
    // For a unit direction, a z above 0.9 means less than about 26 degrees away from the world's z
    // axis.
    EXPECT_GT(effect->Forward().z, 0.9f);
  }
}

TEST_F(ContentModels, EveryStateTheRolesNameIsThereAndMovesOnlyBones) {
  // The states used by name come first, then those of four weapon table columns are added.
  // Repeated names do no harm, as each is only looked up.
  std::vector<std::string> states = {"idle", "walk", "doubt", "happy", "win", "lose"};
  for (const char* column : {"Idle", "Wake", "Doubt", "Attack"})
    for (const std::string& s : TableColumn("WeaponConfig", column)) states.push_back(s);
  for (const std::string& path : kCharacters) {
    SCOPED_TRACE(path);
    SceneObject* model = Build(path);
    ASSERT_TRUE(model);
    auto* animator = model->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->Controller());
    for (const std::string& state : states) EXPECT_TRUE(animator->HasState(state)) << state;
    // Goes through the controller's own states, not the list above, so the clip of a state nobody
    // lists is checked as well.
    for (const AnimatorState& state : animator->Controller()->States()) {
      auto clip = ResourceStore::Current().Load<AnimationClip>(state.clipPath);
      ASSERT_TRUE(clip) << state.name;
      EXPECT_GT(clip->Length(), 0) << state.name;
      for (const AnimationTrack& track : clip->Tracks()) {
        EXPECT_FALSE(track.path.empty()) << state.name << " keys the model root, which the roles turn";
        // Track paths start at the model root, so each must resolve on this very character, even
        // where several characters share a clip.
        EXPECT_TRUE(model->GetTransform().Find(track.path)) << state.name << " moves " << track.path;
      }
    }
  }
}

TEST_F(ContentModels, EachAttackSwingsStabsOrTaps) {
  SceneObject* model = Build("Roles/Player");
  ASSERT_TRUE(model);
  auto* animator = model->GetComponent<Animator>();
  struct Case {
    std::string state, mover;  // the tool, or the hand that taps
    float minimumTravel;       // metres a point 0.4 along it covers over the clip
  };
  for (const Case& c :
       {Case{"axe_attack", kHand + "/Axe", 0.5f}, Case{"hammer_attack", kHand + "/Hammer", 0.5f},
        Case{"tablet_attack",
             "TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT L Clavicle/TT L UpperArm/TT L Forearm/TT L Hand",
             0.05f},
        Case{"lockpick_attack", "LockPick", 0.0f}}) {
    Transform* tool = model->GetTransform().Find(c.mover);
    ASSERT_TRUE(tool) << c.mover;
    animator->Play(c.state);
    animator->Advance(0);
    // A point away from the pivot is followed, so turning alone counts as travel: a quarter turn
    // about the tool's x axis carries it 0.4 times the square root of 2, about 0.57, which passes
    // the axe's 0.5.
    Vector3 start = tool->TransformPoint({0, 0.4f, 0});
    Quaternion startTurn = tool->Rotation();
    float travel = 0, turn = 0;
    // Thirty steps of 0.02 cover 0.6 seconds. The largest distance from the starting pose is kept,
    // so a swing that returns to where it began still counts.
    for (int i = 0; i < 30; ++i) {
      animator->Advance(0.02f);
      travel = std::max(travel, Vector3::Distance(tool->TransformPoint({0, 0.4f, 0}), start));
      turn = std::max(turn, Quaternion::Angle(tool->Rotation(), startTurn));
    }
    // The comparison is strict, so the lock pick's minimum of 0 still asks for some movement. Its
    // turn of more than 5 degrees is the stronger demand.
    EXPECT_GT(travel, c.minimumTravel) << c.state;
    EXPECT_GT(turn, 5.0f) << c.state;
  }
}

TEST_F(ContentModels, EveryDoorOfTheTableHasItsTemplateAndParts) {
  struct Door {
    std::string res;
    std::vector<std::string> children;
  };
  const std::vector<Door> doors = {
      {"WoodDoor", {"Door_Wood_002", "Effect", "Effect/Effects_fire2", "Effect/Effects_fire2_1"}},
      {"GlassDoor", {"broke", "Effect", "HitEffect", "Door_Glass_002"}},
      {"BrickWall", {"broke", "Effect", "HitEffect", "Door_Brick/Door_Brick_002"}},
      {"SecurityDoor", {"Leaf"}},
      {"PasswordDoor", {"Leaf"}}};
  std::vector<std::string> table = TableColumn("DoorConfig", "ResName");
  // Equal counts, with each of the five different names found below, mean that the table names
  // exactly these doors. A door added to the table fails here until its parts are listed above.
  ASSERT_EQ(table.size(), doors.size());
  for (const Door& door : doors) {
    SCOPED_TRACE(door.res);
    EXPECT_NE(std::find(table.begin(), table.end(), door.res), table.end());
    SceneObject* object = Build("Doors/" + door.res);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Tag(), "DoorFront");
    for (const std::string& child : door.children) EXPECT_TRUE(object->GetTransform().Find(child)) << child;
  }
}

TEST_F(ContentModels, CracksGrowStageByStage) {
  for (const char* kind : {"GlassCrack", "BrickCrack"}) {
    size_t before = 0;
    for (int stage = 1; stage <= 4; ++stage) {
      std::string path = std::string("Doors/Cracks/") + kind + std::to_string(stage);
      auto texture = ResourceStore::Current().Load<Texture>(path);
      ASSERT_TRUE(texture) << path;
      size_t drawn = 0;
      const std::vector<uint8_t> pixels =
          BlockCodec::ToRgba8(texture->Format(), texture->Width(), texture->Height(), texture->Pixels());
      // Each pixel takes four bytes with alpha last, so the walk starts at index 3 and moves by 4.
      // A pixel counts as drawn when its alpha is above 64.
      for (size_t i = 3; i < pixels.size(); i += 4) drawn += pixels[i] > 64;
      // A stage must add more pixels than the texture is wide. At a width of 256, a stage with
      // 1000 drawn pixels asks the next one for more than 1256.
      EXPECT_GT(drawn, before + texture->Width()) << path << " adds too little to the stage before";
      before = drawn;
    }
  }
}

TEST_F(ContentModels, TheSecurityAndPasswordDoorsSwingOpen) {
  for (const char* name : {"Doors/SecurityDoor", "Doors/PasswordDoor"}) {
    SCOPED_TRACE(name);
    SceneObject* door = Build(name);
    ASSERT_TRUE(door);
    world_.Step();
    auto* animator = door->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->HasState("open"));
    Transform* leaf = door->GetTransform().Find("Leaf");
    // The shut pose is read before the clip starts. The rotation is local, so only the leaf's turn
    // within its door is measured.
    Quaternion shut = leaf->LocalRotation();
    // A fade of zero seconds goes to the state without a blend, leaving the full 1.5 seconds below
    // to the opening itself.
    animator->CrossFade("open", 0);
    world_.StepSeconds(1.5f);
    EXPECT_GT(Quaternion::Angle(leaf->LocalRotation(), shut), 80.0f);
  }
}

TEST_F(ContentModels, TrackPiecesCarryWhatTheRoadStretches) {
  struct Piece {
    std::string path;
    std::vector<std::string> children;
  };
  // RoadStart lists no children, so for it the test asks only that the template builds.
  for (const Piece& piece : {Piece{"Track/RoadStart", {}}, Piece{"Track/RoadMain", {"Cube", "Left", "Right"}},
                             Piece{"Track/RoadEnd", {"Cube", "Left", "Right", "FinishLine"}},
                             Piece{"Track/EndPlatform", {"EndPos", "EndCube", "Diamond"}}}) {
    SCOPED_TRACE(piece.path);
    SceneObject* object = Build(piece.path);
    ASSERT_TRUE(object);
    for (const std::string& child : piece.children) EXPECT_TRUE(object->GetTransform().Find(child)) << child;
  }
  SceneObject* end = Build("Track/RoadEnd");
  EXPECT_FLOAT_EQ(end->GetTransform().Find("FinishLine")->LocalScale().z, 1.0f) << "its depth is its scale";
}

}  // namespace
