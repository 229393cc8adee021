// The door kind table.
#include "game/model/DoorKinds.h"

#include <algorithm>
#include <array>

#include "game/model/SoundNames.h"

namespace {

// Answers lookups of door kinds and operations by walking two small tables. The operation rows are
// constants, while the door rows sit in a vector that Add and Remove change at run time. Of, Named
// and All hand out pointers or references into that vector, so do not hold on to them across an
// Add or Remove.
constexpr std::array<OperationKind, 5> kOperations{{
    {EOperation::Aligning, "Aligning", "aligning"},
    {EOperation::Speed, "Speed", "speed"},
    {EOperation::Strength, "Strength", "strength"},
    {EOperation::Lock, "Lock", "lock"},
    {EOperation::Password, "Password2", "password"},
}};

std::vector<DoorKind>& Table() {
  using S = SoundNames;
  // In the sound braces come the first damage, the hits by stage and the end; a nullptr or an
  // empty list means no sound. The trailing true sets hitVibrates, which stays false where it is
  // left out.
  static std::vector<DoorKind> table{
      {EDoorType::Wood_Door, "Wood_Door", EOperation::Aligning, {S::WoodIgnite, {S::WoodBurn}, S::WoodFall}},
      {EDoorType::Glass_Door,
       "Glass_Door",
       EOperation::Speed,
       {nullptr, {S::GlassHit1, S::GlassHit2, S::GlassHit3}, S::GlassShatter},
       true},
      {EDoorType::Brick_Wall, "Brick_Wall", EOperation::Strength, {nullptr, {S::BrickHit}, S::BrickCrumble}, true},
      {EDoorType::Security_Door, "Security_Door", EOperation::Lock, {nullptr, {}, S::SecurityOpen}},
      {EDoorType::Password_Door, "Password_Door", EOperation::Password, {nullptr, {}, S::PasswordOpen}},
  };
  return table;
}

}  // namespace

namespace DoorKinds {

const std::vector<DoorKind>& All() { return Table(); }

const DoorKind* Of(EDoorType door) {
  for (const DoorKind& kind : Table())
    if (kind.door == door) return &kind;
  return nullptr;
}

const DoorKind* Named(std::string_view name) {
  for (const DoorKind& kind : Table())
    if (kind.name == name) return &kind;
  return nullptr;
}

EOperation OperationOf(EDoorType door) {
  const DoorKind* kind = Of(door);
  return kind ? kind->operation : EOperation::None;
}

std::span<const OperationKind> Operations() { return kOperations; }

const OperationKind* Operation(EOperation operation) {
  for (const OperationKind& kind : kOperations)
    if (kind.operation == operation) return &kind;
  return nullptr;
}

void Add(const DoorKind& kind) {
  // Removing first keeps one row per door type, as Of returns the first match. The argument must
  // not be a row of this table, since it is read again after the removal.
  Remove(kind.door);
  Table().push_back(kind);
}

void Remove(EDoorType door) {
  std::erase_if(Table(), [door](const DoorKind& kind) { return kind.door == door; });
}

}  // namespace DoorKinds
