// The soak run (label soak, outside the default suite; scripts/soak.sh runs it in the sanitizer
// build): two hundred levels of the best bot in one process of the real runner, every one won,
// no leak (the leak checker fails the run's exit status), no error in the log.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"

TEST(Soak, TwoHundredLevelsWonWithoutALeakOrAnError) {
  testsupport::TempFolder temp;
  std::string log = temp / "run.log";
  e2e::Finished f = e2e::RunDoorrace(
      {"--headless", "--autoplay", "--levels", "200", "--seed", "11", "--save-dir", temp / "save", "--log", log},
      3 * 3600);
  EXPECT_EQ(f.status, 0) << f.err.substr(0, 4000);
  EXPECT_NE(f.out.find("done 200 levels 200 won"), std::string::npos)
      << f.out.substr(f.out.size() > 2000 ? f.out.size() - 2000 : 0);
  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("[error]"), std::string::npos) << text.substr(0, 4000);
  EXPECT_EQ(f.err.find("ERROR: AddressSanitizer"), std::string::npos);
  EXPECT_EQ(f.err.find("ERROR: LeakSanitizer"), std::string::npos);
}
