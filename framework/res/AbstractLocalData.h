// Base of a small record of player data kept as one indented JSON text in the preference store,
// under the record's full class name with dots ("game.records.Wallet"). A record derives from
// AbstractLocalData<itself>, fills its first-run values in SetDefaultValue and names its fields:
//
//   struct Wallet : qlFW::Res::AbstractLocalData<Wallet> {
//     int coins = 0;
//     template <class V> void Fields(V& v) { v("coins", coins); }
//     void SetDefaultValue() override { coins = 100; }
//   };
//
// A stored text that is not JSON for the record throws (nlohmann::json exceptions) to the caller
// of Load and is left as it is.
#pragma once
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/storage/Prefs.h"

namespace qlFW::Res {

// "a::b::Name" -> "a.b.Name".
std::string LocalDataKey(const std::type_info& type);

template <class T>
class AbstractLocalData {
 public:
  using Json = nlohmann::ordered_json;

  virtual ~AbstractLocalData() = default;
  virtual void SetDefaultValue() = 0;
  virtual void Save() { platform::Prefs::SetString(Key(), ToJson().dump(4)); }

  // The stored record, or (first run, or a stored null) a new one with its defaults, saved at once.
  static T Load() {
    if (!platform::Prefs::HasKey(Key())) return CreateDefaultData();
    Json stored = Json::parse(platform::Prefs::GetString(Key()));
    if (stored.is_null()) return CreateDefaultData();
    T record;
    record.FromJson(stored);
    return record;
  }
  static void Clear() { platform::Prefs::DeleteKey(Key()); }
  static const std::string& Key() {
    static const std::string key = LocalDataKey(typeid(T));
    return key;
  }

  Json ToJson() const {
    Json out = Json::object();
    auto write = [&out](const char* name, const auto& field) { out[name] = field; };
    const_cast<T&>(static_cast<const T&>(*this)).Fields(write);
    return out;
  }
  // Members the text lacks keep the values a new record starts with.
  void FromJson(const Json& in) {
    if (!in.is_object()) throw Json::type_error::create(302, "a local data record is a JSON object", &in);
    auto read = [&in](const char* name, auto& field) {
      if (auto it = in.find(name); it != in.end()) it->get_to(field);
    };
    static_cast<T&>(*this).Fields(read);
  }

 private:
  static T CreateDefaultData() {
    T record;
    record.SetDefaultValue();
    record.Save();
    return record;
  }
};

}  // namespace qlFW::Res
