#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/time.h"

/// How a request to the backend went. FirebaseServer keeps these to tell whether it has to ask again.
namespace Operations {

/// What the boards show of the player, by key.
using PlayerMeta = std::map<std::string, std::string>;

template <class T>
struct OperationBaseClass {
    bool IsComplete = false;
    bool IsFault = false;
    bool IsTimeOut = false;
    std::optional<std::runtime_error> Exception;
    /// The real time of the success.
    double LastResult = 0;
    T Result{};

    bool IsSuccess() const { return IsComplete && !IsFault && !IsTimeOut; }
    bool IsFail() const { return IsComplete && (IsFault || IsTimeOut); }
    bool keepWaiting() const { return !IsComplete && !IsFault && !IsTimeOut; }

    void Success(T result) {
        IsComplete = true;
        Result = std::move(result);
        LastResult = Time::RealTotal();
    }
    void Fault(const std::runtime_error& exception) {
        Exception = exception;
        IsComplete = IsFault = true;
    }
    void TimeOut() { IsComplete = IsTimeOut = true; }
};

template <class T>
struct GetRankOperationClass : OperationBaseClass<T> {
    std::optional<PlayerMeta> Meta;

    /// Whether the player is as they were at the request.
    bool Check(const PlayerMeta& meta) const { return Meta == meta; }
};

struct PostScoreOperationClass : OperationBaseClass<bool> {
    int Score = 0;
    std::optional<PlayerMeta> Meta;

    /// Whether such a post would tell the backend nothing new.
    bool Check(int score, const PlayerMeta& meta) const { return score <= Score && Meta == meta; }
};

}  // namespace Operations
