#pragma once

#include <string>

namespace Quorvex {

/// The player's A/B-test groups; injected. Each remote configuration replaces all four, using the defaults for keys
/// that it lacks.
struct ABTest {
    static constexpr const char* PIGGY_BANK_TEST_GROUP_DEFAULT = "v1";
    static constexpr const char* NEW_USER_TEST_GROUP_DEFAULT = "v1";
    static constexpr const char* LINKED_ACCOUNT_TEST_GROUP_DEFAULT = "no";
    static constexpr const char* CHEER_UP_WIN_DEFAULT = "v1";

    std::string PIGGY_BANK_TEST_GROUP = PIGGY_BANK_TEST_GROUP_DEFAULT;
    std::string NEW_USER_TEST_GROUP = NEW_USER_TEST_GROUP_DEFAULT;
    std::string LINKED_ACCOUNT_TEST_GROUP = "yes"; ///< On until the first remote configuration arrives.
    std::string CHEER_UP_WIN = CHEER_UP_WIN_DEFAULT;
};

} // namespace Quorvex
