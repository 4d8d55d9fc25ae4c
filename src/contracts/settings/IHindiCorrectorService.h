#pragma once

#include <string>

namespace Quorvex {

/// Rewrites Hindi for a font that cannot join Devanagari characters by itself.
class IHindiCorrectorService {
public:
    virtual ~IHindiCorrectorService() = default;

    virtual std::string CorrectText(std::string text) const = 0;
    /// Loads the rules. Until then, and without a rule file, texts stay as they are.
    virtual void LoadAttributes() = 0;
};

} // namespace Quorvex
