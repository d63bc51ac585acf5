// These run on the real worker pool, so that ThreadSanitizer sees the threads meet.

#include <atomic>
#include <numeric>
#include <thread>

#include "ads/ads_manager.h"
#include "engine/core/object.h"
#include "engine/core/workers.h"
#include "online/firebase_instance.h"
#include "online/firebase_messaging.h"
#include "services/push_service.h"
#include "services/service_line.h"
#include "support/engine_test.h"

using Kestrum::FirebaseService::FirebaseInstance;
using Kestrum::FirebaseService::FirebaseMessaging;
using testing::ElementsAre;

namespace {

class Threads : public EngineTest {
protected:
    // The base constructor has started the engine by now, so the pool leaves lockstep before the
    // test body runs.
    Threads() { Workers::SetLockstep(false); }
};

TEST_F(Threads, TheGateRunsEveryCallbackOnceInOrderWhileItIsBeingReleased) {
    std::vector<int> order;
    std::vector<int> expected(2000);
    std::iota(expected.begin(), expected.end(), 0);
    for (const int number : expected)
        FirebaseInstance::ChecAndTryInit([&order, number] { order.push_back(number); });
    // The vector has no lock of its own, so the callbacks must not overlap, and it may be read
    // only once the workers have finished.
    Workers::Finish();
    EXPECT_EQ(order, expected);
}

TEST_F(Threads, ACheckThatFailsOrThrowsKeepsTheQueueForTheNext) {
    std::atomic<int> checks = 0;
    // The first check throws, the second answers Unavailable and the third Available. The
    // callbacks of the first two rounds therefore have to wait, and the third round runs 1, 2 and
    // 3 in the order they were queued.
    FirebaseInstance::SetDependencyCheck([&checks] {
        if (++checks == 1) throw std::runtime_error("no disk");
        return checks == 2 ? FirebaseInstance::Status::Unavailable : FirebaseInstance::Status::Available;
    });
    std::vector<int> order;
    for (const int number : {1, 2, 3}) {
        EXPECT_FALSE(FirebaseInstance::HasInstance());
        FirebaseInstance::ChecAndTryInit([&order, number] { order.push_back(number); });
        Workers::Finish();
    }
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Threads, PushEventsArePassedOnAndTheTokenStaysOutOfTheLog) {
    std::string log;
    Log::ToListener([&log](Log::Level, std::string_view line) { log += line; });
    std::string sender;
    FirebaseMessaging::EventOnMessageReceived(
        [&sender](const PushMessage& message) { sender = message.from; });
    Object::Create().Add<FirebaseMessaging>();
    Frames(1);
    PushService::Deliver({"news", "A new season"});
    Frames(1);

    const std::string token = FirebaseMessaging::FirebaseMessagingToken();
    EXPECT_EQ(sender, "news");
    EXPECT_THAT(log,
                testing::HasSubstr("Received Registration Token: ****" + token.substr(token.size() - 4)));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(token)));
    // The listeners hold references to locals of this test, but the host is a member of the
    // fixture and would outlive them. Stopping the engine here ends its use of them in time.
    host.reset();
}

TEST_F(Threads, ALineKeepsItsAnswersInOrderAcrossAHold) {
    std::vector<int> order;
    std::vector<int> expected(2000);
    std::iota(expected.begin(), expected.end(), 0);
    for (const int number : expected) {
        // Numbers with remainder 0, 1 or 2 are sent on hold and those with 3 to 6 are not, so each
        // hold is followed by a release. The last number, 1999, has remainder 4, so the line does
        // not end on hold.
        ServiceLine::Ads().SetMode(number % 7 < 3 ? ServiceLine::Mode::Hold : ServiceLine::Mode::Ok);
        ServiceLine::Ads().Send([&order, number] { order.push_back(number); });
    }
    Workers::Finish();
    EXPECT_EQ(order, expected);
}

TEST_F(Threads, AdEventsComeFromAnotherThreadAndTheCallbackOnTheMainOne) {
    AdsManager& ads = AdsManager::I();
    ads.InitInit();
    for (int video = 0; video < 3; ++video) {
        Seconds(1);
        ASSERT_TRUE(ads.IsRewardAvailable());
        // An empty value means that the callback never ran, and a default id that no reward was
        // earned. Both fail the comparison below, as does the id of another thread.
        std::optional<std::thread::id> rewardedOn;
        ads.ShowRewardVideo(
            [&](bool earned) { rewardedOn = earned ? std::this_thread::get_id() : std::thread::id(); },
            "test");
        Seconds(5.2);
        EXPECT_EQ(rewardedOn, std::this_thread::get_id());
    }
}

}  // namespace
