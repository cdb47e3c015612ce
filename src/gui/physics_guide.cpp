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
        const std::optional<Bitmap> picture = guidePicture(name.path().toStdString());
        return picture ? QVariant(toImage(*picture)) : QVariant();
    }
    // Only the pages and diagrams in the program's resources.
    if (name.scheme() != QLatin1String("qrc"))
        return {};
    return QTextBrowser::loadResource(type, name);
}

PhysicsGuide::PhysicsGuide(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new GuideBrowser(this))
{
    setObjectName(QStringLiteral("PhysicsGuide"));
    setWindowTitle(toQString(physicsGuideTexts.title));
    browser_->setOpenExternalLinks(false);

    auto* back = new QPushButton(toQString(physicsGuideTexts.back), this);
    auto* forward = new QPushButton(toQString(physicsGuideTexts.forward), this);
    auto* contents = new QPushButton(toQString(physicsGuideTexts.contents), this);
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

QUrl PhysicsGuide::pageOf(int experiment)
{
    return guideUrl(guidePageOf(experiment));
}

QUrl PhysicsGuide::guideUrl(std::string_view page)
{
    return QUrl(QStringLiteral("qrc:/guide/") + QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
}

void PhysicsGuide::showExperiment(int experiment)
{
    browser_->setSource(pageOf(experiment));
    show();
    raise();
    activateWindow();
}

} // namespace fringolab
