// Markdown tables of the balance report.
#include "BalanceReport.h"

#include <cstdio>

namespace {

// Turns the computed balances into Markdown text, one row per level or per door type. The small
// helpers format a single cell: seconds to one decimal, margins with their sign, doors as letters
// and the verdict in words. The level table works from times already stored in each LevelBalance,
// while the door table asks the RaceModel for its times as it goes.
std::string Seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Signed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f", value);
  return text;
}

char DoorLetter(int door) {
  // The leading question mark fills index 0, so door numbers index the string directly: 1 gives W
  // and 5 gives P. Other numbers give a question mark too.
  constexpr const char* kLetters = "?WGBSP";
  return door >= 1 && door <= 5 ? kLetters[door] : '?';
}

std::string DoorLetters(const std::vector<int>& doors) {
  std::string letters;
  for (int door : doors) letters += DoorLetter(door);
  return letters;
}

std::string Verdict(const LevelBalance& balance) {
  // This test must come first: without times both checks below are false, and the level would be
  // blamed for both faults.
  if (!balance.times) return "ERROR: " + balance.problem;
  if (balance.Balanced()) return "ok";
  std::string verdict;
  if (!balance.Winnable()) verdict += "good play loses to the fastest rival";
  if (!balance.LostByDawdling())
    verdict += std::string(verdict.empty() ? "" : "; ") + "dawdling beats the slowest rival";
  return verdict;
}

}  // namespace

std::string LevelTableMarkdown(const std::vector<LevelBalance>& levels) {
  std::string text =
      "| Level | Cycle | Doors | Rival fastest | Rival mean | Rival slowest | Good player | Slow player | "
      "Good margin | Slow margin | Verdict |\n"
      "|---:|:---:|:---|---:|---:|---:|---:|---:|---:|---:|:---|\n";
  for (const LevelBalance& balance : levels) {
    text += "| " + std::to_string(balance.level->Id) + " | " + (balance.level->isCycle ? "yes" : "") + " | " +
            DoorLetters(balance.level->Doors) + " | ";
    if (balance.times) {
      const LevelTimes& t = *balance.times;
      // Both margins are positive in a balanced level: a fastest rival at 50.0 and a good player
      // at 46.5 print +3.5. Rounding is for display; the verdict compares the full values.
      text += Seconds(t.rival.min) + " | " + Seconds(t.rival.mean) + " | " + Seconds(t.rival.max) + " | " +
              Seconds(t.good) + " | " + Seconds(t.slow) + " | " + Signed(t.rival.min - t.good) + " | " +
              Signed(t.slow - t.rival.max) + " | ";
    } else {
      // Seven empty cells stand in for the times and margins, so the verdict still lands in the
      // eleventh column.
      text += "| | | | | | | ";
    }
    text += Verdict(balance) + " |\n";
  }
  return text;
}

std::string DoorTableMarkdown(const RaceModel& model, const DoorConfigDataMgr& doors) {
  std::string text =
      "| Door | Open wait | Rival breaks it in | Good player breaks it in | Slow player breaks it in | A person breaks "
      "it in |\n"
      "|:---|---:|---:|---:|---:|---:|\n";
  for (const auto& door : doors.GetAllConfig()) {
    auto rival = model.RivalBreakSeconds(door->Id);
    auto good = model.PlayerBreakSeconds(door->Id, kGoodPlayer);
    auto slow = model.PlayerBreakSeconds(door->Id, kSlowPlayer);
    auto human = model.PlayerBreakSeconds(door->Id, kHumanPlayer);
    // A door without a time for this way of playing shows n/a instead of dropping the row.
    auto cell = [](const std::optional<double>& v) { return v ? Seconds(*v) : std::string("n/a"); };
    text += "| " + std::string(1, DoorLetter(static_cast<int>(door->Id))) + " " + door->Res + " | " +
            Seconds(door->OpenWait) + " | " + cell(rival) + " + thinking | " + cell(good) + " | " + cell(slow) + " | " +
            cell(human) + " |\n";
  }
  return text;
}
