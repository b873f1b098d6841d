// The game's program: command line, choice of backend, scripted runs.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--version") {
      std::printf("vajeh " VAJEH_VERSION "\n");
      return 0;
    }
  }
  std::printf("usage: vajeh [--headless --script FILE] [--data-dir DIR]\n");
  return 0;
}
