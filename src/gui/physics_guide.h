#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <string_view>

namespace fringolab {

// Shows the guide's pages, compiled into the program, and the pictures that
// the program draws itself (addresses "picture:NAME"); it never goes to the
// network or to files.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

// The physics guide: a window of its own beside the main window.
class PhysicsGuide : public QWidget {
    Q_OBJECT
public:
    explicit PhysicsGuide(QWidget* parent = nullptr);

    // The page of experiment 0 (air wedge), 1 (Newton's rings) or 2 (soap film).
    static QUrl pageOf(int experiment);

    // Shows the guide, in front, at the experiment's page.
    void showExperiment(int experiment);

    GuideBrowser* browser() const { return browser_; }

private:
    static QUrl guideUrl(std::string_view page);

    GuideBrowser* browser_;
};

} // namespace fringolab
