// The template loader: preloading the fixed list, lookups with a warning, loads on demand.
#include "framework/res/TemplateLoader.h"

#include <stdexcept>

#include "framework/res/ResManager.h"
#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace qlFW::Res {

using platform::Template;

// Fills a map from path to template, in one batch for resList or one path at a time on demand.
// Init has to run before PreloadTemplates, since it sets the list that Preload hands to
// ResManager; the answer returns through AddPreloaded, which fills the map and then calls the
// stored callback. Both kinds of request hold the loader by a Ref, so an answer that finds it gone
// leaves the map alone.
void TemplateLoader::Init() {
  dictTemplates.clear();
  resList = {Env_Tower, Env_Boss, Env_FinishingLine, Effect_Tower_Explode, Effect_Boss_Explode};
}

void TemplateLoader::PreloadTemplates(platform::Action<> callback) {
  templateLoadedCallback = std::move(callback);
  platform::RoutineScheduler::Current().Start(*this, Preload(), "Preload");
}

platform::Routine TemplateLoader::Preload() {
  co_await platform::NextFrame{};
  ResManager::Instance().LoadAssets<Template>(
      resList, EResType::GObject,
      [self = platform::Ref<TemplateLoader>(this)](const std::vector<std::string>& paths,
                                                   const std::vector<std::shared_ptr<Template>>& loaded) {
        if (TemplateLoader* loader = self.Get()) loader->AddPreloaded(paths, loaded);
      });
}

void TemplateLoader::AddPreloaded(const std::vector<std::string>& paths,
                                  const std::vector<std::shared_ptr<Template>>& loaded) {
  // The two lists are read in parallel, so loaded needs an entry for each path. No path may be in
  // the map yet: a duplicate throws, and the callback is then not reached.
  for (size_t i = 0; i < paths.size(); ++i)
    if (!dictTemplates.emplace(paths[i], loaded[i]).second)
      throw std::invalid_argument("TemplateLoader: a template with the same key has already been added: " + paths[i]);
  if (templateLoadedCallback) templateLoadedCallback();
}

std::shared_ptr<Template> TemplateLoader::GetTemplate(const std::string& name) const {
  auto it = dictTemplates.find(name);
  // A null entry counts as missing, so LoadTemplate asks the manager again for a path whose
  // earlier load gave nothing.
  if (it == dictTemplates.end() || !it->second) {
    platform::Log::Warning("TemplateLoader GetTemplate found no template named " + name);
    return nullptr;
  }
  return it->second;
}

void TemplateLoader::LoadTemplate(const std::string& resPath,
                                  platform::Action<const std::string&, std::shared_ptr<Template>> loaded) {
  if (std::shared_ptr<Template> found = GetTemplate(resPath)) {
    if (loaded) loaded(resPath, found);
    return;
  }
  ResManager::Instance().LoadAsset(
      resPath, EResType::GObject,
      [self = platform::Ref<TemplateLoader>(this), loaded](const std::string& name, std::shared_ptr<Template> t) {
        // Assigning instead of emplacing lets a second answer for the same path, or a null entry,
        // be replaced without an error.
        if (TemplateLoader* loader = self.Get()) loader->dictTemplates[name] = t;
        if (loaded) loaded(name, t);
      });
}

}  // namespace qlFW::Res
