/*
 * Declares the inbox screen and its row; the view only displays what ShowMessages is given and
 * reports taps, leaving the reaction to its listeners.
 */
#pragma once

#include "contracts/models/InboxMessage.h"
#include "widgets/ScrollList.h"

namespace Quorvex {

struct InboxBar : View {
    Button button{this, "inboxBarButton"};
};

/// Lists the rewards that are due, newest first.
class InboxView : public View {
    ScrollList<InboxBar> list{this, "inboxList"};
    Node sectionHeader{this, "sectionHeader"};

public:
    Button backButton{this, "backButton"};
    Node processing{this, "processing"};
    // Carries the message whose row button was tapped.
    Signal<InboxMessagePtr> barClicked;

    void ShowMessages(const InboxMessageMap& messages);
};

} // namespace Quorvex
