// A fixed text of a template in the player's language: each time its object is enabled, and when
// the language changes while it is, the Text beside it shows the text of `key`, in the
// language's font.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/delegate/Delegate.h"

namespace platform {
class FieldReader;
}

namespace qlFW {

class LanguageText : public platform::Component {
 public:
  const std::string& Key() const { return key; }
  // "key": the text's key in the text table.
  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<platform::Component> Copy() const override { return CopyOf(*this); }

 private:
  void Show();

  std::string key;
  platform::Action<> listener;  // set while enabled
};

}  // namespace qlFW
