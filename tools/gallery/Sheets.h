// What each contact sheet shows: every character in every state at three moments of its clip,
// every outfit of the player, every tool and flame, every door intact, cracked or burning and broken or open, and the
// track pieces stretched as a level stretches them.
#pragma once
#include <string>
#include <vector>

#include "tools/gallery/Stage.h"

namespace gallery {

constexpr int kTile = 256;
constexpr int kFigureWidth = 180, kFigureHeight = 240;

// Each answers the number of tiles that failed to build; the sheet is written either way.
int CharacterSheet(Stage& stage, const std::string& character, const std::string& file);
// Every outfit standing, walking and cheering, under its name.
int OutfitSheet(Stage& stage, const std::vector<std::string>& outfits, const std::string& file);
// One picture per outfit for the shop's cards: `folder`/<outfit's name>.ktx.gz (BC3 blocks).
int OutfitPortraits(Stage& stage, const std::vector<std::string>& outfits, const std::string& folder);
int ToolSheet(Stage& stage, const std::string& file);
int DoorSheet(Stage& stage, const std::string& file);
int TrackSheet(Stage& stage, const std::string& file);

}  // namespace gallery
