// Pages side by side, one view wide each, swiped left and right with a snap to the nearest page. A swipe
// past a fifth of the page (or a quick flick) goes one page on; anything less springs back. Clipping and
// touch handling are the scroll view's: buttons on a page get taps, and a swipe cancels their press.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

class PageView : public ScrollView {
public:
    using PageCallback = std::function<void(PageView* sender, int page)>;

    PageView();
    ~PageView() override;
    static std::unique_ptr<PageView> create(Size view);
    const char* className() const override { return "PageView"; }

    // The page is laid out as a view-sized box (its content size becomes the view size) in the next slot.
    Node* addPage(std::unique_ptr<Node> page);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    Node* page(int i) const;

    // A request outside [0, pageCount) is ignored (with a warning).
    void scrollToPage(int index, float seconds = 0.3f);
    // The page shown, or the one a scroll is heading to.
    int currentPageIndex() const { return current_; }
    // Called when the current page changes.
    void setPageChangedCallback(PageCallback cb) { onPageChanged_ = std::move(cb); }

protected:
    void settle(Vec2 velocity) override;
    void viewResized() override { layoutPages(); }

private:
    void layoutPages();
    float pageWidth() const { return viewSize().width; }

    std::vector<Node*> pages_;
    int current_ = 0;
    PageCallback onPageChanged_;
};

}  // namespace eng
