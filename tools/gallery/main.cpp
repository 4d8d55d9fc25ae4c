// Shows every widget. In the window, Escape turns to the next page; `gallery DIR [WIDTH HEIGHT]` writes a picture
// of each page instead.

#include "core/Log.h"
#include "platform/Application.h"
#include "platform/scene/Automation.h"
#include "widgets/Carousel.h"
#include "widgets/Controls.h"
#include "widgets/CounterService.h"
#include "widgets/DialogView.h"
#include "widgets/Effects.h"
#include "widgets/Particles.h"
#include "widgets/ScrollList.h"
#include "widgets/Sprites.h"

#include <fstream>

namespace Quorvex {

struct GalleryLobby : View {
    Carousel carousel{this, "carousel"};
};

struct GalleryControls : View {
    Toggle sound{this, "sound"};
    Tooltip tooltip{this, "tooltip"};
    ShineSheen sheen{this, "sheen"};
};

struct GalleryRow : View {};

struct GalleryList : View {
    // The list is declared below but is already built here, as members are initialised before the
    // constructor's body runs.
    GalleryList() {
        for (int rank = 1; rank <= 20; ++rank) {
            auto& row = list.Add();
            row.Set("text", fmt::format("Player {}", rank));
            // The remainder keeps the league within 0 to 6: rank 6 gives 6, rank 7 gives 0 and
            // rank 20 gives 6.
            row.Set("art", Sprites::League(rank % 7));
            row.Set("highlighted", rank == 3);
        }
    }

    ScrollList<GalleryRow> list{this, "list"};
};

struct GalleryResult : DialogView {
    void OnEnable() override { winnings.UpdateText(200); }

    CounterService winnings{Find("winnings")};
};

struct GalleryReward : DialogView {
    void OnEnable() override {
        particles.Confetti();
        particles.Fly("Coin", {}, {-100, 930});
    }

    Particles particles{this, "particles"};
};

/// Turns through the pages; dialogs open over the lobby.
class Gallery : public Owner {
public:
    // The order in which Escape turns the pages. Open compares against these names, and the
    // pictures are named after them, so a new page needs an entry here and a case there.
    static constexpr std::array PAGES{"lobby", "controls", "list", "result", "reward"};

    // Both dialogs are hidden first, so that moving from "result" to "reward" never leaves two
    // open. The lobby is shown for every page, and "lobby" itself matches none of the cases below,
    // which leaves it alone on the screen.
    void Open(std::string_view page) {
        result->HideAtOnce();
        reward->HideAtOnce();
        lobby->Show();
        controls->SetActive(page == "controls");
        list->SetActive(page == "list");
        if (page == "result") result->Show();
        if (page == "reward") reward->Show();
    }

private:
    // Declared ahead of the views so that it is built before them and destroyed after them.
    Context context;
    ViewPtr<GalleryLobby> lobby = MakeView<GalleryLobby>(Node::Of(Layer::Screens));
    ViewPtr<GalleryControls> controls = MakeView<GalleryControls>(Node::Of(Layer::Screens));
    ViewPtr<GalleryList> list = MakeView<GalleryList>(Node::Of(Layer::Screens));
    ViewPtr<GalleryResult> result = MakeView<GalleryResult>(Node::Of(Layer::Dialogs));
    ViewPtr<GalleryReward> reward = MakeView<GalleryReward>(Node::Of(Layer::Dialogs));
};

int ShowInWindow() {
    Application::OpenWindow();
    Gallery gallery;
    std::size_t page = 0;
    gallery.Open(Gallery::PAGES[page]);
    // The page number only grows, and the remainder wraps it: after page 4 it becomes 5, which
    // opens page 0. The captured locals stay alive because Run returns before this function does.
    gallery.Listen(Application::BackPressed(), [&] { gallery.Open(Gallery::PAGES[++page % Gallery::PAGES.size()]); });
    return Application::Run();
}

int WritePictures(const std::filesystem::path& folder) {
    // Virtual time has to be on before the gallery is built, so that its animations follow the
    // steps below and not the real clock.
    Clock::UseVirtualTime(0);
    std::filesystem::create_directories(folder);
    Gallery gallery;
    for (const char* page : Gallery::PAGES) {
        gallery.Open(page);
        // Gives the page time to move on from its opening state. The clock is not reset between
        // pages, so the five pictures are taken at 1.1, 2.2, 3.3, 4.4 and 5.5 seconds.
        Clock::Advance(1.1);
        std::ofstream(folder / fmt::format("{}.png", page), std::ios::binary) << Picture::CaptureScreen().ToPng();
    }
    // A logged fault fails the run only here, after the loop has gone through every page.
    return Log::TakeFaults().empty() ? 0 : 1;
}

} // namespace Quorvex

int main(int argc, char** argv) {
    if (argc == 1) return Quorvex::ShowInWindow();
    // The size is set before WritePictures builds any view.
    if (argc == 4) Quorvex::Automation::Resize(std::atoi(argv[2]), std::atoi(argv[3]));
    return Quorvex::WritePictures(argv[1]);
}
