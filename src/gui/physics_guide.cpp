#include "physics_guide.h"

#include "guide_pictures.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fringolab {

QVariant GuideBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QLatin1String("picture"))
        return type == QTextDocument::ImageResource ? QVariant(guidePicture(name.path())) : QVariant();
    // Only the pages and diagrams in the program's resources.
    if (name.scheme() != QLatin1String("qrc"))
        return {};
    return QTextBrowser::loadResource(type, name);
}

PhysicsGuide::PhysicsGuide(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new GuideBrowser(this))
{
    setObjectName(QStringLiteral("PhysicsGuide"));
    setWindowTitle(tr("Fringolab Physics Guide"));
    browser_->setOpenExternalLinks(false);

    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    auto* contents = new QPushButton(tr("&Contents"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this,
            [this] { browser_->setSource(QUrl(QStringLiteral("qrc:/guide/index.html"))); });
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
    static const char* const pages[] = {"wedge.html", "rings.html", "soap.html"};
    const char* page = experiment >= 0 && experiment < 3 ? pages[experiment] : "index.html";
    return QUrl(QStringLiteral("qrc:/guide/") + QLatin1String(page));
}

void PhysicsGuide::showExperiment(int experiment)
{
    browser_->setSource(pageOf(experiment));
    show();
    raise();
    activateWindow();
}

} // namespace fringolab
