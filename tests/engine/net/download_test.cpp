/*
 * Runs downloads against a local web server and checks how their outcomes are told apart. Get
 * starts a download, lets two frames pass and returns the answer, while the server's handler picks
 * its response by path. The last test uses two latches to hold a request open in the handler while
 * its Download is destroyed.
 */
#include "engine/net/download.h"

#include <future>
#include <latch>

#include "engine/core/workers.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace net {
namespace {

class DownloadTest : public EngineTest {
protected:
    Answer Get(const std::string& url) {
        const Download download(url);
        EXPECT_FALSE(download.IsDone());
        Frames(2);
        return download.GetAnswer();
    }

    // Declared before the server, so they are built before it and outlive it; its handler uses
    // both.
    std::latch asked{1}, mayAnswer{1};
    WebServer server{[this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/moved") return response.set_redirect("/?say=there");
        if (request.path == "/missing") response.status = 404;
        if (request.path == "/slow") {
            asked.count_down();
            mayAnswer.wait();
        }
        // The 404 path falls through to here as well, so a refusal still carries a body. The huge
        // body is 2 << 20 = 2,097,152 bytes.
        response.body = request.path == "/huge" ? std::string(2 << 20, 'x') : request.get_param_value("say");
    }};
};

TEST_F(DownloadTest, TellsSuccessRefusalAndSilenceApart) {
    EXPECT_EQ(Get(server.Url("localhost") + "?say=" + Escape("a/b&c é")).text, "a/b&c é");
    // Without a "say" parameter the body is empty, which still counts as success.
    EXPECT_TRUE(Get(server.Url()).Succeeded());
    EXPECT_EQ(Get(server.Url() + "/moved").text, "there");

    const Answer refusal = Get(server.Url() + "/missing?say=sorry");
    EXPECT_TRUE(refusal.Arrived());
    EXPECT_EQ(refusal.error, "HTTP status 404");
    EXPECT_EQ(refusal.text, "sorry");

    // An empty address, another scheme, a failed connection, an oversized body and a line break in
    // the address must all look like no answer.
    for (const std::string& url : std::vector<std::string>{"", "file:///etc/passwd", "http://127.0.0.1:1",
                                                           server.Url() + "/huge", server.Url() + "/\r\n"}) {
        const Answer silence = Get(url);
        EXPECT_FALSE(silence.Arrived() || silence.Succeeded()) << url;
    }
    host->SetOnline(false);
    EXPECT_FALSE(Get(server.Url()).Arrived());
}

TEST_F(DownloadTest, IsBrokenOffWhenItIsDestroyed) {
    std::optional<Download> download(server.Url() + "/slow");
    std::future<void> finished = std::async(std::launch::async, Workers::Finish);
    // The request must have reached the handler before the download is destroyed, or the test
    // would not break off a running transfer.
    asked.wait();
    download.reset();
    // The handler is still blocked at this point, so the workers can finish only if destroying the
    // download ended its wait.
    finished.wait();
    Frames(1);
    // Lets the handler return; it would otherwise block for ever.
    mayAnswer.count_down();
}

}  // namespace
}  // namespace net
