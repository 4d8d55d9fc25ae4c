#pragma once

#include "platform/Strings.h"

namespace Quorvex {

/// The game's language. Texts themselves come from `Tr(table, key, arguments...)`.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Selects the language that was chosen last, or else the first.
    virtual void Init() = 0;
    /// From now on each change of language dispatches `StringLocalizeEventSignal`.
    virtual void LoadEvents() = 0;
    /// The name under which analytics know the language, such as "portuguese_brazil"; empty for an unknown one.
    virtual std::string GetLanguage(const Locale& locale) const = 0;
};

} // namespace Quorvex
