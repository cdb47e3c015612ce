#pragma once

#include "language/languages.h"

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <string>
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
    explicit PhysicsGuide(Language language, QWidget* parent = nullptr);

    // The page of experiment 0 (air wedge), 1 (Newton's rings) or 2 (soap
    // film), in the guide's language.
    QUrl pageOf(int experiment) const;

    // Shows the guide, in front, at the experiment's page.
    void showExperiment(int experiment);
    // Shows the guide, in front, at a page ("rings.html").
    void showPage(std::string_view page);
    // The page shown ("rings.html"), in whatever language.
    std::string pageShown() const;

    GuideBrowser* browser() const { return browser_; }

private:
    QUrl guideUrl(std::string_view page) const;

    Language language_;
    GuideBrowser* browser_;
};

} // namespace fringolab
