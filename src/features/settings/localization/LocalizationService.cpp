/*
 * Restores the saved language at the start, and on a change of language saves the new code and
 * dispatches the game's localisation signal. Strings calls back into this object for the Hindi
 * correction.
 */
#include "features/settings/localization/LocalizationService.h"

#include "platform/storage/PlayerPrefs.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr char LOCALE_KEY[] = "selected-locale";

} // namespace

void LocalizationService::Init() {
    // Installed before Select below, so the hook is in place when the language is set. It looks up
    // the locale on each call and hands texts in other languages back unchanged.
    Strings::correct = [this](std::string text) {
        return Strings::Locales()[Strings::SelectedIndex()].code == "hi-IN"
                   ? hindiCorrectorService->CorrectText(std::move(text))
                   : text;
    };
    const auto locales = Strings::Locales();
    const auto saved = std::ranges::find(locales, PlayerPrefs::GetString(LOCALE_KEY), &Locale::code);
    // A saved code that matches no locale selects index 0; a match on the third locale gives 2.
    Strings::Select(saved == locales.end() ? 0 : saved - locales.begin());
}

void LocalizationService::LoadEvents() {
    Listen(Strings::LocaleChanged(), &LocalizationService::SelectedLocaleChanged);
}

void LocalizationService::SelectedLocaleChanged() {
    PlayerPrefs::SetString(LOCALE_KEY, std::string(Strings::Locales()[Strings::SelectedIndex()].code));
    stringLocalizeEventSignal->Dispatch();
}

std::string LocalizationService::GetLanguage(const Locale& locale) const {
    return std::string(locale.language);
}

} // namespace Quorvex
