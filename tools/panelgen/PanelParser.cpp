// The description reader: lines, indentation, tokens, values, layout shorthands and widgets.
#include "PanelParser.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

namespace panelgen {

namespace fs = std::filesystem;

namespace {

// Reads the indented description language into a PanelNode tree. SplitLines turns the text into
// numbered, tokenized lines, and a Reader walks them by a shared index: Node handles an object's
// line and Block the lines beneath it, each calling the other. When an object names a widget,
// Reader calls back into ExpandWidget, which fills the parameters into the widget's text and reads
// it with a Reader of its own. References stay as "$rel" or "$root" markers for the template
// writer to resolve. The limit below counts levels from 1, so a ninth nested widget fails.
constexpr int kMaxWidgetDepth = 8;  // widgets inside widgets, but never a loop

// The number is the line's place in the file, counted from 1; the indent is in levels, so four
// blanks give 2.
struct Line {
  int number = 0;
  int indent = 0;
  std::vector<std::string> tokens;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw PanelError(where + ": " + what); }

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PanelError(file.string() + ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits at blanks, keeping "quoted text" and bracketed JSON ([...] or {...}) whole.
std::vector<std::string> Tokenize(const std::string& text, const std::string& where) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::string token;
    int depth = 0;
    bool quoted = false;
    for (; i < text.size(); ++i) {
      char c = text[i];
      if (quoted) {
        token += c;
        // The character after a backslash is taken along unseen, so an escaped quote does not end
        // the quoted part.
        if (c == '\\' && i + 1 < text.size())
          token += text[++i];
        else if (c == '"')
          quoted = false;
        continue;
      }
      if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) break;
      if (c == '"') quoted = true;
      if (c == '[' || c == '{') ++depth;
      if (c == ']' || c == '}') --depth;
      token += c;
    }
    if (quoted || depth != 0) Fail(where, "unclosed quote or bracket in '" + token + "'");
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// In "size=%w%,40" with w as 200, the three characters from position 5 are replaced and the text
// becomes "size=200,40".
std::string Substitute(std::string text, const std::map<std::string, std::string>& params, const std::string& where) {
  size_t at = 0;
  while ((at = text.find('%', at)) != std::string::npos) {
    size_t end = text.find('%', at + 1);
    if (end == std::string::npos) Fail(where, "a '%' without its closing '%'");
    std::string key = text.substr(at + 1, end - at - 1);
    auto it = params.find(key);
    if (it == params.end()) Fail(where, "the widget has no parameter '" + key + "'");
    text.replace(at, end - at + 1, it->second);
    // Going on behind the inserted value leaves a '%' inside it alone and cannot loop when a value
    // holds its own name.
    at += it->second.size();
  }
  return text;
}

std::vector<Line> SplitLines(const std::string& text, const std::string& file,
                             const std::map<std::string, std::string>* params) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    std::string where = file + ":" + std::to_string(number);
    size_t first = raw.find_first_not_of(' ');
    if (first == std::string::npos || raw[first] == '#') continue;
    if (raw.find('\t') != std::string::npos) Fail(where, "tabs are not allowed; indent with two spaces");
    if (first % 2 != 0) Fail(where, "indentation is two spaces per level");
    // Parameters are filled in before tokenizing, so a value with blanks falls apart into several
    // tokens unless the widget's line puts quotes or brackets round it. The indent is measured
    // first, and no value can shift it.
    std::string body = params ? Substitute(raw.substr(first), *params, where) : raw.substr(first);
    lines.push_back({number, static_cast<int>(first) / 2, Tokenize(body, where)});
  }
  return lines;
}

// strtod must use up the whole text: "12px" stops at 'p' and is no number. Empty text is refused
// first, since its end pointer would match as well.
bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// Text without '.', 'e' or 'E' stays an integer, so 100 is written as 100 and not 100.0. Call it
// only on text that IsNumber accepts.
Json Number(const std::string& s) {
  if (s.find_first_of(".eE") == std::string::npos) return std::stol(s);
  return std::stod(s);
}

// "a,b,c" of numbers, or none.
std::optional<Json> NumberList(const std::string& s) {
  if (s.find(',') == std::string::npos) return std::nullopt;
  Json list = Json::array();
  std::stringstream parts(s);
  std::string part;
  while (std::getline(parts, part, ',')) {
    // One part that is no number rules out the list: "10,left" and "1,,2" give none, and Value
    // then keeps them as plain words.
    if (!IsNumber(part)) return std::nullopt;
    list.push_back(Number(part));
  }
  return list;
}

