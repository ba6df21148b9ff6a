/*
 * Starts the server program as a child process, learns its port and token from its printed output,
 * and hands out HTTP clients that carry that token. A successful start must come before client,
 * because port_ and token_ are filled only there. pid_ ties the rest together: residentKb reads
 * that process's memory, and stop interrupts it, waits for it and resets pid_ to -1.
 */
#include "bench/web_server.h"

#include "bench/run_tool.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

bool WebServer::start(const std::string& folder, const std::string& state) {
    int out[2];
    if (::pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const std::string program = programPath("keywright");
    std::vector<std::string> args = {program, "serve", folder};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // These three entries are the child's whole environment, so its state and home folders lie
    // under the given folder whatever the caller's own settings are.
    std::vector<std::string> env = {"XDG_STATE_HOME=" + state, "HOME=" + state, "LC_ALL=C.UTF-8"};
    std::vector<char*> envp;
    for (std::string& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const int spawned =
        posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        pid_ = -1;
        return false;
    }
    std::string printed;
    const std::regex address("http://127\\.0\\.0\\.1:([0-9]+)/\\?token=([0-9a-f]+)");
    char buffer[512];
    std::smatch found;
    // The parent has closed its write end, so a child that exits early ends this loop instead of
    // blocking it. A read may stop in the middle of the token, which the pattern would still
    // match, hence the wait for the Ctrl-C text as well.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(n));
        if (std::regex_search(printed, found, address) &&
            printed.find("Ctrl-C") != std::string::npos) {
            port_ = std::stoi(found[1]);
            token_ = found[2];
            break;
        }
    }
    ::close(out[0]);
    // When no address was found, pid_ stays set, and stop or the destructor still ends the child.
    return port_ != 0;
}

int WebServer::stop() {
    // Makes a second stop harmless, such as the destructor's after an explicit one; kill with -1
    // would signal every process it may.
    if (pid_ < 0) {
        return -1;
    }
    ::kill(pid_, SIGINT);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

WebServer::~WebServer() {
    stop();
}

std::unique_ptr<httplib::Client> WebServer::client() const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client->set_default_headers({{"X-Keywright-Token", token_}});
    client->set_keep_alive(true);
    // As browsers do: a request written in two parts is not held back for an acknowledgement.
    client->set_tcp_nodelay(true);
    client->set_read_timeout(30);
    return client;
}

long WebServer::residentKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The number follows the six characters of the label: stol skips the blanks and stops
            // at the unit, so "VmRSS:   5120 kB" gives 5120.
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

} // namespace bench
