#pragma once

#include <string>
#include <string_view>

/// A token or a receipt as the log may show it: only its last four characters.
inline std::string MaskSecret(std::string_view secret) {
    constexpr std::size_t kShown = 4;
    return "****" +
           std::string(secret.substr(secret.size() > kShown ? secret.size() - kShown : secret.size()));
}
