// keywright serve started by the benchmark as a child process on a folder of its own, with
// its address read from what it prints, its memory read from /proc, and an HTTP client for
// each of the benchmark's clients.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <sys/types.h>

namespace bench {

class WebServer {
  public:
    // Starts the program on folder, keeping its sessions under state; false when it printed
    // no address.
    bool start(const std::string& folder, const std::string& state);
    // Ends it as Ctrl-C would; its exit status (-1 when it did not exit normally).
    int stop();
    ~WebServer();

    // A client of the server, with the token on every request and the connection kept.
    std::unique_ptr<httplib::Client> client() const;
    // The server's resident memory now, in kB; 0 when it cannot be read.
    long residentKb() const;

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string token_;
};

} // namespace bench
