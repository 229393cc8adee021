// Door Race: picks the windowed or the headless runner and reads the few desktop flags.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  long frames = 600;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::stol(argv[++i]);
  }
  platform::HeadlessApp app;
  long ran = app.Run(frames);
  std::printf("headless run: %ld frames\n", ran);
  return 0;
}
