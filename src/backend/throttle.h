#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace Backend {

/// Slows down the guessing of passwords: after a few failures each attempt must wait twice as long.
class Throttle {
public:
    using Time = std::chrono::system_clock::time_point;

    /// Refuses an attempt that comes too soon. Any other counts as failed until Forgive, so that guesses
    /// made side by side gain nothing.
    void Admit(const std::string& account, Time now);

    void Forgive(const std::string& account);

private:
    struct Record {
        int failures = 0;
        Time nextAttempt;
    };

    std::mutex _mutex;
    std::map<std::string, Record> _records;
};

}  // namespace Backend
