// The HTTP side of the browser face: listens on the loopback addresses only (127.0.0.1, and
// ::1 on the same port where the machine has it), hands every request to the WebApp and adds
// the headers that keep the page to itself (no script, style or frame from anywhere else,
// nothing cached, no referrer). Bodies longer than the app takes are refused unread.
#pragma once

#include "keywright/web/web_app.h"

#include <atomic>
#include <memory>
#include <string>

namespace web {

// Connections served at once; further ones wait for a free one.
constexpr int connectionThreads = 64;

class HttpServer {
  public:
    explicit HttpServer(WebApp& app);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1:port (0: a free port) and ::1 on the same port where it can; false with
    // the reason in error when 127.0.0.1 cannot be bound. The port bound is port().
    bool bind(int port, std::string& error);
    int port() const { return port_; }
    // Serves until stop(); call from one thread.
    void serve();
    // Ends serve(); safe from any thread, not from a signal handler.
    void stop();

  private:
    struct Listeners;
    WebApp& app_;
    std::unique_ptr<Listeners> listeners_;
    int port_ = 0;
    int lastSocket_ = -1; // the socket the last listener bound, as its options were set
    std::atomic<bool> serving_{false};
    std::atomic<bool> stopped_{false};
};

} // namespace web
