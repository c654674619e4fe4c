/*
 * Lines pages up in the scroll view's inner container, page i at x = i * view width, and brings
 * the row to rest on one of them. Adding a page or resizing the view runs layoutPages, which
 * rebuilds slots and offset from pages_ and current_. When a finger lets go, the base class calls
 * settle, which picks a page for scrollToPage to animate to, store in current_ and report.
 */
#include "engine/ui/PageView.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr float kTurnFraction = 0.2f;  // of a page width
constexpr float kFlickSpeed = 400.f;   // view units per second
constexpr float kSnapSeconds = 0.3f;
}  // namespace

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setInertiaScrollEnabled(false);
}

PageView::~PageView() = default;

std::unique_ptr<PageView> PageView::create(Size view) {
    auto p = std::make_unique<PageView>();
    p->setViewSize(view);
    return p;
}

Node* PageView::addPage(std::unique_ptr<Node> page) {
    if (!page) return nullptr;
    Node* p = addContentChild(std::move(page));
    if (!p) return nullptr;
    pages_.push_back(p);
    layoutPages();
    return p;
}

Node* PageView::page(int i) const { return i >= 0 && i < pageCount() ? pages_[static_cast<size_t>(i)] : nullptr; }

void PageView::layoutPages() {
    std::erase_if(pages_, [this](Node* p) { return p->parent() != innerContainer(); });  // removed pages
    Size view = viewSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        Node* p = pages_[i];
        p->setContentSize(view);
        // Whatever its anchor, the page's box goes corner to corner on its slot.
        p->setPosition(0, 0);
        Vec2 corner = p->boundingBox().origin;
        p->setPosition(static_cast<float>(i) * view.width - corner.x, -corner.y);
    }
    setInnerContainerSize({view.width * static_cast<float>(pages_.size()), view.height});
    // Pages may have gone, so the index is pulled back into range, without a callback. The inner
    // max keeps the upper bound at 0 when no page is left, as std::clamp needs low <= high.
    current_ = std::clamp(current_, 0, std::max(0, pageCount() - 1));
    setOffset(clampToRange({-static_cast<float>(current_) * view.width, 0}));
}

void PageView::scrollToPage(int index, float seconds) {
    if (index < 0 || index >= pageCount()) {
        log::warn("page view: no page " + std::to_string(index) + " of " + std::to_string(pageCount()) +
                  "; staying on page " + std::to_string(current_));
        return;
    }
    scrollTo({-static_cast<float>(index) * pageWidth(), 0}, seconds, true);
    if (index == current_) return;
    current_ = index;
    // The copy keeps the running function alive if the handler installs another callback.
    auto cb = onPageChanged_;
    if (cb) cb(this, index);
}

void PageView::settle(Vec2 velocity) {
    if (pageCount() == 0 || pageWidth() <= 0) return;
    float w = pageWidth();
    float x = contentOffset().x;
    int nearest = static_cast<int>(std::lround(-x / w));
    int target = nearest;
    // With w = 300 on page 1, a release at x = -370 rounds to page 1, but pulled is -70, beyond
    // -60, so page 2 is chosen.
    if (nearest == current_) {
        // Dragged less than half a page: a clear pull or a flick still turns it.
        float pulled = x + static_cast<float>(current_) * w;  // < 0: towards the next page
        if (pulled < -w * kTurnFraction || velocity.x < -kFlickSpeed) target = current_ + 1;
        else if (pulled > w * kTurnFraction || velocity.x > kFlickSpeed) target = current_ - 1;
    }
    // At the first or last page the step may give -1 or pageCount(); scrollToPage would ignore
    // that and leave the row off its slot.
    target = std::clamp(target, 0, pageCount() - 1);
    scrollToPage(target, kSnapSeconds);
}

}  // namespace eng
