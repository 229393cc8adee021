// The whole run: every description under data-src/models to the files of data/Resources.
//   materials.json   asset path -> material ({"lit", "blend", "color", "textures"})
//   textures.json    drawn textures (Textures.h)
//   effects/*.json   -> Effect/<Name>       particle effects placed by the models below
//   tools/*.json     -> Roles/Tools/<Name>  the tools the characters carry
//   roles/anims/*.json  poses and clips of the shared controller Roles/Anim/Role
//   roles/skeleton.json and roles/<Name>.json -> Roles/<Name>  the characters (Character.h)
//   doors/*.json     -> Doors/<Name>        the door templates, named as the door table's Res
//   track/*.json     -> Track/<Name>        road sections and the end platform
// A model file is its root node (Model.h) with an optional "palette", and an optional
// "animator": {"default": "closed", "poses": {...}, "clips": {...}} (Clips.h) that becomes its
// own controller with the clips in place.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/Model.h"
#include "tools/contentgen/Output.h"

namespace contentgen {

struct Report {
  std::map<std::string, ModelStats> models;  // by template path
  std::vector<std::string> characters;       // template paths of the characters
  double seconds = 0;
};

// Throws std::runtime_error naming the file and place of a description it cannot read.
Output Generate(const std::filesystem::path& descriptions, Report& report);
// The folders of data/Resources that hold nothing but generated content.
const std::vector<std::string>& GeneratedFolders();

}  // namespace contentgen
