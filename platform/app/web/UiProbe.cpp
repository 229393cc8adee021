// The UI probe: the element's rectangle, laid out, from game-screen pixels to the page's CSS
// pixels, and what it says when it is a text.
#include "platform/app/web/UiProbe.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/web/WebApp.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLocator.h"

namespace platform {
namespace {

// The page's side: a string in, the JSON answer read back out.
EM_JS(void, OfferFindUi, (void* app), {
  Module.doorRaceFindUi = function(path) {
    var size = lengthBytesUTF8(path) + 1, text = _malloc(size);
    stringToUTF8(path, text, size);
    var answer = UTF8ToString(_DoorRaceFindUi(app, text));
    _free(text);
    return JSON.parse(answer);
  };
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* DoorRaceFindUi(WebApp* app, const char* path) {
  static std::string answer;
  answer = "null";
  if (RectTransform* rect = UiLocator::Find(path)) {
    app->GetEngine().Service<CanvasSystem>().LayoutAll();  // a panel made this frame is not laid out yet
    const Rect local = rect->GetRect();
    const Vector2 a = app->PagePoint(CanvasSpace::LocalToScreenPoint(*rect, local.Min()));
    const Vector2 b = app->PagePoint(CanvasSpace::LocalToScreenPoint(*rect, local.Max()));
    nlohmann::json found = {{"left", std::min(a.x, b.x)},
                            {"top", std::min(a.y, b.y)},
                            {"right", std::max(a.x, b.x)},
                            {"bottom", std::max(a.y, b.y)}};
    if (const Text* text = rect->GetSceneObject().GetComponent<Text>()) found["text"] = text->GetText();
    answer = found.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return answer.c_str();
}

void UiProbe::Offer(WebApp& app) { OfferFindUi(&app); }

}  // namespace platform
