/*
 * Fills the search dialog and takes it from searching to found. UpdateFind resets the dialog for a
 * new search and, if no opponent is named yet, rolls avatars in the opponent's seat. MatchFound
 * stops the rolling, shows the opponent and, if there is a bet, lets coins fly from both seats. It
 * tells a bet by the bank panel that UpdateFind switched on or off, so UpdateFind has to come
 * first.
 */
#include "features/multiplayer/screen/FindDialog.h"

#include "core/Random.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"
#include "widgets/Sprites.h"

#include <numeric>

namespace Quorvex::Multiplayer {
namespace {

constexpr int ROLLING_PICTURES = 12;
constexpr double ROLL_SECONDS = 0.1;
constexpr int COINS_PER_SEAT = 6;

} // namespace

// Also clears a seat when given an empty profile: without a country there is no flag lookup, and a
// rating of 0 or less leaves the detail blank.
void FindDialog::Seat::Fill(const ProfileVO& profile) {
    playerId = profile.playerId;
    avatar.SetProfile(profile);
    mood.SetPicture({});
    Set("playerName", profile.playerName);
    Set("flag", profile.countryId.empty() ? Picture() : Sprites::Flag(profile.countryId));
    Set("detail", profile.eloScore > 0 ? FormatUtil::WithThousandsSeparators(profile.eloScore).Text() : "");
}

void FindDialog::UpdateFind(const FindViewVO& vo, int minutes) {
    // Ends the rolling of an earlier search, which would otherwise go on changing the opponent's
    // avatar beside the new one.
    StopAllRoutines();
    Set("found", false);
    Label(this, "gameModeLabel").SetText(Tr("DynamicTable", "findPlayerTitle", minutes));
    bettingCoins.SetText(FormatUtil::WithThousandsSeparators(vo.bettingCoins));
    findBankPanel.SetActive(vo.bettingCoins > 0);
    Find("findPowerPlayPanel").SetActive(vo.powerMode);
    Find("findWinStreakPanel").SetActive(vo.isEventMatch);
    playerCard.Fill(vo.player);
    opponentCard.Fill(vo.opponent.value_or(ProfileVO()));
    searchingText.SetText(Tr("MultiplayerTable", vo.opponent ? "findPlayerWaitingMessage" : "findPlayerSearching"));
    if (!vo.opponent) RollOpponentProfilePicture();
}

void FindDialog::MatchFound(const ProfileVO& opponent) {
    StopAllRoutines();
    Set("found", true);
    opponentCard.Fill(opponent);
    // Has to follow Fill, which clears the mood.
    opponentCard.mood.SetPicture(Sprites::Mood(opponent.selectedEmojiId));
    const bool hasBet = findBankPanel.IsActive();
    searchingText.SetText(Tr("MultiplayerTable", hasBet ? "findPlayerPlacingBet" : "findPlayerGetReady"));
    if (!hasBet) return;
    for (const Seat* seat : {&playerCard, &opponentCard})
        coinsParticleEmitter.Fly("Coin", seat->avatar.WorldPosition(), bettingCoins.WorldPosition(), COINS_PER_SEAT);
}

void FindDialog::ShowTimeLeft(double seconds) const {
    timerText.SetText(
        Tr("DynamicTable", "findPlayerTimeout", TimeUtil::FormatPlayerClock(TimeSpan::FromSeconds(seconds))));
}

// A picture whose id matches neither seat is dropped, for instance one that arrives late for an
// earlier opponent.
void FindDialog::SetProfilePicById(const std::string& id, const Picture& picture) const {
    for (const Seat* seat : {&playerCard, &opponentCard})
        if (seat->playerId == id) seat->avatar.SetPicture(picture);
}

// Shuffles the numbers 1 to 12 once and then repeats that order, so no avatar comes twice in a
// row. At 0.1 seconds each, a round takes about 1.2 seconds. The loop has no end of its own and
// runs until the dialog's routines are stopped.
Routine FindDialog::RollOpponentProfilePicture() {
    std::array<int, ROLLING_PICTURES> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    Random::Shuffle(numbers);
    for (std::size_t i = 0;; i = (i + 1) % numbers.size()) {
        const auto avatarId = fmt::format("Avatar{}", numbers[i]);
        opponentCard.avatar.SetFace({}, avatarId, "", avatarId);
        co_await Seconds(ROLL_SECONDS);
    }
}

} // namespace Quorvex::Multiplayer
