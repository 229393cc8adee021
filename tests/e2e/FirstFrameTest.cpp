// The first frame the window shows is the whole first screen: a picture taken of it (--screenshot
// without --frames) is not the black of a frame drawn before the scene and its panels arrived.
// The game runs in its own window (a display is needed, as for the window suites).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "platform/render/PngCodec.h"
#include "platform/render/Texture.h"
#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"

namespace {

std::shared_ptr<platform::Texture> ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return platform::PngCodec::Decode(bytes, path);
}

TEST(FirstFrame, TheFirstPictureShowsTheFirstScreen) {
  testsupport::TempFolder temp;
  std::string shot = temp / "first.png";
  e2e::DoorraceProcess game({"--screenshot", shot, "--save-dir", temp / "save"});
  // The picture is written on the first shown frame; the window then stays open until closed.
  for (int i = 0; i < 400 && game.OutputSoFar().find("screenshot:") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  game.Kill(SIGTERM);
  e2e::Finished f = game.Wait(10);
  ASSERT_NE(f.out.find("screenshot:"), std::string::npos) << f.out << f.err;
  std::shared_ptr<platform::Texture> picture = ReadPng(shot);
  ASSERT_NE(picture, nullptr);
  const std::vector<uint8_t>& px = picture->Pixels();
  size_t black = 0, pixels = px.size() / 4;
  std::set<uint32_t> colours;
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = &px[i * 4];
    if (p[0] < 8 && p[1] < 8 && p[2] < 8) ++black;
    colours.insert(static_cast<uint32_t>(p[0] >> 3) << 10 | static_cast<uint32_t>(p[1] >> 3) << 5 | (p[2] >> 3));
  }
  EXPECT_LT(black, pixels / 2);
  EXPECT_GT(colours.size(), 16u);
}

}  // namespace
