/*
 * Registers a factory that wraps picture views in an accessibility interface of their own. The
 * interface works out its state afresh at each query, so it follows changes in stacking, size and
 * visibility without being told.
 */
#include "picture_accessibility.h"

#include "picture_view.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace fringolab {

namespace {

// Whether a visible sibling stacked above the widget, or above one of its
// parents, hides it completely.
bool coveredFromAbove(const QWidget* widget)
{
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        // children() lists widgets from the bottom of the stack to the top, so the search starts
        // just after w. One sibling must contain all of w: two that hide half each do not count.
        for (auto above = std::find(siblings.begin(), siblings.end(), w) + 1; above != siblings.end(); ++above) {
            const auto* sibling = qobject_cast<const QWidget*>(*above);
            if (sibling && !sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().contains(w->geometry()))
                return true;
        }
    }
    return false;
}

class PictureAccessibility : public QAccessibleWidget {
public:
    explicit PictureAccessibility(QWidget* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (coveredFromAbove(widget()))
            state.invisible = true;
        return state;
    }
};

QAccessibleInterface* pictureAccessibility(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<PictureView*>(object))
        return new PictureAccessibility(view);
    // A null answer leaves other objects to Qt's remaining factories.
    return nullptr;
}

} // namespace

void installPictureAccessibility()
{
    // The static's initialiser runs once, so further views do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fringolab
