/*
 * Checks when language changes are announced, and how the Hindi corrector rewrites text by rules
 * read from JSON. The selected language is held by Strings, outside any fixture, so tests that
 * select one put the first back afterwards. The corrector's own tests use separate instances and
 * need no selection.
 */
#include "contracts/app/StringLocalizeEventSignal.h"
#include "contracts/settings/ILocalizationService.h"
#include "core/Injector.h"
#include "features/settings/SettingsServices.h"
#include "features/settings/localization/HindiCorrectorService.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

struct Localization : testing::Test, Owner {
    void SetUp() override {
        BindSettingsServices(injector);
        service->Init();
    }
    // The selection outlives the injector and would otherwise carry over into the next test.
    void TearDown() override { Strings::Select(0); }

    Injector injector;
    Inject<ILocalizationService> service;
    int changes = 0;
};

TEST_F(Localization, AnnouncesEachChangeOnceAfterLoadEvents) {
    Listen(injector.Get<StringLocalizeEventSignal>(), [&] { ++changes; });
    // The listener is already in place, so this shows that a selection before LoadEvents() is
    // silent. Calling LoadEvents() twice must not subscribe twice: selecting 3 adds one
    // announcement.
    Strings::Select(1);
    EXPECT_EQ(changes, 0);

    service->LoadEvents();
    service->LoadEvents();
    Strings::Select(3);
    EXPECT_EQ(changes, 1);
}

TEST_F(Localization, CorrectsHindiAloneAndNamesEveryLanguage) {
    // A rule turning a into b makes the correction visible: the loop expects b with Hindi selected
    // and an untouched a in the other languages.
    injector.Get<HindiCorrectorService>().LoadRules(R"([{"CharacterCombinations": ["a"], "CharName": "b"}])");
    for (std::size_t index = 0; index < Strings::Locales().size(); ++index) {
        Strings::Select(index);
        const std::string language = service->GetLanguage(Strings::Locales()[index]);
        EXPECT_NE(language, "");
        EXPECT_EQ(Strings::correct("a"), language == "hindi" ? "b" : "a") << language;
    }
}

TEST(HindiCorrector, BuildsEachFormOfReplacement) {
    // Every case extends one shared rule in which 0053 is the code of S, r is retained text and
    // 0044 is the code of D. AppendFirst with 004E gives N, S, r; ravi places D before the r and
    // iksii after it. 006B with ravi is an exception, which puts S first and drops both retained
    // letters.
    const std::pair<std::string, std::string> cases[] = {
        {R"("CharacterHexValue": "0915", "Append": true)", "क"},
        {R"("CharName": "name")", "name"},
        {R"("CharName": "x", "Append": true, "AppendBefore": true)", "xS"},
        {R"("CharName": "name", "AppendBefore": true)", "Sname"},
        {R"("CharName": "00D1", "AppendStart": true)", "ÑrS"},
        {R"("CharName": "004E", "AppendFirst": true)", "NSr"},
        {R"("CharName": "004E", "AppendFirst": true, "Character": "ravi")", "NSDr"},
        {R"("CharName": "004E", "AppendFirst": true, "Character": "iksii")", "NSrD"},
        {R"("CharName": "006B", "AppendFirst": true, "Character": "ravi")", "Sk"},
    };
    for (const auto& [members, replacement] : cases) {
        HindiCorrectorService corrector;
        corrector.LoadRules(R"([{"CharacterCombinations": ["x"], "CharacterHexValue2": "0053", "CharRetain": "r",
                                 "CharRetain2": "0044", )" +
                            members + "}]");
        // The combination occurs twice, so replacing just the first occurrence would fail.
        EXPECT_EQ(corrector.CorrectText("x-x"), replacement + "-" + replacement) << members;
    }
}

TEST(HindiCorrector, RulesBuildOnEachOtherAndTheShippedListChangesNothing) {
    HindiCorrectorService corrector;
    // Rules apply in order, each to the result of the one before: three syllables become bbb, then
    // the first bb becomes c, leaving cb. The empty combination must have no effect.
    corrector.LoadRules(R"([{"CharacterCombinations": ["कि", ""], "CharName": "b"},
                            {"CharacterCombinations": ["bb"], "CharName": "c"}])");
    EXPECT_EQ(corrector.CorrectText("किकिकि"), "cb");
    // Loading the shipped list replaces the two rules above, so the text now comes back unchanged.
    corrector.LoadAttributes();
    EXPECT_EQ(corrector.CorrectText("किकिकि"), "किकिकि");
}

} // namespace
} // namespace Quorvex
