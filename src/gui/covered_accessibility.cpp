/*
 * Keeps a flag as a dynamic property on a widget, which the accessibility interface made by the
 * factory reads each time its state is asked for. Setting the flag also announces the change. The
 * factory has to be installed before Qt first makes an interface for a widget, since Qt keeps the
 * one it made.
 */
#include "covered_accessibility.h"

#include "picture_view.h"

#include <QAccessibleWidget>
#include <QGroupBox>

namespace fringolab {

namespace {

constexpr const char* coveredProperty = "coveredWhole";

class CoverableAccessibility : public QAccessibleWidget {
public:
    CoverableAccessibility(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->property(coveredProperty).toBool())
            state.invisible = true;
        return state;
    }
};

// Null leaves other classes to Qt's remaining factories.
QAccessibleInterface* coverableAccessibility(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<PictureView*>(object))
        return new CoverableAccessibility(view, QAccessible::Graphic);
    if (auto* box = qobject_cast<QGroupBox*>(object))
        return new CoverableAccessibility(box, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void setCoveredWhole(QWidget* widget, bool covered)
{
    if (widget->property(coveredProperty).toBool() == covered)
        return;
    widget->setProperty(coveredProperty, covered);
    // The event names the bits that changed, not their new values, so the property is set first.
    QAccessibleStateChangeEvent event(widget, [] {
        QAccessible::State changed;
        changed.invisible = true;
        return changed;
    }());
    QAccessible::updateAccessibility(&event);
}

void installCoveredAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(coverableAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fringolab
