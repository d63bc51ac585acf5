#pragma once

#include <string>
#include <thread>

#include <httplib.h>

/// An HTTP server on a loopback port, which gives every GET, POST and PUT to one handler.
class WebServer {
public:
    explicit WebServer(httplib::Server::Handler handler) {
        _server.Get(".*", handler).Post(".*", handler).Put(".*", handler);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Until then it would not hear a request to stop.
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~WebServer() { _server.stop(); }

    std::string Url(const std::string& host = "127.0.0.1") const {
        return "http://" + host + ":" + std::to_string(_port);
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::jthread _thread;
};
