#pragma once

#include "platform/scene/Context.h"

#include <algorithm>
#include <ranges>

namespace Quorvex {

/// A `ScrollList` layout: its scrolling and its empty state.
class ScrollView : public View {
public:
    using View::View;

    void ScrollToTop() const { Call("scrollTo", {0}); }
    void ScrollToEnd() const { Call("scrollTo", {1}); }
    void CentreOn(const Node& row) const { Call("centreOn", {row.SiblingIndex()}); }
    /// Shows or hides the layout's `emptyText`.
    void SetEmpty(bool empty) const { Set("empty", empty); }

    /// The parent of the rows.
    Node content{this, "listRows"};
    Signal<>& scrolled = Event("contentYChanged");
};

/// A list of row views that are kept and used again when the list is refilled.
///
/// Listen to a row with the list as the owner, `list.Listen(row.clicked, ...)`: `Clear` ends those listeners, so a
/// row that comes back does not report twice.
template <class Row>
class ScrollList : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// A row at the end of the list. It may still show what it showed last.
    Row& Add() {
        if (used == pool.size()) pool.push_back(MakeView<Row>(content));
        Row& row = *pool[used++];
        row.BringToFront();
        row.SetActive(true);
        SetEmpty(false);
        return row;
    }

    /// Makes rows over the coming frames, one a frame, until the list holds that many in use and in reserve, so that
    /// a list filled all at once later takes them instead of making them in that frame. They stay hidden until taken.
    void MakeAhead(std::size_t rows) {
        making.Stop();
        if (pool.size() >= rows) return;
        making = ahead.EveryFrame([this, rows] {
            // The list may have been filled meanwhile.
            if (pool.size() < rows) {
                pool.push_back(MakeView<Row>(content));
                pool.back()->SetActive(false);
            }
            if (pool.size() >= rows) making.Stop();
        });
    }

    void Remove(const Row& row) {
        const auto place = std::ranges::find(pool, &row, &ViewPtr<Row>::get);
        if (place >= pool.begin() + used) return;
        pool.erase(place);
        SetEmpty(--used == 0);
    }

    void Clear() {
        CancelAll();
        for (Row& row : Rows())
            row.SetActive(false);
        used = 0;
        SetEmpty(true);
    }

    template <class Less>
    void Sort(Less less) {
        std::stable_sort(pool.begin(), pool.begin() + used, [&](auto& a, auto& b) { return less(*a, *b); });
        for (Row& row : Rows())
            row.BringToFront();
    }

    std::size_t Count() const { return used; }
    Row& operator[](std::size_t index) const { return *pool.at(index); }
    /// The rows in use, from the top.
    std::vector<std::reference_wrapper<Row>> Rows() const {
        std::vector<std::reference_wrapper<Row>> rows;
        for (std::size_t i = 0; i < used; ++i)
            rows.emplace_back(*pool[i]);
        return rows;
    }

private:
    std::vector<ViewPtr<Row>> pool;
    std::size_t used = 0;
    /// Apart from the list's own listeners, which `Clear` ends.
    Owner ahead;
    TaskHandle making;
};

} // namespace Quorvex
