/*
 * Turns the arguments after "serve" into a running server and stays in it until a signal ends it.
 * The order of steps matters: options and folder are checked first, then the token is made, then
 * signals are blocked, and only then are the store, the app and the server built. Each of those
 * refers to the one before it, so they are destroyed in reverse when the command returns.
 */
#include "keywright/web/serve_command.h"

#include "keywright/web/access_check.h"
#include "keywright/web/background_store.h"
#include "keywright/web/file_session_store.h"
#include "keywright/web/http_server.h"
#include "keywright/web/serve_options.h"
#include "keywright/web/web_app.h"
#include "platform/shown_name.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <pthread.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace web {
namespace {

// At most this many solves run at once, however many cores there are.
constexpr unsigned mostRunsAtOnce = 4;

int fail(const std::string& message) {
    std::fprintf(stderr, "keywright serve: %s\n",
                 platform::shownName(message, ::isatty(STDERR_FILENO) != 0).c_str());
    return 1;
}

// PREFIX/share/keywright/words for a program in PREFIX/bin.
std::filesystem::path starterLists() {
    // The error code form keeps a failed link read from throwing; the result is then an empty
    // path. A program at /opt/kw/bin/keywright gives /opt/kw/share/keywright/words.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return self.parent_path().parent_path() / "share" / "keywright" / "words";
}

// Shares the cores between runs so that workers times threads never exceeds them. With 16 cores,
// 16/2 is clamped to 4 workers of 4 threads; with 3, one worker gets 3 threads. An unknown core
// count, reported as 0, counts as 1.
SolveSettings solveSettings(int timeLimitMs) {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    SolveSettings settings;
    settings.workers = static_cast<int>(std::clamp(cores / 2, 1u, mostRunsAtOnce));
    settings.threadsPerRun =
        static_cast<int>(std::max(cores / static_cast<unsigned>(settings.workers), 1u));
    settings.timeLimitMs = timeLimitMs;
    return settings;
}

} // namespace

int runServeCommand(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ServeOptions options;
    std::string message;
    switch (parseServeOptions(args, options, message)) {
    case ServeParse::Help:
        std::fputs(serveHelp, stdout);
        return 0;
    case ServeParse::Error:
        return fail(message);
    case ServeParse::Run:
        break;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error)) {
        return fail(options.folder + " is not a folder");
    }
    WebSettings settings;
    settings.folder = options.folder;
    settings.installedWords = starterLists();
    settings.token = makeToken();
    settings.solving = solveSettings(options.solveTimeMs);
    if (settings.token.empty()) {
        return fail("cannot read the kernel's random source for a token");
    }

    // The signals that end the server are taken by one thread of their own, so that every
    // other thread (the connections', the solver's) runs undisturbed and the end is orderly.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGHUP);
    // Must come before any thread exists, because a new thread inherits its creator's mask, and
    // WebApp's solver pool starts threads when it is built.
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    // Writing to a connection the browser has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    FileSessionStore files;
    BackgroundStore store(files);
    WebApp app(settings, store);
    HttpServer server(app);
    if (!server.bind(options.port, message)) {
        return fail(message);
    }
    std::printf("keywright serves %s; open this address in a browser on this machine:\n",
                platform::shownName(std::filesystem::absolute(options.folder).string(),
                                    platform::outputIsTerminal())
                    .c_str());
    // Printed after bind, since port 0 is only resolved to a real number there.
    std::printf("http://127.0.0.1:%d/?token=%s\n", server.port(), settings.token.c_str());
    std::printf("%s. Ctrl-C ends it.\n", store.describe().c_str());
    // A piped stdout is fully buffered, and serve() would otherwise block with the address still
    // unprinted.
    std::fflush(stdout);

    std::thread watcher([&server, ending] {
        int signal = 0;
        sigwait(&ending, &signal);
        server.stop();
    });
    server.serve();
    // serve() ended by itself: wake the watcher with a signal of its own.
    ::kill(::getpid(), SIGTERM);
    watcher.join();
    return 0;
}

} // namespace web
