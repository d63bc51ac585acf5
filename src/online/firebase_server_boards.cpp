/*
 * Posts the player's score and reads the two boards, keeping the last answers to save repeated
 * requests. Each request has an operation that its answer handler shares and marks as success or
 * fault, and a new post empties the slots that hold the boards' operations. GetLeaderboardData
 * asks for the top list and the own rank side by side, waits for both and makes them agree before
 * the caller gets them.
 */
#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/action_extension.h"
#include "framework/json_extension.h"
#include "game/constant.h"
#include "game/data/game_data.h"
#include "game/hud/state_game.h"
#include "online/country_code.h"
#include "online/firebase_auth.h"
#include "online/firebase_server.h"
#include "services/backend/backend_link.h"

using Kestrum::ActionExtension::Execute;
using namespace Operations;

namespace {

using Kind = BackendFailure::Kind;

constexpr double kCacheSeconds = 600;
/// A player whom the top list leaves out is never shown among the first ten.
constexpr int kFirstUnlistedRank = 11;

/// A damaged code counts as unknown, or the backend would refuse every request that carries it.
std::string OwnCountry() {
    return ReadCountryCode(GameData::CountryCode()).value_or("");
}

// The whole map is compared, so a new name, country or avatar makes kept answers and posts out of
// date. CheckAndPostScore reads all three keys with at(), which throws if one is missing.
PlayerMeta CurrentMeta() {
    return {
        {"Name", GameData::DisplayNameSafe()}, {"CountryCode", OwnCountry()}, {"Avatar", GameData::Avatar()}};
}

/// Nothing, with the refusal logged and `fail` run, for a type that is no board's.
std::optional<std::string> BoardName(int type, const FirebaseServer::OnFail& fail) {
    if (type == Constant::LeaderboardTypeCountry) return fmt::format("Country_{0}", OwnCountry());
    if (type == Constant::LeaderboardTypeGlobal) return "Global";
    Log::Warning("Wrong Leaderboard Type");
    Execute(fail);
    return std::nullopt;
}

/// Whether the slot's answer still serves. If not, the slot gets a new request.
template <class Operation>
bool KeepIfFresh(std::shared_ptr<Operation>& slot) {
    const PlayerMeta meta = CurrentMeta();
    // A request that is still out is no success yet, so a second call replaces it and asks again.
    // An answer 600 seconds old still serves, one of 601 does not.
    if (slot && slot->IsSuccess() && slot->Check(meta) &&
        Time::RealTotal() - slot->LastResult <= kCacheSeconds)
        return true;
    slot = std::make_shared<Operation>();
    // The player as at the request, so that a change while it is out makes the answer stale on
    // arrival.
    slot->Meta = meta;
    return false;
}

/// Logs a failure under the name of its step, and gives it as an exception.
std::runtime_error Report(std::string_view step, const BackendFailure& failure) {
    const std::runtime_error exception(failure.message);
    FirebaseServer::LogError2(step);
    FirebaseServer::LogException(exception);
    return exception;
}

std::runtime_error ReportRead(std::string_view request, const BackendFailure& failure) {
    // A declined read is neither logged nor sent to the crash reporter; its message only goes into
    // the operation.
    if (failure.kind == Kind::Declined) return std::runtime_error(failure.message);
    const bool isUnreadable = failure.kind == Kind::Unreadable || failure.IsCancelled();
    return Report(fmt::format("[FirebaseDB] {} - {}", request, isUnreadable ? "Parse" : "task.IsFaulted"),
                  failure);
}

FirebaseServer::OwnRow OwnRowAt(const BoardPlace& place, const std::string& userId) {
    if (place.rank < 0) return std::nullopt;
    // The place counts from 0 and the row from 1, so place 0 becomes rank 1. The cap one below the
    // largest int keeps that step from overflowing.
    const auto rank =
        static_cast<int>(std::min<std::int64_t>(place.rank, std::numeric_limits<int>::max() - 1));
    const BoardRow row{userId, GameData::DisplayNameSafe(), place.score, OwnCountry(), GameData::Avatar()};
    return FirebaseServer::LeaderboardElementClass(row, rank + 1);
}

}  // namespace

