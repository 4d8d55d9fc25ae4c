#pragma once

#include "contracts/settings/IHindiCorrectorService.h"

#include <string_view>
#include <vector>

namespace Quorvex {

/// Applies the rules of HindiReplacement.json. The list that we ship is empty, because our renderer shapes text itself.
class HindiCorrectorService : public IHindiCorrectorService {
public:
    std::string CorrectText(std::string text) const override;
    void LoadAttributes() override;

    /// Replaces the rules by those of a JSON array. A malformed one throws and changes nothing.
    void LoadRules(std::string_view json);

private:
    struct Substitution {
        std::string combination;
        std::string replacement;
    };

    std::vector<Substitution> substitutions;
};

} // namespace Quorvex
