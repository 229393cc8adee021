// No text a player reads is written into a template or the code: every fixed text of every
// template and every text the code hands the localisation is a key of the text table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/lang/ShippedTexts.h"

namespace fs = std::filesystem;
using langtest::kSourceDir;

namespace {

// Digits, signs and arrows are no words: a text without a letter needs no key.
bool HoldsALetter(const std::string& text) {
  for (unsigned char c : text)
    if (std::isalpha(c)) return true;
  // Anything beyond ASCII but the multiplication sign and the arrows is taken for a word.
  static const std::regex symbols("(\xC3\x97|\xE2\x86[\x90-\x93]|[\x01-\x7F])*");
  return !std::regex_match(text, symbols);
}

std::string StringField(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const nlohmann::json& ListField(const nlohmann::json& object, const char* name) {
  static const nlohmann::json kNone = nlohmann::json::array();
  auto it = object.find(name);
  return it != object.end() && it->is_array() ? *it : kNone;
}

void WalkNode(const nlohmann::json& node, const std::string& where, const std::set<std::string>& keys,
              std::vector<std::string>& faults) {
  const std::string path = where + "/" + StringField(node, "name");
  bool hasText = false;
  const nlohmann::json* languageText = nullptr;
  for (const nlohmann::json& component : ListField(node, "components")) {
    const std::string type = StringField(component, "type");
    if (type == "Text") {
      hasText = true;
      const std::string text = StringField(component, "text");
      if (HoldsALetter(text)) faults.push_back(path + ": the text \"" + text + "\" is written in the template");
    }
    if (type == "LanguageText") languageText = &component;
  }
  if (languageText) {
    const std::string key = StringField(*languageText, "key");
    if (!keys.contains(key)) faults.push_back(path + ": the key \"" + key + "\" is not in the text table");
    if (!hasText) faults.push_back(path + ": a LanguageText without a Text beside it");
  }
  for (const nlohmann::json& child : ListField(node, "children")) WalkNode(child, path, keys, faults);
}

TEST(TextKeys, EveryTemplateTextIsAKeyOfTheTable) {
  const std::set<std::string> keys = langtest::ShippedKeys();
  ASSERT_FALSE(keys.empty());
  std::vector<std::string> faults;
  int templates = 0;
  for (const fs::path& folder : {kSourceDir / "data/Resources", kSourceDir / "data/Scenes"}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      const nlohmann::json document = nlohmann::json::parse(langtest::ReadFile(entry.path()), nullptr, false);
      if (!document.is_object() || !document.contains("name")) continue;
      ++templates;
      WalkNode(document, fs::relative(entry.path(), kSourceDir).string(), keys, faults);
    }
  }
  EXPECT_GT(templates, 10);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The calls through which code puts a text on the screen; a literal on such a line is a key.
const std::regex kTextCall(
    R"(\b(SetText|SetTextForamt|SetImage|GetText|GetKeyText|ImmediateMultiLanguageText(Format)?|AddMultiLanguage(Text|Image)|GetUIImage)\s*\(|TextKey\s*=)");
const std::regex kLiteral(R"re("((\\.|[^"\\])*)")re");

TEST(TextKeys, EveryTextTheCodeShowsIsAKeyOfTheTable) {
  const std::set<std::string> keys = langtest::ShippedKeys();
  std::vector<std::string> faults;
  int calls = 0;
  for (const char* room : {"game", "framework", "apps"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / room)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::istringstream source(langtest::ReadFile(entry.path()));
      std::string line;
      for (int number = 1; std::getline(source, line); ++number) {
        const std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        if (trimmed.starts_with("//") || !std::regex_search(line, kTextCall)) continue;
        ++calls;
        for (std::sregex_iterator it(line.begin(), line.end(), kLiteral), end; it != end; ++it) {
          const std::string literal = (*it)[1];
          // An escape such as \n is no letter.
          if (HoldsALetter(std::regex_replace(literal, std::regex(R"(\\.)"), " ")) && !keys.contains(literal))
            faults.push_back(fs::relative(entry.path(), kSourceDir).string() + ":" + std::to_string(number) + ": \"" +
                             literal + "\" is not a key of the text table");
        }
      }
    }
  }
  EXPECT_GT(calls, 10);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
