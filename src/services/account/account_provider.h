#pragma once

#include <functional>
#include <string_view>

#include "services/backend/backend_client.h"

/// Stands where a phone's identity provider would: it asks for a Plinthar account on a sheet, and vouches
/// for it with an identity token. It keeps nothing between sign-ins, so there is nothing to sign out of.
class AccountProvider {
public:
    static constexpr std::string_view kId = "plinthar";

    using Answer = std::function<void(const BackendResult<AccountIdentity>&)>;

    /// Answers on the main thread when the sheet has closed: with an identity, or as cancelled. A refused
    /// name or password is explained on the sheet, which stays open.
    void SignIn(Answer answer) const;
};