Json Value(const std::string& s, const std::string& where) {
  if (s == "true") return true;
  if (s == "false") return false;
  if (IsNumber(s)) return Number(s);
  if (auto list = NumberList(s)) return *list;
  if (s.front() == '"' || s.front() == '[' || s.front() == '{') {
    try {
      return Json::parse(s);
    } catch (const std::exception& e) {
      Fail(where, "bad JSON value " + s + ": " + e.what());
    }
  }
  if (s.front() == '@') {
    // "@/Box/Title" counts from the template's root, "@Icon" from the object holding the field,
    // and "@." is that object itself.
    if (s.size() > 1 && s[1] == '/') return Json{{"$root", s.substr(2)}};
    return Json{{"$rel", s.substr(1)}};
  }
  if (s.front() == '$') return Json{{"asset", s.substr(1)}};
  return s;  // a colour "#RRGGBB", an enumeration name or a plain word
}

std::pair<std::string, std::string> KeyValue(const std::string& token, const std::string& where) {
  size_t eq = token.find('=');
  if (eq == std::string::npos || eq == 0) Fail(where, "expected key=value, found '" + token + "'");
  return {token.substr(0, eq), token.substr(eq + 1)};
}

// One number fills all n places: size=40 gives [40,40] and scale=2 gives [2,2,2]. A list needs at
// least two entries but may be shorter than n, which is why scale adds its own third.
Json Vec(const std::string& s, size_t n, const std::string& where, const std::string& key) {
  Json v = Value(s, where);
  if (v.is_number()) {
    Json all = Json::array();
    for (size_t i = 0; i < n; ++i) all.push_back(v);
    return all;
  }
  if (!v.is_array() || v.size() < 2 || v.size() > n)
    Fail(where, key + " needs up to " + std::to_string(n) + " numbers");
  return v;
}

// Each entry holds anchorMin and anchorMax as x and y, with y growing upward: "top" has y 1. Where
// the two differ along an axis, the rectangle stretches along it.
const std::map<std::string, std::pair<std::array<float, 2>, std::array<float, 2>>>& AnchorPresets() {
  static const std::map<std::string, std::pair<std::array<float, 2>, std::array<float, 2>>> presets = {
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
      {"stretch", {{0, 0}, {1, 1}}},
      {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},
      {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},
      {"topleft", {{0, 1}, {0, 1}}},
      {"topright", {{1, 1}, {1, 1}}},
      {"bottomleft", {{0, 0}, {0, 0}}},
      {"bottomright", {{1, 0}, {1, 0}}},
      {"topstretch", {{0, 1}, {1, 1}}},
      {"bottomstretch", {{0, 0}, {1, 0}}},
      {"hstretch", {{0, 0.5f}, {1, 0.5f}}},
      {"vstretch", {{0.5f, 0}, {0.5f, 1}}},
  };
  return presets;
}

// The rectangle and object shorthands; false when the key is none of them.
bool ApplyLayout(PanelNode& node, const std::string& key, const std::string& value, const std::string& where) {
  Json& t = node.transform;
  if (key == "at") {
    t["anchoredPosition"] = Vec(value, 2, where, key);
  } else if (key == "size") {
    t["sizeDelta"] = Vec(value, 2, where, key);
  } else if (key == "pivot") {
    t["pivot"] = Vec(value, 2, where, key);
  } else if (key == "rot") {
    t["rotation"] = Json::array({0, 0, Value(value, where)});
  } else if (key == "scale") {
    Json s = Vec(value, 3, where, key);
    if (s.size() == 2) s.push_back(1);
    t["scale"] = s;
  } else if (key == "anchor") {
    auto it = AnchorPresets().find(value);
    if (it != AnchorPresets().end()) {
      // The presets hold just 0, 0.5 and 1; whole ones go out as integers, so the file shows 1 and
      // not 1.0.
      auto num = [](float f) { return f == 0.5f ? Json(0.5) : Json(static_cast<int>(f)); };
      t["anchorMin"] = Json::array({num(it->second.first[0]), num(it->second.first[1])});
      t["anchorMax"] = Json::array({num(it->second.second[0]), num(it->second.second[1])});
      // A stretched side has no size of its own unless one is given.
      if (!t.contains("sizeDelta") && (it->second.first != it->second.second)) {
        t["sizeDelta"] = Json::array({it->second.first[0] == it->second.second[0] ? 100 : 0,
                                      it->second.first[1] == it->second.second[1] ? 100 : 0});
      }
    } else {
      Json v = Value(value, where);
      if (!v.is_array() || (v.size() != 2 && v.size() != 4)) Fail(where, "anchor is a preset or 2 or 4 numbers");
      t["anchorMin"] = Json::array({v[0], v[1]});
      t["anchorMax"] = v.size() == 4 ? Json::array({v[2], v[3]}) : Json::array({v[0], v[1]});
    }
  } else if (key == "active") {
    node.active = Value(value, where);
    if (!node.active.is_boolean()) Fail(where, "active is true or false");
  } else if (key == "tag") {
    node.tag = value;
  } else {
    return false;
  }
  return true;
}

