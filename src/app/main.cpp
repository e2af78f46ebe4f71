#include "app/command_line.h"
#include "platform/backend/runner.h"
#include "scenes/game_setup.h"
#include <cstdio>
#ifdef __ANDROID__
#include <SDL_main.h>  // main becomes SDL_main, which SDLActivity calls
#endif
#include "window_icon.h"

using namespace eng;

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cmd;
    std::string error;
    if (!CommandLine::Parse(args, cmd, error)) {
        std::fprintf(stderr, "tiptoe: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (cmd.version) {
        std::printf("%s", CommandLine::Version());
        return 0;
    }
    if (cmd.help) {
        std::printf("%s", CommandLine::Usage());
        return 0;
    }
    cmd.run.windowIconSvg = WINDOW_ICON_SVG;
    // Phones up to 9:22 are filled; the interface and the camera take the extra height.
    cmd.run.tallestWidth = 9;
    cmd.run.tallestHeight = 22;
    return Runner::Run(cmd.run, GameSetup::Hooks(cmd));
}
