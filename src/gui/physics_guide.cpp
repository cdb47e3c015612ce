/*
 * Shows the guide in a text browser that asks GuideBrowser::loadResource for pages and images
 * alike: picture addresses are answered with a bitmap held in memory, and qrc addresses go on to
 * Qt. PhysicsGuide turns an experiment number into a page name, and the name with its language
 * into a qrc address for the browser. The browser's own history then drives the Back and Forward
 * buttons through signals.
 */
#include "physics_guide.h"

#include "bitmap_image.h"
#include "control_look.h"

#include "window/physics_guide.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fringolab {

QVariant GuideBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QLatin1String("picture"))
    {
        if (type != QTextDocument::ImageResource)
            return {};
        // For "picture:NAME" the path is NAME. An empty answer becomes an invalid QVariant, so the
        // browser gets no image.
        const std::optional<Bitmap> picture = guidePicture(name.path().toStdString());
        return picture ? QVariant(toImage(*picture)) : QVariant();
    }
    // Only the pages and diagrams in the program's resources.
    if (name.scheme() != QLatin1String("qrc"))
        return {};
    return QTextBrowser::loadResource(type, name);
}

PhysicsGuide::PhysicsGuide(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language), browser_(new GuideBrowser(this))
{
    setObjectName(QStringLiteral("PhysicsGuide"));
    setWindowTitle(toQString(language_, physicsGuideTexts.title));
    browser_->setOpenExternalLinks(false);

    auto* back = new QPushButton(toQString(language_, physicsGuideTexts.back), this);
    auto* forward = new QPushButton(toQString(language_, physicsGuideTexts.forward), this);
    auto* contents = new QPushButton(toQString(language_, physicsGuideTexts.contents), this);
    // There is no history yet, and the browser's availability signals, connected below, switch
    // these on later.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this,
            [this] { browser_->setSource(guideUrl(guideContentsPage)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 720);
}

std::string PhysicsGuide::pageShown() const
{
    // fileName() keeps what follows the last slash, so "qrc:/guide/" and any folder after it drop
    // out.
    return browser_->source().fileName().toStdString();
}

QUrl PhysicsGuide::pageOf(int experiment) const
{
    return guideUrl(guidePageOf(experiment));
}

QUrl PhysicsGuide::guideUrl(std::string_view page) const
{
    return QUrl(QStringLiteral("qrc:/guide/") + toQString(guidePagePath(language_, page)));
}

void PhysicsGuide::showExperiment(int experiment)
{
    showPage(guidePageOf(experiment));
}

void PhysicsGuide::showPage(std::string_view page)
{
    // show() does nothing to a window already open behind another one, hence raise() and
    // activateWindow().
    browser_->setSource(guideUrl(page));
    show();
    raise();
    activateWindow();
}

} // namespace fringolab
