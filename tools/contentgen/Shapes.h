// The shapes a description builds its parts from, each one line of JSON:
//   {"box": [w, h, d], "bevel": 0.02}        a box, its edges cut when "bevel" is given
//   {"cyl": [diameter, height], "sides": 8}  an upright prism
//   {"cone": [diameter, height], "sides": 8} a pyramid, apex up; "top": d makes a frustum
//   {"ball": [w, h, d], "sides": 8}          a low-poly ball
//   {"gem": [diameter, height], "sides": 8}  a cut stone, table up, point down
//   {"quad": [w, h]}                         a textured rectangle facing -z
//   {"bricks": {"size": [w, h, d], "rows": 10, "cols": 6, "colors": [...], "gap": 0.03}}
//   {"checker": {"size": [w, h, d], "cells": [8, 2], "colors": [...]}}
// each with "at" [x, y, z], "rot" [x, y, z] (Euler degrees) and "color" (a palette name or
// "#RRGGBB[AA]").
#pragma once
#include <map>
#include <string>

#include "tools/contentgen/Json.h"
#include "tools/contentgen/MeshData.h"

namespace contentgen {

using Palette = std::map<std::string, Color>;

Color ParseColor(const Json& value, const Palette& palette, const std::string& where);
Vector3 ReadVector(const Json& value, Vector3 fallback);
// Adds one shape; throws std::runtime_error naming `where` for a shape it cannot read.
void AddShape(MeshData& mesh, const Json& shape, const Palette& palette, Vector3 stretch, const std::string& where);

}  // namespace contentgen