void FirebaseServer::LeaderboardElementClass::Setup(const BoardRow& document, int rank) {
    Id = document.id;
    Name = document.name;
    Rank = rank;
    Score = static_cast<int>(document.value);
    CountryCode = document.countryCode;
    Avatar = document.avatar;
}

void FirebaseServer::CheckAndPostScore(std::optional<int> score) {
    using namespace Kestrum::ExtensionMethods::JSONExtension;
    Log::Info("[FirebaseAuth]>>CheckAndPostScore");
    const auto userId = FirebaseAuth::I().GetUserId();
    if (!userId) return Log::Error("[FirebaseAuth]>>CheckAndPostScore-NoLogin");
    // A row is the best cube ever made, which the running game can only have raised.
    if (!score)
        score = std::max(GameData::HighestNumberIndex(),
                         GetInt(Parse(GameData::GetGameData()), "highestIndex", 0));
    const PlayerMeta meta = CurrentMeta();
    Log::Info("[FirebaseAuth]>>CheckAndPostScore-{0}", *score);
    // A post still out counts too, so the same score is not sent twice; a fault lets it be sent
    // again. After a post of 12, a 12 or 11 with the same profile is skipped, while 13 or a new
    // avatar goes out.
    if (PostScoreOperation && !PostScoreOperation->IsFault && PostScoreOperation->Check(*score, meta)) {
        return Log::Info("[FirebaseAuth]>>CheckAndPostScore-same_not_send");
    }

    ForgetBoards();
    PostScoreOperation = std::make_shared<PostScoreOperationClass>();
    PostScoreOperation->Score = *score;
    PostScoreOperation->Meta = meta;
    // Holds its own operation, so a late answer cannot mark a newer post.
    const auto onAnswer = [operation = PostScoreOperation](const BackendResult<>& posted) {
        if (!posted) {
            return operation->Fault(Report(
                "[FirebaseServer] - CheckAndPostScore - CallAsync - task.IsFaulted", posted.Failure()));
        }
        operation->Success(true);
        Log::Info("[FirebaseAuth]>>CheckAndPostScore-Success");
    };
    BackendLink::Ask(this, onAnswer, &BackendClient::PostScore, *userId, *score,
                     PlayerProfile{meta.at("Name"), meta.at("CountryCode"), meta.at("Avatar")});
    Log::Info("[FirebaseAuth]>>CheckAndPostScore-End");
}

void FirebaseServer::ForgetBoards() {
    // Requests go one at a time, so the next ones are answered with this post counted.
    TopLeaderboardResultList = {};
    // Answers still out mark only the operations they hold and cannot refill these slots.
    MyRankLeaderboardResultList = {};
}

void FirebaseServer::GetTopLeaderboard(int type, std::function<void(int, const Rows&)> success, OnFail fail) {
    const auto board = BoardName(type, fail);
    if (!board) return;
    // BoardName must come first: it turns down a type that is no board's before the type is used
    // as an index.
    auto& slot = TopLeaderboardResultList[type];
    if (KeepIfFresh(slot)) return Execute(success, type, slot->Result);

    Log::Info("[FirebaseDB] GetTopLeaderboard - {}, {}", *board, GetSession(type));
    const auto onAnswer = [=, operation = slot](const BackendResult<std::vector<BoardRow>>& documents) {
        if (!documents) {
            operation->Fault(ReportRead("GetTopLeaderboard - GetSnapshotAsync", documents.Failure()));
            return Execute(fail);
        }
        Rows rows;
        // The rank is the position in the answer, from 1, so rows with equal scores still get
        // different ranks.
        for (const BoardRow& document : *documents) {
            if (rows.size() < Backend::kTopCount)
                rows.emplace_back(document, static_cast<int>(rows.size()) + 1);
        }
        operation->Success(rows);
        Execute(success, type, rows);
    };
    BackendLink::Ask(this, onAnswer, &BackendClient::Top, *board, GetSession(type));
}

