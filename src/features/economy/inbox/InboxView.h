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
    Button backButton{this, "backButton"};

public:
    Node processing{this, "processing"};
    Signal<>& backClicked = backButton.clicked;
    Signal<InboxMessagePtr> barClicked;

    void ShowMessages(const InboxMessageMap& messages);
};

} // namespace Quorvex
