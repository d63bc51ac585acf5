#include "backend/throttle.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/input.h"

namespace Backend {

constexpr int kFailuresBeforeWait = 3;
constexpr std::chrono::seconds kFirstWait{5};
constexpr int kMaxDoublings = 6;
constexpr std::chrono::hours kMemory{1};

void Throttle::Admit(const std::string& account, Time now) {
    std::scoped_lock lock(_mutex);
    std::erase_if(_records, [&](const auto& each) { return each.second.nextAttempt + kMemory < now; });

    Record& record = _records[account];
    if (now < record.nextAttempt) {
        const auto wait = std::chrono::ceil<std::chrono::seconds>(record.nextAttempt - now);
        throw Refusal(kTooManyAttempts, fmt::format("Too many attempts. Try again in {} s.", wait.count()));
    }
    const int doublings = std::min(++record.failures - kFailuresBeforeWait, kMaxDoublings);
    record.nextAttempt = doublings < 0 ? now : now + kFirstWait * (1 << doublings);
}

void Throttle::Forgive(const std::string& account) {
    std::scoped_lock lock(_mutex);
    _records.erase(account);
}

}  // namespace Backend
