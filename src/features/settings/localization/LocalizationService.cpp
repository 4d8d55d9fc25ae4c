#include "features/settings/localization/LocalizationService.h"

#include "platform/storage/PlayerPrefs.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr std::size_t HINDI_INDEX = 2;
constexpr char LOCALE_KEY[] = "selected-locale";

constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"English (en)", "english"},
    {"Turkish (tr)", "turkish"},
    {"Portuguese (Brazil) (pt-BR)", "portuguese_brazil"},
    {"Spanish (Spain) (es-ES)", "spanish"},
    {"Spanish (Mexico) (es-MX)", "spanish_mexico"},
    {"Filipino (Philippines) (fil-PH)", "filipino"},
    {"Russian (ru)", "russian"},
    {"Hindi (India) (hi-IN)", "hindi"},
};

} // namespace

void LocalizationService::Init() {
    Strings::correct = [this](std::string text) {
        return Strings::SelectedIndex() == HINDI_INDEX ? hindiCorrectorService->CorrectText(std::move(text)) : text;
    };
    const auto locales = Strings::Locales();
    const auto saved = std::ranges::find(locales, PlayerPrefs::GetString(LOCALE_KEY), &Locale::code);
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
    for (const auto& [name, language] : LANGUAGES) {
        if (name == locale.name) return std::string(language);
    }
    return {};
}

} // namespace Quorvex
