// contentgen DESCRIPTIONS RESOURCES: regenerates the 3D content and reports what it made, with
// the budgets a character must keep and the time the run took.
#include <cstdio>
#include <exception>

#include "tools/contentgen/Generate.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: contentgen DESCRIPTIONS_FOLDER RESOURCES_FOLDER\n");
    return 2;
  }
  try {
    contentgen::Report report;
    contentgen::Output out = contentgen::Generate(argv[1], report);
    out.WriteAll(argv[2], contentgen::GeneratedFolders());
    for (const std::string& path : report.characters) {
      const contentgen::ModelStats& s = report.models.at(path);
      std::printf("%-16s %5zu triangles %3zu parts %3zu objects\n", path.c_str(), s.triangles, s.parts, s.objects);
    }
    std::printf("%zu files, %.1f KB, generated in %.2f s (goal: under 10 s)\n", out.Files().size(),
                static_cast<double>(out.TotalBytes()) / 1024.0, report.seconds);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contentgen: %s\n", e.what());
    return 2;
  }
}
