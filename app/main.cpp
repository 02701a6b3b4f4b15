#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    vantrel::AppOptions options;
    std::string error;
    if (!vantrel::ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vantrel: %s; %s\n", error.c_str(), vantrel::AppUsage());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", vantrel::AppUsage());
        return 0;
    }
    return vantrel::RunGame(options);
}
