/*
 * Points the time server at a local web server and follows, in simulated seconds, which service it
 * asks, when, and what time it then reports. Services are tried in turn until one gives a usable
 * answer, and between refreshes the clock runs on from that answer. The format tests cover how a
 * single answer becomes a date or is refused.
 */
#include "framework/time/time_server.h"

#include "engine/net/address.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace Kestrum {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class TimeServerTest : public EngineTest {
protected:
    static constexpr char kWorldTime[] = "/api/ip", kWorldClock[] = "/api/json/utc/now";
    static constexpr char kZones[] =
        "/v2.1/get-time-zone?key=EXAMPLEKEY00&format=json&by=zone&zone=Etc%2FUTC";

    void Start() {
        // Swaps the host but keeps each service's own path and query, so requests can be told
        // apart by target.
        for (auto& service : clock.mServerInfo)
            service.ServerURL = server.Url() + net::Address::Parse(service.ServerURL).path;
        clock.Run(clock.CRRequestServerTime());
    }

    /// What the services are asked in that time.
    std::vector<std::string> AskedIn(double seconds) {
        Seconds(seconds);
        // Empties the list as it returns it, so each call reports only its own stretch of time.
        return std::exchange(asked, {});
    }

    std::map<std::string, std::string> answers;
    std::vector<std::string> asked;
    // Declared after answers and asked, which its handler uses, so it is also destroyed before
    // them.
    WebServer server{[this](const httplib::Request& request, httplib::Response& response) {
        asked.push_back(request.target);
        response.status = 500;  // The status must not matter.
        response.body = answers[request.target];
    }};
    TimeServer& clock = Object::Create().Add<TimeServer>();
};

TEST_F(TimeServerTest, WaitsForTheNetworkAndGoesRoundTheFailingServices) {
    EXPECT_EQ(TimeServer::I(), &clock);
    host->SetOnline(false);
    Start();
    host->SetOnline(true);
    // Offline at the start, the clock looks again only after 30 seconds. The services are then
    // asked near 30, 35 and 40, and after a full failed round it rests until 70.
    EXPECT_THAT(AskedIn(29.5), IsEmpty());
    EXPECT_THAT(AskedIn(5), ElementsAre(kWorldTime));
    EXPECT_THAT(AskedIn(5), ElementsAre(kWorldClock));
    EXPECT_THAT(AskedIn(30), ElementsAre(kZones));
    EXPECT_THAT(AskedIn(1), ElementsAre(kWorldTime));
    // The waits run on game time, so a scale of 0 holds back the next request.
    Time::SetScale(0);
    EXPECT_THAT(AskedIn(10), IsEmpty());
    EXPECT_FALSE(clock.IsServerTime());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TimeServerTest, KeepsAnAnswersTimeThroughAChangedClockAndAFailedRefresh) {
    answers[kWorldClock] = R"({"currentFileTime": 133485408000000000})";
    const auto secondsIn2024 = [&] {
        return std::chrono::round<std::chrono::seconds>(clock.CurrentDateTime() - DateTime(2024, 1, 1));
    };
    Start();
    EXPECT_THAT(AskedIn(15), ElementsAre(kWorldTime, kWorldClock));
    host->MoveCalendar(48h);
    // The answer came at 5 seconds and stands for the first moment of 2024. At 15 seconds that
    // makes 10, whatever the device's calendar says.
    EXPECT_EQ(secondsIn2024(), 10s);

    answers.clear();
    EXPECT_THAT(AskedIn(289), IsEmpty());
    // The refresh comes 300 seconds after the answer, at 305, and begins with the service that
    // last succeeded; the next is tried at 310. At 311 the old answer has run on for 306 seconds.
    EXPECT_THAT(AskedIn(7), ElementsAre(kWorldClock, kZones));
    EXPECT_TRUE(clock.IsServerTime());
    EXPECT_EQ(secondsIn2024(), 306s);
}

TEST(TimerServerFormat, TakesOnlyWholeNumbersWithinTheCalendar) {
    using enum TimeServer::TimerServerFormat::TimeTypeFormat;
    const auto read = [](auto unit, const std::string& answer) {
        return TimeServer::TimerServerFormat{"", "t", unit}.Read(answer);
    };
    EXPECT_EQ(read(Second, R"({"t": 86400})"), DateTime(1970, 1, 2));
    // Ticks are 100 nanoseconds counted from 1970, so this is one day back; file times use the
    // same unit but start in 1601.
    EXPECT_EQ(read(Tick, R"({"t": -864000000000})"), DateTime(1969, 12, 31));
    EXPECT_EQ(read(FileTime, R"({"t": 116444736000000000})"), DateTime(1970, 1, 1));
    EXPECT_FALSE(read(FileTime, R"({"t": -1})"));
    // Among the refused numbers, 253402300800 is the first second of the year 10000, and the last
    // one does not fit a signed 64-bit integer.
    for (const char* answer :
         {"", "<html>", "[1]", R"({"u": 1})", R"({"t": 1.5})", R"({"t": "1"})", R"({"t": 253402300800})",
          R"({"t": -9223372036854775808})", R"({"t": 18446744073709551615})"}) {
        EXPECT_FALSE(read(Second, answer)) << answer;
    }
}

}  // namespace Kestrum