// Shorthands and defaults of some component kinds, so the descriptions stay short.
void ApplyComponentDefaults(PanelComponent& c, const std::string& where) {
  // In a template "type" names the component's class, so an image's kind goes by another name.
  if (c.fields.contains("type")) {
    // A copy, because the erase on the next line destroys the stored value. The erase matters too:
    // a field left under "type" would overwrite the component's class when the template is
    // written.
    const Json kind = c.fields["type"];
    c.fields.erase("type");
    if (c.type != "Image") Fail(where, "'type' is the component's own name; write it after ':'");
    if (kind == "sliced") {
      c.fields["imageType"] = "Sliced";
    } else if (kind == "simple") {
      c.fields["imageType"] = "Simple";
    } else {
      Fail(where, "an Image's type is 'simple' or 'sliced'");
    }
  }
  if (c.type == "Text") {
    if (!c.fields.contains("alignment")) c.fields["alignment"] = "MiddleCenter";
    if (!c.fields.contains("raycastTarget")) c.fields["raycastTarget"] = false;
  }
  if (c.type == "Image" && c.fields.contains("art")) {
    std::string art = c.fields["art"].get<std::string>();
    c.fields.erase("art");
    c.fields["atlas"] = Json{{"asset", "UI/CommonAtlas"}};
    c.fields["spriteName"] = art;
  }
}

PanelComponent ParseComponent(const Line& line, const std::string& where) {
  PanelComponent c;
  c.type = line.tokens[0].substr(1);
  if (c.type.empty()) Fail(where, "a component line names its type after ':'");
  for (size_t i = 1; i < line.tokens.size(); ++i) {
    auto [key, value] = KeyValue(line.tokens[i], where);
    c.fields[key] = Value(value, where);
  }
  // Runs after the loop because the defaults depend on which fields were given.
  ApplyComponentDefaults(c, where);
  return c;
}

std::string NodeName(const std::string& token) {
  return token.front() == '"' ? Json::parse(token).get<std::string>() : token;
}

}  // namespace

// ---- the block reader ------------------------------------------------------------------------

namespace {
// The index next is the first line not yet read. Node and Block share it, so whoever calls Node
// must first move it past that object's own line. The lines and the file name are held by
// reference and must outlive the Reader.
struct Reader {
  const std::vector<Line>& lines;
  const std::string& file;
  std::function<PanelNode(const std::string&, const std::map<std::string, std::string>&, const std::string&)> widget;
  size_t next = 0;

  std::string Where(const Line& l) const { return file + ":" + std::to_string(l.number); }

  PanelNode Node(const Line& line) {
    std::string where = Where(line);
    PanelNode node;
    size_t i = 1;
    std::map<std::string, std::string> layout, params;
    std::optional<std::string> widgetName;
    if (i < line.tokens.size() && line.tokens[i].front() == '<') {
      const std::string& w = line.tokens[i++];
      if (w.back() != '>') Fail(where, "a widget is written <Name>");
      widgetName = w.substr(1, w.size() - 2);
    }
    std::vector<std::pair<std::string, std::string>> keys;
    for (; i < line.tokens.size(); ++i) keys.push_back(KeyValue(line.tokens[i], where));
    if (widgetName) {
      // The probe is thrown away; it only tells layout keys from parameters. A key ApplyLayout
      // knows never reaches the widget, so a parameter named "size" cannot be set from here.
      // Quoted values lose their quotes, as the text is pasted into the widget's lines.
      PanelNode probe;
      for (auto& [k, v] : keys)
        if (!ApplyLayout(probe, k, v, where)) params[k] = v.front() == '"' ? Value(v, where).get<std::string>() : v;
      node = widget(*widgetName, params, where);
    }
    // From here the line is laid over the expanded widget, if there is one: its name and layout
    // keys replace those of the widget's root, and Block adds to the components and children it
    // brought along.
    node.name = NodeName(line.tokens[0]);
    for (auto& [k, v] : keys) {
      if (widgetName && params.contains(k)) continue;
      if (!ApplyLayout(node, k, v, where))
        Fail(where, "unknown key '" + k + "' (layout keys: at size pivot rot scale anchor active tag)");
    }
    Block(node, line.indent + 1);
    return node;
  }

