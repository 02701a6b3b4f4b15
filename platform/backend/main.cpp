// vantrel-backend: the game's backend stand-in. Keeps accounts, balances, statistics and the cloud
// scripts' effects in SQLite and serves them over HTTP on a loopback port.
//   vantrel-backend --db PATH [--port N] [--host H] [--port-file PATH] [--min-level-seconds N]
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/backend/BackendServer.h"

int main(int argc, char** argv) {
    std::string db = "backend.sqlite", host = "127.0.0.1", portFile;
    int port = 0;
    platform::backend::Tables tables;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--db" && hasValue) db = argv[++i];
        else if (a == "--host" && hasValue) host = argv[++i];
        else if (a == "--port" && hasValue) port = std::atoi(argv[++i]);
        else if (a == "--port-file" && hasValue) portFile = argv[++i];
        else if (a == "--min-level-seconds" && hasValue) tables.minLevelSeconds = std::atoll(argv[++i]);
        else {
            std::fprintf(stderr, "usage: vantrel-backend --db PATH [--port N] [--host H] [--port-file PATH] [--min-level-seconds N]\n");
            return 2;
        }
    }
    platform::backend::BackendStore store(db, platform::backend::SystemSeconds, tables);
    if (!store.ok()) {
        std::fprintf(stderr, "vantrel-backend: cannot open %s: %s\n", db.c_str(), store.error().c_str());
        return 1;
    }
    // The server's threads inherit a mask with the stop signals blocked; main waits for them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    platform::backend::BackendServer server(store);
    const int bound = server.Start(host, port);
    if (bound < 0) {
        std::fprintf(stderr, "vantrel-backend: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    if (!portFile.empty()) std::ofstream(portFile) << bound << "\n";
    std::printf("vantrel-backend: serving on http://%s:%d (database %s)\n", host.c_str(), bound, db.c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    server.Stop();
    return 0;
}
