// The hand-over of the text table to the localisation: once the table files are read, the
// rows of "Language" go to the LanguageManager, which picks the player's language from them,
// and the raw table is released.
#pragma once
#include <string>
#include <vector>

class LanguageConfig {
 public:
  // False (logged, with "Config/Language.bytes" noted in `failedFiles` when given) when the
  // table did not load; the views then show their keys.
  static bool InitFromTable(std::vector<std::string>* failedFiles = nullptr);
};
