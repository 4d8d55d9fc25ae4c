/*
 * Lists the available languages and switches to the tapped one at once, leaving the dialog open.
 * Row i stands for locale i throughout: the view creates its rows in the order of
 * Strings::Locales(), and the mediator passes the same index to Strings::Select and to the
 * highlight.
 */
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// One row for each language, in its own words.
class SelectLanguageDlgView : public DialogView {
public:
    SelectLanguageDlgView() {
        const Node list(this, "languages");
        for (const Locale& locale : Strings::Locales()) {
            // The reference holds only until the next emplace_back, which may move the rows.
            const Button& row = rows.emplace_back(list.Spawn("LanguageRow"));
            row.SetText(std::string(locale.nativeName));
        }
    }

    void MarkSelected(std::size_t index) const {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].Set("highlighted", i == index);
    }

    Button closeButton{this, "closeButton"};
    std::vector<Button> rows;
};

struct SelectLanguageDlgMediator : ScreenMediator<SelectLanguageDlgView, NavigatorViewId::SELECT_LANGUAGE_DLG> {

    void OnRegister() override {
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        for (std::size_t i = 0; i < view.rows.size(); ++i) {
            OnTap(*this, view.rows[i], [this, i] {
                Strings::Select(i);
                view.MarkSelected(i);
            });
        }
    }

    void OnShow() override {
        // Read anew at each showing, since the language can also be set outside this dialog, as
        // LocalizationService does in Init.
        view.MarkSelected(Strings::SelectedIndex());
        view.Show();
    }
};

} // namespace

void BindSelectLanguageDlg(Context& context) {
    context.AddViewOnDemand<SelectLanguageDlgView, SelectLanguageDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
