// What a player sees, read from the UI after each frame: which panel is up, whether a view has
// slid into place, the offered tool icons, the gauge needle, the lock, the dial, the wheels, the
// diamond counters and the shop's cards.
// It reads only what is on the screen (positions, angles, sprites, texts, whether a button
// takes input), never the game's own state, so a bot built on it plays as a player does.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/autoplay/ShotMoment.h"
#include "game/ui/EUIName.h"
#include "platform/math/Vector2.h"

class ScreenReader {
 public:
  // The operations a door can bring up (their views stand in the door kind table).
  using Operation = EOperation;

  // Called once after every frame: remembers where the sliding views stand.
  void Update();

  // The first scene is up and, when it has panels, one is open and none is still loading.
  bool FirstScreenComplete() const;
  bool StartPanelTakesInput() const;
  // The play button has faded in: a player sees it.
  bool PlayButtonShown() const;
  bool Shows(const Shot& shot) const;

  // The weapon choice is in place: its three icons' sprite names, in button order.
  std::optional<std::array<std::string, 3>> OfferedIcons() const;
  // The operation that stands in place on the screen (slid in and still).
  Operation OperationInPlace() const;
  // The weapon choice says that the tool just tapped does not fit.
  bool WrongToolShown() const;
  // Whether any operation view is on the screen, in place or sliding.
  bool AnyOperationShown() const;
  // The line that says the rival got to the end first stands on the level panel at its full size.
  bool RivalWinsShown() const;
  // The view has come to rest on one camera (no blend between two is under way).
  bool ViewSettled() const;
  // The continue button of the win or the lose panel takes input.
  bool WinContinueReady() const;
  bool LoseContinueReady() const;
  // The win panel's offer of a video for three times the award takes input.
  bool VideoOfferReady() const;
  // An ad's full-screen card is up.
  bool AdCardShown() const;
  // The start panel's button that opens the shop takes input.
  bool SkinsButtonReady() const;
  // The shop is open and its close button takes input.
  bool ShopShown() const;
  // What the button of each shown shop card says (its price, "SELECT" or "SELECTED"), by card
  // from 0; empty until the shop is shown and every card's button takes input.
  std::optional<std::vector<std::pair<int, std::string>>> ShopCardLabels() const;
  // The number a panel's diamond counter shows; empty when it shows none.
  std::optional<int> DiamondsShown(EUIName panel) const;
  // The path of a shop card's button ("Items/Item1/Btn" for card 0).
  static std::string ShopCardButton(int card);

  // Angles as a player reads them off the art, in degrees in (-180, 180], 0 upright.
  float GaugeNeedleAngle(Operation gauge) const;
  float LockBoardAngle() const;
  float DialPointerAngle() const;
  // The text on the centred item of a password wheel (0 to 2): a digit, or the letter mark.
  std::string WheelCentreText(int wheel) const;
  // The arrow shown beside a password wheel: +1 to scroll it up, -1 down, 0 when none shows.
  int WheelHint(int wheel) const;
  // The middle of the arc drawn on the lock's face in which a release opens it; empty when the
  // face shows no such arc (then a player aims at its upright mark).
  std::optional<float> LockWindowAngle() const;
  // How full the level panel's progress bar stands, 0 to 1; negative when it is not shown.
  float ProgressShown() const;

  // Where to touch: the centre of an element of an open panel, in screen pixels; empty when
  // the element is not on the screen.
  std::optional<platform::Vector2> PointOn(EUIName panel, const std::string& path) const;
  // How far the centred item of a wheel stands above the wheel's centre, in screen pixels.
  float WheelCentreItemOffset(int wheel) const;
  // The screen size of one wheel item, in pixels.
  float WheelItemPixels(int wheel) const;

  static std::string ViewPath(Operation operation);
  // The path of a child of an operation's view ("LevelOperation/Lock/Touch").
  static std::string ChildPath(Operation operation, const std::string& child);
  // An angle in degrees read the way a player reads it off the art: in (-180, 180], 0 upright.
  static float Normalised(float degrees);
  // Seconds since the level panel opened (unscaled), or a negative number when it is not open.
  float LevelPanelSeconds() const;

 private:
  struct Watch {
    platform::Vector2 last{};
    int stillFrames = 0;
    bool active = false;
  };
  bool InPlace(const std::string& path) const;
  void Track(const std::string& path);

  std::map<std::string, Watch> watches_;
  double levelPanelOpenedAt_ = -1;
};