  // The component lines and child objects indented under an object.
  void Block(PanelNode& node, int indent) {
    while (next < lines.size() && lines[next].indent >= indent) {
      const Line& line = lines[next];
      // A nested object has already taken the lines below it, so a deeper line here skipped a
      // level or stands under a component.
      if (line.indent > indent) Fail(Where(line), "indented too deep");
      // The index moves before the line is handled, because Node's own Block starts reading there.
      ++next;
      if (line.tokens[0].front() == ':')
        node.components.push_back(ParseComponent(line, Where(line)));
      else
        node.children.push_back(Node(line));
    }
  }
};
}  // namespace

ParsedPanel PanelParser::ParseFile(const fs::path& file) const {
  std::vector<Line> lines = SplitLines(ReadText(file), file.string(), nullptr);
  ParsedPanel parsed;
  size_t i = 0;
  if (i < lines.size() && lines[i].tokens[0] == "template") {
    if (lines[i].tokens.size() != 2)
      Fail(file.string() + ":" + std::to_string(lines[i].number), "template <asset path>");
    parsed.templatePath = lines[i].tokens[1];
    ++i;
  }
  if (parsed.templatePath.empty()) throw PanelError(file.string() + ": the first line is 'template <asset path>'");
  if (i + 1 > lines.size() || lines[i].indent != 0) throw PanelError(file.string() + ": no root object");
  // The braces matter: they keep the temporary from file.string() alive as long as the Reader that
  // refers to it, which a parenthesized initialization would not do.
  Reader reader{lines, file.string(), [this](const std::string& w, const Params& p, const std::string& where) {
                  return ExpandWidget(w, p, where, 1);
                }};
  reader.next = i + 1;
  parsed.root = reader.Node(lines[i]);
  // The root's Block takes the indented lines, so a leftover one stands at level 0 and starts a
  // second object.
  if (reader.next != lines.size())
    Fail(file.string() + ":" + std::to_string(lines[reader.next].number), "a panel has one root object");
  return parsed;
}

PanelNode PanelParser::ExpandWidget(const std::string& widget, const Params& given, const std::string& where,
                                    int depth) const {
  if (depth > kMaxWidgetDepth) Fail(where, "widgets nested too deep (a widget using itself?)");
  fs::path file = folder_ / (widget + ".widget");
  if (!fs::exists(file)) Fail(where, "no widget '" + widget + "' (" + file.string() + ")");
  // The text is gone through twice: first for the declared parameters, since their values must be
  // known before a line is filled in, then by SplitLines with the given values laid over the
  // defaults.
  std::string text = ReadText(file);
  // Parameters with their defaults: "param key=value" lines before the root.
  Params params;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (raw.rfind("param ", 0) != 0) continue;
    // 6 is the length of "param ". The default is the rest of the line as it stands, blanks and
    // quotes included.
    auto [k, v] = KeyValue(raw.substr(6), file.string() + ":" + std::to_string(number));
    params[k] = v;
  }
  for (auto& [k, v] : given) {
    // Only declared names are accepted, which catches a misspelled key on the placing line.
    if (!params.contains(k)) Fail(where, "widget '" + widget + "' has no parameter '" + k + "'");
    params[k] = v;
  }
  std::vector<Line> lines = SplitLines(text, file.string(), &params);
  size_t i = 0;
  while (i < lines.size() && lines[i].tokens[0] == "param") ++i;
  if (i >= lines.size()) Fail(file.string(), "the widget has no root object");
  Reader reader{lines, file.string(), [this, depth](const std::string& w, const Params& p, const std::string& at) {
                  return ExpandWidget(w, p, at, depth + 1);
                }};
  reader.next = i + 1;
  PanelNode root = reader.Node(lines[i]);
  if (reader.next != lines.size()) Fail(file.string(), "a widget has one root object");
  return root;
}

}  // namespace panelgen
