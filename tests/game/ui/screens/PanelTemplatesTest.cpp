// The panel templates are what their descriptions make: regenerated into a temporary folder they
// equal the committed ones, each builds in the engine, and a broken description names its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "PanelGen.h"
#include "game/ui/UIMaker.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/screens/ScreenWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Checks the generator that turns text descriptions into JSON panel templates, and the templates
// that ship. The generator's results are compared with the committed files in both directions:
// each result must equal its file, and each shipped template must have a description. The
// templates are then built in the engine, and small descriptions written to temporary folders test
// the error messages and the rules for widgets and references.
const fs::path kDescriptions = fs::path(DR_SOURCE_DIR) / "data-src/panels";
const fs::path kResources = fs::path(DR_SOURCE_DIR) / "data/Resources";

std::string ReadFile(const fs::path& file) {
  // Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that
  // cannot be opened reads as an empty string, which is why the callers' committed file is checked
  // for existence first.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PanelTemplates, RegeneratedTheyEqualTheCommittedOnes) {
  testsupport::TempFolder temp;
  auto panels = panelgen::GenerateFolder(kDescriptions);
  // Without this an empty result would pass, as the loop below would have nothing to compare.
  ASSERT_FALSE(panels.empty());
  panelgen::WritePanels(panels, temp.Path());
  for (const auto& panel : panels) {
    // OutputFile places a panel in the same way under either root, so the temporary and the
    // committed file correspond.
    fs::path committed = panelgen::OutputFile(kResources, panel);
    ASSERT_TRUE(fs::exists(committed)) << committed << " is not committed; run the target panel_templates";
    EXPECT_EQ(ReadFile(panelgen::OutputFile(temp.Path(), panel)), ReadFile(committed))
        << panel.templatePath << " differs from its description; run the target panel_templates";
  }
}

// What ships is what the game shows: a template with no description (a test's own panel, say) has
// no place in the data folder. The UI root is written by hand.
TEST(PanelTemplates, NoTemplateShipsWithoutADescription) {
  std::set<fs::path> generated{kResources / "UI/UIRoot.json"};
  for (const auto& panel : panelgen::GenerateFolder(kDescriptions))
    generated.insert(panelgen::OutputFile(kResources, panel));
  for (const auto& entry : fs::recursive_directory_iterator(kResources / "UI")) {
    const std::string name = entry.path().filename().string();
    // An atlas description also ends in ".json", so it has to be left out by its longer ending.
    if (!entry.is_regular_file() || !name.ends_with(".json") || name.ends_with(".atlas.json")) continue;
    // Paths are compared as written, not resolved. This works because both sides are built from
    // kResources.
    EXPECT_TRUE(generated.contains(entry.path())) << entry.path() << " has no description in data-src/panels";
  }
}

TEST(PanelTemplates, EveryPanelOfTheCatalogueIsGenerated) {
  std::set<std::string> generated;
  // The catalogue is matched by asset path, in the form "UI/Load/LoadPanel", with neither folder
  // root nor extension.
  for (const auto& panel : panelgen::GenerateFolder(kDescriptions)) generated.insert(panel.templatePath);
  for (EUIName name : {EUIName::Load, EUIName::Start, EUIName::Level, EUIName::Win, EUIName::Lose, EUIName::GM})
    EXPECT_TRUE(generated.contains(UIMaker::Instance().GetInfo(name).uiResPath))
        << UIMaker::Instance().GetInfo(name).uiResPath;
}

TEST(PanelTemplates, EachBuildsInTheEngine) {
  testsupport::World world;
  // The component types must be registered before a template that names them is instantiated.
  screentest::RegisterComponents();
  for (const auto& panel : panelgen::GenerateFolder(kDescriptions)) {
    auto blueprint = ResourceStore::Current().Load<Template>(panel.templatePath);
    ASSERT_TRUE(blueprint) << panel.templatePath;
    SceneObject* object = blueprint->Instantiate();
    // The log is gathered before the check so that a failed build reports its reasons.
    std::string log;
    for (const auto& entry : world.Log().Entries()) log += entry.text + "\n";
    ASSERT_TRUE(object) << panel.templatePath << " does not build:\n" << log;
    object->Destroy();
  }
  world.Step();
}

