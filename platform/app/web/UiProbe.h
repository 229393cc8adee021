// What the page's own tests (tests/web) ask of the running game: where a UI element shows on the
// page, found by its scene path as the desktop's tests find it, so that a test taps a button
// where it is rather than where a layout once put it. Read-only; offered as
// Module.doorRaceFindUi(path) -> {left, top, right, bottom} in CSS pixels (and the text of a
// text element), or null.
#pragma once

namespace platform {

class WebApp;

namespace UiProbe {

void Offer(WebApp& app);

}  // namespace UiProbe
}  // namespace platform
