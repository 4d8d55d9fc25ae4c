#pragma once

#include "drive/Driver.h"

#include <gmock/gmock.h>

namespace Quorvex {

/// The fixture of a test that plays the whole game on its embedded server, from an empty profile.
class Journey : public testing::Test, public Driver {
protected:
    void Launch();
    /// Saves <QUORVEX_SHOTS>/<name>.png when that variable names a folder.
    void Look(const std::string& name);

    void TearDown() override;
};

} // namespace Quorvex