void FirebaseServer::GetMyRank(int type, std::function<void(const OwnRow&)> success, OnFail fail) {
    const auto userId = FirebaseAuth::I().GetUserId();
    if (!userId) return Execute(fail);
    const auto board = BoardName(type, fail);
    if (!board) return;
    auto& slot = MyRankLeaderboardResultList[type];
    if (KeepIfFresh(slot)) return Execute(success, slot->Result);

    const auto onAnswer = [=, operation = slot](const BackendResult<BoardPlace>& place) {
        if (!place) {
            operation->Fault(ReportRead("GetMyRank - CallAsync", place.Failure()));
            return Execute(fail);
        }
        // A player without a place is a success with an empty row, which is kept like any other
        // answer.
        const OwnRow row = OwnRowAt(*place, *userId);
        Hud().UpdateRank(type, row ? row->Rank : StateGame::kNoRank);
        operation->Success(row);
        Execute(success, row);
    };
    BackendLink::Ask(this, onAnswer, &BackendClient::OwnRank, *board, *userId);
}

void FirebaseServer::GetLeaderboardData(int type,
                                        std::function<void(int, const Rows&, const OwnRow&)> success,
                                        OnFail fail) {
    Run(CRGetLeaderboardData(type, std::move(success), std::move(fail)));
}

Routine FirebaseServer::CRGetLeaderboardData(int type,
                                             std::function<void(int, const Rows&, const OwnRow&)> success,
                                             OnFail fail) {
    struct Join {
        std::optional<Rows> top;
        // The outer optional tells whether the answer has come, the inner one whether the player
        // has a place.
        std::optional<OwnRow> own;
        bool failed = false;
    };
    // Shared, because one answer can still be out when the other's failure has ended this routine.
    const auto join = std::make_shared<Join>();
    // Two failures only set the flag twice, so the caller's fail runs once.
    const auto onFail = [join] { join->failed = true; };
    // A kept answer calls back before this returns, so with two of them the loop below ends
    // without waiting a frame.
    GetTopLeaderboard(
        type, [join](int, const Rows& rows) { join->top = rows; }, onFail);
    GetMyRank(
        type, [join](const OwnRow& row) { join->own.emplace(row); }, onFail);
    while (!(join->top && join->own) && !join->failed) co_await NextFrame();

    if (join->failed) {
        Execute(fail);
    } else {
        Reconcile(type, *join->top, *join->own);
        Execute(success, type, *join->top, *join->own);
    }
}

// The two answers can differ in age, as either may be a kept one, so the player may stand in one
// and not in the other. The list wins.
void FirebaseServer::Reconcile(int type, const Rows& top, OwnRow& own) {
    auto& slot = MyRankLeaderboardResultList[type];
    const auto listed =
        std::ranges::find(top, FirebaseAuth::I().GetUserId().value_or(""), &LeaderboardElementClass::Id);
    if (listed != top.end()) {
        own = *listed;
        // Without meta, so that the next request for the own rank asks again.
        slot = std::make_shared<GetRankOperationClass<OwnRow>>();
        slot->Success(own);
    } else if (slot && slot->Result && slot->Result->Rank < kFirstUnlistedRank) {
        // An own rank of 7 that the list does not show becomes 11, in the slot too, so that later
        // kept answers say the same; a rank of 14 stays.
        slot->Result->Rank = kFirstUnlistedRank;
        own = slot->Result;
    }
    // A post while the two were out has emptied the slot.
    if (slot && slot->Result) Hud().UpdateRank(type, slot->Result->Rank);
}
