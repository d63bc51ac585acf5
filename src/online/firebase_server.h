#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/singleton.h"
#include "game/data/paid_grants.h"
#include "online/firebase_operations.h"
#include "services/store/store.h"

struct BoardRow;

/// The game's dealings with the backend. Answers come on the main thread, and go with the scene.
class FirebaseServer final : public Kestrum::SingletonMono<FirebaseServer> {
public:
    /// A row of a board.
    struct LeaderboardElementClass {
        std::string Id;
        std::string Name;
        /// From 1.
        int Rank = 0;
        /// The index of the highest cube.
        int Score = 0;
        std::optional<std::string> CountryCode;
        std::optional<std::string> Avatar;

        LeaderboardElementClass() = default;
        LeaderboardElementClass(const BoardRow& document, int rank) { Setup(document, rank); }
        void Setup(const BoardRow& document, int rank);
    };
    using Rows = std::vector<LeaderboardElementClass>;
    /// None for a player without a place.
    using OwnRow = std::optional<LeaderboardElementClass>;
    using OnFail = std::function<void()>;

    // firebase_server.cpp

    /// Looks the player's country up, unless that is under way or done.
    void GetCountryCode();
    /// These two also tell the crash reporter.
    static void LogError2(std::string_view text);
    static void LogException(const std::exception& exception);
    static DateTime StartOfWeek(DateTime dt, std::chrono::weekday startOfWeek);

    // firebase_server_boards.cpp. A `type` is one of Constant::LeaderboardType...; any callback may be empty.

    /// Posts a highest cube index, by default the best ever made, unless that would change nothing.
    void CheckAndPostScore(std::optional<int> score = std::nullopt);
    /// These two answer at once while their last answer is fresh.
    void GetTopLeaderboard(int type, std::function<void(int, const Rows&)> success, OnFail fail);
    void GetMyRank(int type, std::function<void(const OwnRow&)> success = {}, OnFail fail = {});
    /// Both of them together.
    void GetLeaderboardData(int type, std::function<void(int, const Rows&, const OwnRow&)> success,
                            OnFail fail);
    static std::string GetSession(int /*type*/) { return "1"; }

    // firebase_server_save.cpp

    /// Brings the cloud save and the local one level. With `restart`, a download reloads the game scene.
    /// Without, this is the sync before a sign-out, which uploads whatever the summary cannot tell apart.
    RoutineId LoadPlayer(bool restart, std::function<void(bool)> callback = {});

private:
    /// Notes what each purchase brings, and sends it to the cloud at once.
    void OnCreate() override;
    void UploadPaidGrants();
    /// Before a sale of what is sold once: the account's grants say whether it already holds it.
    void CheckSale(const Product& product, std::function<void(std::optional<PurchaseFailure>)> answer);

    template <class T>
    using Slots = std::array<std::shared_ptr<Operations::GetRankOperationClass<T>>, 2>;

    void OnStart() override { GetCountryCode(); }
    void TakeCountry(const std::string& answer);

    Routine CRGetLeaderboardData(int type, std::function<void(int, const Rows&, const OwnRow&)> success,
                                 OnFail fail);
    /// Lets the next request of each board ask the backend: the score it holds is about to change.
    void ForgetBoards();
    /// Makes the own row agree with the top list.
    void Reconcile(int type, const Rows& top, OwnRow& own);

    Routine IELoadPlayer1(bool restart, std::function<void(bool)> callback);
    Routine IELoadPlayer2(bool restart, bool& success);

    GameData::PaidGoods _beforeGrant;
    std::optional<Operations::OperationBaseClass<std::string>> GetCountryCodeOperation;
    std::shared_ptr<Operations::PostScoreOperationClass> PostScoreOperation;
    Slots<Rows> TopLeaderboardResultList;
    Slots<OwnRow> MyRankLeaderboardResultList;
};
