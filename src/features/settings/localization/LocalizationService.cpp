#include "features/settings/localization/LocalizationService.h"

namespace Quorvex {
namespace {

constexpr std::size_t HINDI_INDEX = 2;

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
    Strings::Select(0);
}

void LocalizationService::LoadEvents() {
    Listen(Strings::LocaleChanged(), &LocalizationService::SelectedLocaleChanged);
}

std::string LocalizationService::GetLanguage(const Locale& locale) const {
    for (const auto& [name, language] : LANGUAGES) {
        if (name == locale.name) return std::string(language);
    }
    return {};
}

} // namespace Quorvex
