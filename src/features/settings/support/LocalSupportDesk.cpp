/*
 * Implements a support desk that lives on the device: one ticket in memory, saved as JSON in the
 * profile. Setup loads it and then announces that the desk is initialized; a sent message is
 * appended and gets a reply after a delay. Drawing the comments also marks them as seen and saves
 * the ticket. Callers find unread replies by comparing the count from GetAllRequests with the one
 * from FindStoredRequest.
 */
#include "features/settings/support/LocalSupportDesk.h"

#include "backend-client/json/RecordDefinitions.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "platform/storage/Files.h"
#include "widgets/Controls.h"
#include "widgets/OnTap.h"
#include "widgets/ScrollList.h"

namespace Quorvex {
namespace {

constexpr char TICKET_FILE[] = "support-request.json";
// The desk has one request, so GetAllRequests hands out this id and FindStoredRequest knows no
// other.
constexpr char TICKET_ID[] = "1";
constexpr double ACKNOWLEDGE_SECONDS = 2;

struct Comment {
    std::string text;
    bool fromPlayer = false;

    VELTRIA_FIELDS(text, fromPlayer)
};

struct SupportComment : View {};

} // namespace

struct LocalSupportDesk::Ticket {
    std::string email;
    std::string userName;
    VeltriaSDK::Map<std::string> fields;
    std::vector<Comment> comments;
    // How many comments had been drawn or stored as seen; comments beyond this number are unread.
    int seenComments = 0;

    VELTRIA_FIELDS(email, userName, fields, comments, seenComments)
};

class SupportChatView : public View {
public:
    ScrollList<SupportComment> comments{this, "supportComments"};
    TextField input{this, "supportInput"};
    Button sendButton{this, "supportSendButton"};
    Button pageButton{this, "supportPageButton"};
    Button backButton{this, "backButton"};
};

LocalSupportDesk::LocalSupportDesk() : ticket(std::make_unique<Ticket>()) {}
// Defined here, where Ticket is complete, because unique_ptr cannot destroy a type that is only
// declared.
LocalSupportDesk::~LocalSupportDesk() = default;

void LocalSupportDesk::Setup(std::map<std::int64_t, std::string> hiddenFields) {
    try {
        // Without a file the ticket stays as it was constructed. Malformed text throws before the
        // assignment, so the ticket is unchanged then too.
        if (const auto saved = Files::Read(Files::InProfile(TICKET_FILE)))
            *ticket = VeltriaSDK::FromJsonText<Ticket>(*saved);
    } catch (const VeltriaSDK::MalformedJson& error) {
        Log::Error("The saved support request is damaged: {}", error.what());
    }
    // Set after loading, so that current values replace the saved ones with the same id.
    for (const auto& [id, value] : hiddenFields)
        ticket->fields.Set(std::to_string(id), value);
    // Deferred, so that Setup can return before the listeners run.
    Delay(0, [this] { initialized.Dispatch(); });
}

void LocalSupportDesk::SetAnonymousIdentity(const std::string& email, const std::string& userName) {
    ticket->email = email;
    ticket->userName = userName;
}

void LocalSupportDesk::OpenChat() {
    if (view) return;
    view = MakeView<SupportChatView>(Node::Of(Layer::Dialogs));
    view->Listen(view->input.submitted, [this](const std::string& text) { Send(text); });
    OnTap(*view, view->sendButton, [this] { Send(view->input.Text()); });
    OnTap(*view, view->pageButton, [this] { deviceShell->OpenUrl(appInfoModel->contactSupportURL); });
    // Announces the wish to close and leaves the view alone; CloseScreens is what removes it.
    OnTap(*view, view->backButton, [this] { closed.Dispatch(); });
    view->Show();
    ShowComments();
}

void LocalSupportDesk::CloseScreens() {
    view.reset();
}

Promise<std::vector<SupportRequest>> LocalSupportDesk::GetAllRequests() {
    co_await NextFrame();
    if (ticket->comments.empty()) co_return {};
    co_return {{.id = TICKET_ID, .commentCount = static_cast<int>(ticket->comments.size())}};
}

std::optional<SupportRequest> LocalSupportDesk::FindStoredRequest(const std::string& id) const {
    if (id != TICKET_ID) return std::nullopt;
    // Gives the seen count, not the full one: with 5 comments of which 3 are seen, this says 3
    // while GetAllRequests says 5.
    return SupportRequest{.id = id, .commentCount = ticket->seenComments};
}

void LocalSupportDesk::StoreRequest(const SupportRequest& request) {
    ticket->seenComments = request.commentCount;
    Save();
}

void LocalSupportDesk::Reply(const std::string& text) {
    ticket->comments.push_back({text, false});
    // With the chat open, the reply is drawn and so counts as seen. With it closed, seenComments
    // stays behind and the reply is unread.
    if (view) ShowComments();
    Save();
}

void LocalSupportDesk::Send(const std::string& text) {
    // Ignores a text that is empty or has nothing but spaces.
    if (text.find_first_not_of(' ') == std::string::npos) return;
    view->input.SetText("");
    ticket->comments.push_back({text, true});
    ShowComments();
    Delay(ACKNOWLEDGE_SECONDS, [this] { Reply(Tr("SupportTable", "acknowledgement", ticket->userName)); });
}

void LocalSupportDesk::ShowComments() {
    view->comments.Clear();
    for (const Comment& comment : ticket->comments) {
        const SupportComment& row = view->comments.Add();
        row.Set("text", comment.text);
        row.Set("fromPlayer", comment.fromPlayer);
    }
    // The new rows need their positions before the list can scroll to its real end.
    Node::LayoutNow();
    view->comments.ScrollToEnd();
    StoreRequest({.id = TICKET_ID, .commentCount = static_cast<int>(ticket->comments.size())});
}

void LocalSupportDesk::Save() const {
    try {
        Files::Write(Files::InProfile(TICKET_FILE), VeltriaSDK::ToJsonText(*ticket));
    } catch (const std::exception& error) {
        // A failed save is logged and goes no further; the ticket in memory keeps its comments.
        Log::Error("The support request could not be saved: {}", error.what());
    }
}

} // namespace Quorvex
