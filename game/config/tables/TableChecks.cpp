// Per-table design-data checks run by the table export.
#include "game/config/tables/TableChecks.h"

#include <cmath>
#include <string>
#include <tuple>

#include "game/config/ConfigEnums.h"
#include "game/config/tables/ConfigConvert.h"

namespace {

// Checks one row and appends to the caller's list, which it holds by reference and which must
// outlive it. A failed check does not stop the next one, so one row can yield several errors.
class RowChecker {
 public:
  RowChecker(int line, std::vector<TableSourceError>& errors) : line_(line), errors_(errors) {}

  // The column is the 1-based place of the field in the row type's Fields(). LoadedTableChecks
  // turns it back into the field's name, so reordering the fields means changing the numbers
  // passed here.
  void Expect(bool ok, int column, const std::string& what) {
    if (!ok) errors_.push_back({line_, column, what});
  }

  // Both ends are allowed.
  void InRange(int value, int min, int max, int column, const std::string& what) {
    Expect(
        value >= min && value <= max, column,
        what + " " + std::to_string(value) + " is not between " + std::to_string(min) + " and " + std::to_string(max));
  }

  // A list cell whose every piece must parse with the encoding of TNumber; returns the count.
  template <typename TNumber>
  std::size_t NumberList(const std::string& cell, int column, const std::string& what) {
    // An empty cell is no error here; the caller decides from the count whether the list may be
    // empty.
    if (cell.empty()) return 0;
    std::size_t count = 0;
    for (const std::string& piece : ConfigConvert::ConvertToStringArray(cell)) {
      TNumber value{};
      std::string problem = FieldEncoding<TNumber>::ParseCell(piece, value);
      Expect(problem.empty(), column, what + ": " + problem);
      // Counts pieces that failed to parse too, so a bad number is reported for itself and does
      // not also make the list look too short.
      ++count;
    }
    return count;
  }

 private:
  int line_;
  std::vector<TableSourceError>& errors_;
};

// The range checks accept every integer between these ends, so they rely on the enum values having
// no holes. A value past an end is refused until its bound is moved.
constexpr int kFirstDoor = static_cast<int>(EDoorType::Wood_Door);
constexpr int kLastDoor = static_cast<int>(kLastDoorType);
constexpr int kLastWeapon = static_cast<int>(EWeaponType::Diamond);

}  // namespace

// As in the other overloads, lines needs an entry for each row, since it is indexed without a
// check. IsCycle is not checked here because its rule spans the whole table; CheckTableReferences
// applies it.
void CheckRows(const std::vector<LevelConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowChecker check(lines[i], errors);
    check.Expect(rows[i].Id > 0, 1, "a level Id starts at 1");
    const std::size_t doors = check.NumberList<int>(rows[i].DoorList, 3, "DoorList");
    check.Expect(doors > 0, 3, "a level needs at least one door");
    // NumberList only tells whether the pieces parse, so the values are converted again to test
    // their range.
    for (int door : ConfigConvert::ConvertToIntArray(rows[i].DoorList))
      check.InRange(door, kFirstDoor, kLastDoor, 3, "door type");
  }
}

void CheckRows(const std::vector<DoorConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowChecker check(lines[i], errors);
    check.InRange(rows[i].Id, kFirstDoor, kLastDoor, 1, "door type");
    check.Expect(!rows[i].ResName.empty(), 2, "a door needs its template name");
    // Infinity would pass the comparison alone, hence the finite test. Zero is accepted.
    check.Expect(std::isfinite(rows[i].WaitSceonds) && rows[i].WaitSceonds >= 0, 3,
                 "the wait after a break must be a number of seconds, not negative");
    check.Expect(rows[i].Hp > 0, 4, "the player's door needs hit points");
    check.Expect(rows[i].NpcHp > 0, 5, "the rival's door needs hit points");
  }
}