TEST(PanelTemplates, TheLoadPanelHasItsBarAndText) {
  testsupport::World world;
  screentest::RegisterComponents();
  SceneObject* panel = ResourceStore::Current().Load<Template>("UI/Load/LoadPanel")->Instantiate();
  ASSERT_TRUE(panel);
  Transform* slider = panel->GetTransform().Find("Slider");
  ASSERT_TRUE(slider);
  auto* bar = slider->GetSceneObject().GetComponent<Slider>();
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->Value(), 0);
  ASSERT_TRUE(bar->FillRect());
  EXPECT_TRUE(panel->GetTransform().Find("Text")->GetSceneObject().GetComponent<Text>());
}

struct BrokenCase {
  const char* description;
  const char* message;  // a piece of the error
};

TEST(PanelTemplates, ABrokenDescriptionNamesItsFileAndLine) {
  // Lines count from 1, with the template line as the first. Three spaces are not a multiple of
  // two, while four are, but they would put Child two levels below Root, hence the two different
  // messages. A missing template line is the one case matched without a file and line.
  const BrokenCase cases[] = {
      {"Root\n", "the first line is 'template <asset path>'"},
      {"template UI/X\nRoot wide=3\n", "X.panel:2: unknown key 'wide'"},
      {"template UI/X\nRoot\n   Child\n", "X.panel:3: indentation is two spaces"},
      {"template UI/X\nRoot\n    Child\n", "X.panel:3: indented too deep"},
      {"template UI/X\nRoot\n  Child <Missing>\n", "X.panel:3: no widget 'Missing'"},
      {"template UI/X\nRoot\n  :Text text=\"open\n", "X.panel:3: unclosed quote"},
      {"template UI/X\nRoot\nOther\n", "X.panel:3: a panel has one root object"},
      {"template UI/X\nRoot\n  :Image art=panel_bg type=tiled\n", "X.panel:3: an Image's type is 'simple' or 'sliced'"},
      {"template UI/X\nRoot\n  :Text type=sliced\n", "X.panel:3: 'type' is the component's own name"},
  };
  for (const BrokenCase& c : cases) {
    // A new folder for each case keeps the earlier broken descriptions out of the next run.
    testsupport::TempFolder folder;
    folder.Write("X.panel", c.description);
    try {
      panelgen::GenerateFolder(folder.Path());
      // Reached only when the description was accepted, which is the failure here. An exception of
      // another type is not caught and fails the test too.
      ADD_FAILURE() << "accepted: " << c.description;
    } catch (const panelgen::PanelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(PanelTemplates, WidgetsTakeTheirParametersAndReferencesResolveFromTheRoot) {
  testsupport::TempFolder folder;
  folder.Write("Box.widget",
               "param tint=#ff0000\nBox size=10,10\n  :Image color=%tint%\n  Inner\n    :Button targetGraphic=@.\n");
  // A takes its size from the widget's root and its position from the line that uses it, and the
  // given tint #00ff00 replaces the default #ff0000. The Toggle is added after the widget's own
  // Image, so it is component 1.
  folder.Write("X.panel",
               "template UI/X\nRoot anchor=stretch\n  :Image art=panel_bg type=sliced\n"
               "  A <Box> at=5,6 tint=#00ff00\n    :Toggle graphic=@Inner checkmark=@/A\n");
  auto panels = panelgen::GenerateFolder(folder.Path());
  // The widget file in the same folder yields no panel of its own.
  ASSERT_EQ(panels.size(), 1u);
  auto json = panelgen::Json::parse(panels[0].text);
  EXPECT_EQ(json["components"][0]["type"], "Image");
  EXPECT_EQ(json["components"][0]["imageType"], "Sliced");
  EXPECT_EQ(json["components"][0]["spriteName"], "panel_bg");
  const auto& a = json["children"][0];
  EXPECT_EQ(a["name"], "A");
  EXPECT_EQ(a["transform"]["anchoredPosition"], panelgen::Json::parse("[5, 6]"));
  EXPECT_EQ(a["transform"]["sizeDelta"], panelgen::Json::parse("[10, 10]"));
  EXPECT_EQ(a["components"][0]["color"], "#00ff00");
  // References are written out as paths from the panel's root. "@Inner" is looked up below the
  // object that holds it and becomes "A/Inner", "@/A" starts at the root and becomes "A", and "@."
  // is the holder itself, here the Inner object inside A.
  EXPECT_EQ(a["components"][1]["graphic"]["ref"], "A/Inner");
  EXPECT_EQ(a["components"][1]["checkmark"]["ref"], "A");
  EXPECT_EQ(a["children"][0]["components"][0]["targetGraphic"]["ref"], "A/Inner");
}

}  // namespace
