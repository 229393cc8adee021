// Keeps scene-object templates at hand by path: a fixed list preloaded through the resource
// manager on request, and any other template loaded on first ask.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/BehaviourSingleton.h"
#include "platform/assets/Template.h"
#include "platform/delegate/Delegate.h"
#include "platform/routine/Routine.h"

namespace qlFW::Res {

class TemplateLoader : public BehaviourSingleton<TemplateLoader> {
 public:
  static constexpr const char* Env_Tower = "Env/Tower";
  static constexpr const char* Env_Boss = "Env/Boss";
  static constexpr const char* Env_FinishingLine = "Env/terminus";
  static constexpr const char* Effect_Tower_Explode = "Effect/Effects_Sui1";
  static constexpr const char* Effect_Boss_Explode = "Effect/Effects_Sui2";

  // Empties the loaded templates and sets the preload list.
  void Init();
  // Loads every template of the list (from the next frame on), then calls `callback`.
  void PreloadTemplates(platform::Action<> callback);
  // The template loaded under `name`; none, with a warning naming it, when there is none.
  std::shared_ptr<platform::Template> GetTemplate(const std::string& name) const;
  // The loaded template, or (after GetTemplate's warning) one loaded now through the manager.
  void LoadTemplate(const std::string& resPath,
                    platform::Action<const std::string&, std::shared_ptr<platform::Template>> loaded);

  const std::vector<std::string>& ResList() const { return resList; }

 private:
  platform::Routine Preload();
  void AddPreloaded(const std::vector<std::string>& paths,
                    const std::vector<std::shared_ptr<platform::Template>>& loaded);

  std::map<std::string, std::shared_ptr<platform::Template>> dictTemplates;
  std::vector<std::string> resList;
  platform::Action<> templateLoadedCallback;
};

}  // namespace qlFW::Res
