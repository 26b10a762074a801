// harborfell-server: the local stand-in for the maker's web API and push
// service. "serve" answers on 127.0.0.1 until SIGINT or SIGTERM; every
// other command works on the database and ends.
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "core/DeploymentSettings.h"
#include "server/BackendService.h"
#include "server/FriendsService.h"
#include "server/LeaderboardService.h"
#include "server/OperatorCommands.h"
#include "server/SqliteServerStore.h"
#include "server/WebApiServer.h"

namespace {

// Returns 2, the exit code for a wrong command line, so callers can write "return Usage()".
// Failures while running give 1.
int Usage() {
    std::cerr << "usage: harborfell-server [--settings FILE] [--database FILE] [--port N] [--port-file FILE] [--time DATE] [--seed N] COMMAND\n"
                 "  (--port 0: a free port; --port-file: where serve writes the port once listening)\n"
                 "  serve                                       answer on 127.0.0.1 (the clock starts at --time;\n"
                 "                                              with --seed new friend codes are known: tests only)\n"
              << Korv::Server::OperatorUsage()
              << "  end-sessions USERNAME                      end every backend session of the account\n";
    return 2;
}

}  // namespace

// Builds the settings from files and options, opens the stores, then either runs one command and
// ends or wires the services together and serves until a signal. Locals are destroyed in reverse
// order of declaration, so the stores opened first outlive the services that use them.
int main(int argc, char** argv) {
    using namespace Korv::Server;
    std::string settingsPath, database, port, portFile, time, seed;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option and moves i past it, so the loop doesn't read it
        // again as a word. It returns false when the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--settings") {
            if (!value(settingsPath)) return Usage();
        } else if (a == "--database") {
            if (!value(database)) return Usage();
        } else if (a == "--port") {
            if (!value(port)) return Usage();
        } else if (a == "--port-file") {
            if (!value(portFile)) return Usage();
        } else if (a == "--time") {
            if (!value(time)) return Usage();
        } else if (a == "--seed") {
            if (!value(seed)) return Usage();
        } else if (a == "--help" || a == "-h") {
            return Usage();
        } else {
            // Whatever isn't a listed option is kept in order, so options may stand before,
            // between or after the command's words. words[0] is the command.
            words.push_back(a);
        }
    }
    if (words.empty()) return Usage();

    // Filled from the weakest source to the strongest: the settings file, then the machine's local
    // file, then the command line. Later entries overwrite earlier ones under the same key.
    std::map<std::string, std::string> table;
    std::string baseDir;
    if (!settingsPath.empty()) {
        std::ifstream in(settingsPath);
        // The comma operator prints first and then yields the exit code.
        if (!in) return std::cerr << "Cannot read the settings " << settingsPath << "\n", 1;
        std::ostringstream text;
        text << in.rdbuf();
        table = Korv::DeploymentSettings::Parse(text.str());
        // "conf/server.ini" gives "conf"; a bare "server.ini" gives an empty baseDir, and relative
        // names then count from the working directory.
        baseDir = std::filesystem::path(settingsPath).parent_path().string();
    }
    // The machine's secrets, shared with the game (never in a shipped file).
    if (const char* local = std::getenv(Korv::DeploymentSettings::LocalFileVariable); local && *local) {
        std::ifstream in(local);
        std::ostringstream text;
        text << in.rdbuf();
        for (auto& [key, value] : Korv::DeploymentSettings::Parse(text.str())) table[key] = value;
    }
    // Made absolute so that FromTable doesn't place it below the settings file's directory: a path
    // typed on the command line counts from the working directory.
    if (!database.empty()) table[ServerSettings::DatabaseKey] = std::filesystem::absolute(database).string();
    if (!port.empty()) table[ServerSettings::PortKey] = port;
    ServerSettings settings;
    // A port or limit that isn't a number, or is too large for its type, throws from FromTable.
    try {
        settings = ServerSettings::FromTable(table, baseDir);
    } catch (const std::exception&) {
        return std::cerr << "Unreadable settings\n", 1;
    }
    if (settings.database.empty()) return std::cerr << "No database: set server.database or --database\n", 1;
    // Stays empty without --time, and StartedClock then follows the system clock.
    std::optional<std::int64_t> start;
    if (!time.empty()) {
        start = ParseUtcTime(time);
        if (!start) return std::cerr << "Unreadable --time " << time << "\n", 2;
    }

    // Exceptions thrown on this thread from here on, such as a directory that can't be created,
    // end in the handler below with exit code 1.
    try {
        std::filesystem::path dbPath(settings.database);
        // A bare file name has no parent directory to create; directories that already exist are
        // no error.
        if (dbPath.has_parent_path()) std::filesystem::create_directories(dbPath.parent_path());
        SqliteServerStore store(settings.database);
        // The backend's accounts and sessions beside the web API's database.
        const std::string backendPath =
            table.count(BackendSettings::DatabaseKey) && !table[BackendSettings::DatabaseKey].empty()
                ? table[BackendSettings::DatabaseKey]
                : settings.database + "-backend";
        // By default "web.db" gets "web.db-backend" beside it. The friends, transfers, messages
        // and leaderboards below open this same path.
        BackendStore backendStore(backendPath);
        if (!seed.empty()) {
            std::uint64_t n = 0;
            const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), n);
            // The whole text must be a number: "12x" stops at the x and is refused, as is a value
            // too large for 64 bits.
            if (ec != std::errc() || end != seed.data() + seed.size())
                return std::cerr << "Unreadable --seed " << seed << "\n", 2;
            std::cerr << "Friend codes seeded with " << n << ": they are predictable (test databases only)\n";
            backendStore.SeedFriendCodes(n);
        }
        // Handled here because it needs the backend store; the other commands get only the web
        // API's store.
        if (words[0] == "end-sessions") {
            if (words.size() != 2) return Usage();
            std::cout << backendStore.EndSessions(words[1]) << " sessions ended\n";
            return 0;
        }
        if (words[0] != "serve") return RunOperatorCommand(store, words, std::cout);

        // The signals are taken by one waiting thread, which stops the server.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        // Made once and copied to the server and the services, so they count from the same start.
        Clock clock = StartedClock(start);
        HttpServer http(clock);
        WebApiService webApi(store, settings, clock);
        const BackendSettings backendSettings = BackendSettings::FromTable(table);
        if (backendSettings.apiSecret.empty())
            std::cerr << "No backend.api_secret in the settings: every backend request is refused\n";
        BackendService backend(backendStore, backendSettings, clock);
        // Friends keep their tables in the backend's file; a gift's content
        // and the daily cap come from the game's own balancing file.
        const std::string balancing = table.count("server.friends_balancing") ? table["server.friends_balancing"] : "";
        // An empty or absolute name is passed on unchanged; a relative one is taken below the
        // settings file's directory, as FromTable does for its files.
        FriendsService friends(backendPath,
                               FriendsSettings::FromBalancingFile(
                                   balancing.empty() || std::filesystem::path(balancing).is_absolute() || baseDir.empty()
                                       ? balancing
                                       : (std::filesystem::path(baseDir) / balancing).string()));
        // The services are joined by plain pointers and callbacks, all set before Listen, so no
        // request meets a half-wired backend.
        backend.SetFriends(&friends);
        TransferStore transferStore(backendPath);
        BackendTransfers transfers(transferStore, TransferSettings::FromTable(table, baseDir), clock);
        BackendMessageStore messageStore(backendPath);
        backend.Attach(&transfers, &messageStore);
        transfers.Register(http);
        LeaderboardService leaderboards(backendPath);
        leaderboards.SetLikes([&friends](const std::string& userId) { return friends.Likes(userId); });
        backend.SetLeaderboards(&leaderboards);
        // Players with an islands upload can be visited.
        auto canVisit = [&transferStore](const std::string& userId) {
            // Looked up at each call, so a player can be visited as soon as the upload is stored.
            return transferStore.Latest(userId, IslandsKind).has_value();
        };
        friends.SetCanVisit(canVisit);
        leaderboards.SetCanVisit(canVisit);
        // The routes are registered before the port is bound, so the first request already finds
        // them.
        http.AddRoutes([&](httplib::Server& server) {
            webApi.Register(server);
            backend.Register(server);
        });
        // Must come before the port file and the message below: with port 0 the real number is
        // known only after binding.
        if (!http.Bind(settings.port)) {
            std::cerr << "Cannot listen on 127.0.0.1:" << settings.port << "\n";
            return 1;
        }
        // A script starting the server on port 0 reads the port here: written
        // whole (renamed into place) once the socket listens, so no other
        // program can take the port between a pick and the bind.
        if (!portFile.empty()) {
            // Kept beside the target, since a rename replaces a file in one step only within the
            // same file system.
            const std::string partial = portFile + ".partial";
            {
                // The inner block closes the stream before the rename. A failed write returns
                // here, before the stopper thread exists, so no joinable thread is left behind.
                std::ofstream out(partial, std::ios::trunc);
                out << http.Port() << "\n";
                if (!out.flush()) return std::cerr << "Cannot write the port file " << portFile << "\n", 1;
            }
            std::error_code renamed;
            std::filesystem::rename(partial, portFile, renamed);
            if (renamed) return std::cerr << "Cannot write the port file " << portFile << "\n", 1;
        }
        // sigwait takes the blocked signal as a plain return value, so the stops run as ordinary
        // code, free of a signal handler's limits. The backend is stopped before the HTTP server.
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            backend.Stop();
            http.Raw().stop();
        });
        // Prints the bound port, not the configured one, and std::endl flushes it so that a script
        // reading a pipe sees the line at once.
        std::cout << "harborfell-server listening on http://127.0.0.1:" << http.Port() << " (database "
                  << settings.database << ", time " << HttpDate(clock()) << ")" << std::endl;
        // Blocks until the stopper thread, or a failure, ends the serving.
        http.Listen();
        // Listen ended otherwise than by a signal: wake the waiting thread.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The thread uses locals of this block by reference, so it must have ended before they are
        // destroyed.
        stopper.join();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "harborfell-server: " << e.what() << "\n";
        return 1;
    }
}
