/*
 * Carries HTTP requests from loopback sockets to the app and its answers back. bind must succeed
 * before serve: it opens the IPv4 listener, tells the app the port, and adds an IPv6 listener on
 * the same port if it can. serve blocks until the listeners end, and stop, called from another
 * thread, ends them. Both share flags that settle which of them came first.
 */
#include "keywright/web/http_server.h"

#include <httplib.h>

#include <chrono>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace web {
namespace {

constexpr int readTimeoutSeconds = 10;
constexpr int keepAliveSeconds = 5;
// Counted in waits of one millisecond, so about two seconds for each listener.
constexpr int stopWaitMs = 2000;
// Connections waiting to be accepted: enough for many tabs and clients opening at once (the
// library's own 5 lets a burst of them wait a second for a retry).
constexpr int listenBacklog = 128;

// SO_REUSEADDR alone: a restarted server gets its port back at once, and no other process can
// take connections meant for it (as SO_REUSEPORT would let one of the same user).
void socketOptions(socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

WebRequest webRequest(const httplib::Request& request) {
    WebRequest web;
    web.method = request.method;
    web.path = request.path;
    for (const auto& [name, value] : request.params) {
        web.query.emplace(name, value);
    }
    // A missing header comes through as an empty string, so a request without one is judged like
    // one with an empty value.
    web.host = request.get_header_value("Host");
    web.token = request.get_header_value("X-Keywright-Token");
    web.body = request.body;
    return web;
}

void setHeaders(httplib::Response& response) {
    response.set_header("Content-Security-Policy",
                        "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' "
                        "data:; connect-src 'self'; frame-ancestors 'none'; base-uri 'none'; "
                        "form-action 'none'");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("X-Frame-Options", "DENY");
    response.set_header("Referrer-Policy", "no-referrer");
    // Answers carry the user's text and key, so browsers are told to keep no copy.
    response.set_header("Cache-Control", "no-store");
    response.set_header("Cross-Origin-Resource-Policy", "same-origin");
}

} // namespace

struct HttpServer::Listeners {
    // The IPv4 server is first and the IPv6 one, if there is one, second; serve relies on the
    // first being there to run on its own thread.
    std::vector<std::unique_ptr<httplib::Server>> servers;
};

HttpServer::HttpServer(WebApp& app) : app_(app), listeners_(std::make_unique<Listeners>()) {}

HttpServer::~HttpServer() {
    stop();
}

bool HttpServer::bind(int port, std::string& error) {
    // The handlers made here hold this object's address, so it must stay in place while a server
    // runs.
    const auto makeServer = [this] {
        auto server = std::make_unique<httplib::Server>();
        // The library takes ownership of the pool and deletes it.
        server->new_task_queue = [] { return new httplib::ThreadPool(connectionThreads); };
        server->set_socket_options([this](socket_t sock) {
            socketOptions(sock);
            // Runs while the library opens the socket, and keeps its number for the second listen
            // call after binding, which sets the longer backlog; the library offers no setting for
            // one server.
            lastSocket_ = sock;
        });
        server->set_payload_max_length(requestBodyLimit);
        server->set_read_timeout(readTimeoutSeconds);
        server->set_keep_alive_timeout(keepAliveSeconds);
        server->set_tcp_nodelay(true);
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const WebResponse answer = app_.respond(webRequest(request));
            response.status = answer.status;
            setHeaders(response);
            if (!answer.attachment.empty()) {
                response.set_header("Content-Disposition",
                                    "attachment; filename=\"" + answer.attachment + "\"");
            }
            response.set_content(answer.body, answer.contentType.c_str());
        };
        // Every request, whatever its method and path, goes to the app, which checks it first.
        server->Get(".*", handle);
        server->Post(".*", handle);
        server->Put(".*", handle);
        server->Patch(".*", handle);
        server->Delete(".*", handle);
        server->Options(".*", handle);
        // Also called for error answers that the app gave itself. Those have their headers
        // already, and setting them again would add a second copy of each; an answer the library
        // made, as for a body over the limit, has none yet.
        server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (!response.has_header("X-Frame-Options")) {
                setHeaders(response);
            }
            if (response.status == 413) {
                response.set_content("{\"error\":\"The request is larger than the server takes\"}",
                                     "application/json");
            }
        });
        return server;
    };
    auto ipv4 = makeServer();
    // Port 0 lets the system choose a free port. The number chosen replaces it, so that the IPv6
    // listener and the app get the real one.
    if (port == 0) {
        port = ipv4->bind_to_any_port("127.0.0.1");
        if (port < 0) {
            error = "cannot listen on 127.0.0.1";
            return false;
        }
    } else if (!ipv4->bind_to_port("127.0.0.1", port)) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + " (is it in use?)";
        return false;
    }
    ::listen(lastSocket_, listenBacklog);
    port_ = port;
    app_.setPort(port);
    listeners_->servers.push_back(std::move(ipv4));
    auto ipv6 = makeServer();
    // A machine without IPv6, or with the port taken there, is served over IPv4 alone; this is no
    // error.
    if (ipv6->bind_to_port("::1", port)) {
        ::listen(lastSocket_, listenBacklog);
        listeners_->servers.push_back(std::move(ipv6));
    }
    return true;
}

void HttpServer::serve() {
    // Set before stopped_ is looked at, while stop sets and looks in the opposite order. So either
    // serve sees the stop and returns, or stop sees serve and waits for its listeners.
    serving_ = true;
    if (stopped_) {
        return;
    }
    std::vector<std::thread> others;
    for (std::size_t i = 1; i < listeners_->servers.size(); ++i) {
        others.emplace_back(
            [server = listeners_->servers[i].get()] { server->listen_after_bind(); });
    }
    if (!listeners_->servers.empty()) {
        // The first listener runs on the calling thread, which is why serve does not return while
        // it listens.
        listeners_->servers[0]->listen_after_bind();
    }
    for (std::thread& other : others) {
        // Each thread has to be joined before the vector goes, as destroying a running one ends
        // the program.
        other.join();
    }
}

void HttpServer::stop() {
    stopped_ = true;
    for (const auto& server : listeners_->servers) {
        // A listener that serve() has started but that is not listening yet would miss the
        // stop: wait for it (briefly) first.
        for (int wait = 0; serving_ && !server->is_running() && wait < stopWaitMs; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Without a serve call the wait above is skipped, so the destructor does not hang about
        // for a server that was bound but not run.
        server->stop();
    }
}

} // namespace web
