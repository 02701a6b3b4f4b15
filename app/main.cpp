/*
 * Parses the command line and hands the options to RunGame, whose result becomes the exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    vantrel::AppOptions options;
    std::string error;
    if (!vantrel::ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr,
                     "vantrel: %s; usage: vantrel [--headless] [--frames N] [--frame-dt SECONDS] [--seed K] "
                     "[--scene NAME] [--input FILE] [--screenshot FILE] [--bot] [--offline]\n",
                     error.c_str());
        // The same code RunGame returns for a bad start; here nothing has been booted yet.
        return 2;
    }
    return vantrel::RunGame(options);
}