void CheckRows(const std::vector<DamageConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowChecker check(lines[i], errors);
    check.InRange(rows[i].Id, kFirstDoor, kLastDoor, 1, "door type");
    // The ends are named by enum members, so the order of EDamageType decides which types pass.
    check.InRange(rows[i].DamageType, static_cast<int>(EDamageType::FireDot),
                  static_cast<int>(EDamageType::WaitForResult), 2, "damage type");
    // Unlike the wait of a door, zero is refused here.
    check.Expect(std::isfinite(rows[i].interval) && rows[i].interval > 0, 3, "the interval must be positive");
    check.Expect(std::isfinite(rows[i].DamageValue) && rows[i].DamageValue > 0, 4, "the damage must be positive");
    // Runs for every damage type, so a malformed number is reported even where the count does not
    // matter.
    const std::size_t others = check.NumberList<float>(rows[i].OtherDamages, 5, "OtherDamages");
    // The fire reads its aligned and its drifting damage from the first two values.
    if (rows[i].DamageType == static_cast<int>(EDamageType::FireDot)) {
      check.Expect(others >= 2, 5, "a fire needs two OtherDamages: aligned|not aligned");
    }
  }
}

void CheckRows(const std::vector<WeaponConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowChecker check(lines[i], errors);
    const WeaponConfigItem& row = rows[i];
    check.InRange(row.Id, 1, kLastWeapon, 1, "tool type");
    check.Expect(!row.Icon.empty(), 3, "a tool needs an icon");
    check.InRange(row.MatchDoor, 0, kLastDoor, 4, "door type");
    // Zero passes here although no tool may have the Id 0, so it excludes none of the accepted
    // tools.
    check.InRange(row.Exclusion, 0, kLastWeapon, 5, "excluded tool type");
    const std::string* states[] = {&row.Idle, &row.Wake, &row.Doubt, &row.Attack};
    // The column follows from the place in the array: Idle is 6, Wake 7, Doubt 8 and Attack 9. The
    // array order has to match the field order of the row.
    for (int s = 0; s < 4; ++s) check.Expect(!states[s]->empty(), 6 + s, "an animation state name is missing");
  }
}

// Walks the row's own field list, so a language added to LanguageItem::Fields() is checked without
// a change here.
void CheckRows(const std::vector<LanguageItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowChecker check(lines[i], errors);
    const LanguageItem& row = rows[i];
    check.Expect(!row.Id.empty(), 1, "a text needs its key");
    // English sets the rule for the other languages. Only the presence of {0} is compared, not how
    // often it occurs.
    const bool fills = row.English.find("{0}") != std::string::npos;
    int column = 0;
    std::apply(
        [&](const auto&... field) {
          auto language = [&](const auto& f) {
            ++column;
            // Column 1 is the key, which was checked above. It is counted before it is skipped, so
            // ChineseSimplified gets column 2.
            if (column == 1) return;
            const std::string& text = row.*(f.member);
            check.Expect(!text.empty(), column, "the " + std::string(f.name) + " text of '" + row.Id + "' is missing");
            // An empty text passes this check, as it has already been reported as missing and
            // would otherwise give two errors.
            check.Expect(
                text.empty() || (text.find("{0}") != std::string::npos) == fills, column,
                "the " + std::string(f.name) + " text of '" + row.Id + "' must fill {0} as the English one does");
          };
          (language(field), ...);
        },
        LanguageItem::Fields());
  }
}

void CheckRows(const std::vector<OutfitConfigItem>& rows, const std::vector<int>& lines,
               std::vector<TableSourceError>& errors) {
  // A first row priced -5 breaks both price rules and yields two errors; a later row with that
  // price yields one.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowChecker check(lines[i], errors);
    const OutfitConfigItem& row = rows[i];
    check.Expect(row.Id > 0, 1, "an outfit Id starts at 1");
    check.Expect(!row.Name.empty(), 2, "an outfit needs its name");
    check.Expect(!row.Model.empty(), 3, "an outfit needs its model");
    check.Expect(row.Price >= 0, 4, "a price cannot be negative");
    // The first look is the one every player starts in: nobody could pay for it.
    if (i == 0) check.Expect(row.Price == 0, 4, "the first outfit is worn from the start and costs nothing");
  }
}
