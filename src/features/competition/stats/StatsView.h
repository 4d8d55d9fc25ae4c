/*
 * Declares the profile page as a set of widgets, each tied by name to a node of the layout. The
 * public ones are open to other code, while the private ones are written through the Update and
 * Show methods, which keep no copy of the data.
 */
#pragma once

#include "features/competition/stats/StatsSignals.h"
#include "widgets/Avatar.h"
#include "widgets/Controls.h"
#include "wire/Text.h"

namespace Quorvex {

class IPlayerModel;
struct LeagueAsset;

/// The player's own profile page.
class StatsView : public View {
public:
    void UpdateView(const StatsVO& stats);
    /// `leagueArt` may be null.
    void ShowStanding(const IPlayerModel& player, const LeagueAsset* leagueArt);
    void UpdateThemeStats(const std::string& skinId);
    /// Comes and goes by itself, and is not restarted while it shows.
    Routine ShowCopiedBadge();

    Button backButton{this, "backButton"};
    Button shareButton{this, "shareButton"};
    Button supportButton{this, "supportButton"};
    Button settingsButton{this, "settingsButton"};
    Button profilePicButton{this, "profilePicButton"};
    Button nameEditButton{this, "nameEditButton"};
    Button copyTagButton{this, "copyTagButton"};
    Button infoButton{this, "infoButton"};
    Avatar profilePic{this, "profilePic"};
    Label playerName{this, "playerName"};
    Label playerTag{this, "playerTag"};
    TextField nameInput{this, "nameInput", Quorvex::Wire::Text::MaxNameLetters};
    Tooltip infoTooltip{this, "infoTooltip"};
    // This class only switches it off, when the page is disabled.
    Node processingUi{this, "processingUi"};

private:
    void OnDisable() override;
    void ShowStars(const PerformanceSet& stats);
    // Looks the label up at each call, so these numbers need no member, but `name` must match the
    // layout.
    void ShowNumber(std::string_view name, int number) const;

    Image countryFlag{this, "countryFlag"};
    Label country{this, "country"};
    Label playingSince{this, "playingSince"};
    Label winnings{this, "winnings"};
    Label onlineWinPct{this, "onlineWinPct"};
    Label league{this, "league"};
    Label selectedTheme{this, "selectedTheme"};
    Node copiedBadge{this, "copiedBadge"};
    Node computerStars{this, "computerStars"};
    // In level order, so index 0 is level 1. It grows as ShowStars needs and is never emptied.
    std::vector<Node> stars;
};

} // namespace Quorvex
