/*
 * Tests the physics guide from two sides. One test opens it from the main window's menu and checks
 * which page comes up for each experiment; the others build a PhysicsGuide directly and use its
 * browser without a main window. The large test walks through the HTML pages in the resources,
 * loads each into the browser, gathers its references with collectReferences and resolves them
 * against that page.
 */
#include "physics_guide.h"
#include "shown_window.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

using namespace fringolab;

namespace {

// The sources of the pictures and the targets of the links on the page shown.
void collectReferences(const QTextDocument& document, QStringList& images, QStringList& links)
{
    // A block is a paragraph and a fragment a run of characters with one format, so a picture
    // turns up as a fragment with an image format. A picture that is also a link goes into both
    // lists, and a link whose text changes format midway is listed more than once. The names are
    // kept as the page writes them; the caller resolves them.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                images << format.toImageFormat().name();
            if (format.isAnchor())
                links << format.anchorHref();
        }
}

} // namespace

// There is no init here: each test builds the window or the guide it needs as a local object.
class PhysicsGuideTest : public QObject {
    Q_OBJECT

private slots:
    void opensAtThePageOfTheCurrentExperiment_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("air wedge") << 0 << "qrc:/guide/wedge.html" << "The air wedge";
        QTest::newRow("Newton's rings") << 1 << "qrc:/guide/rings.html" << "Newton's rings";
        QTest::newRow("soap film") << 2 << "qrc:/guide/soap.html" << "The soap film";
    }

    void opensAtThePageOfTheCurrentExperiment()
    {
        QFETCH(int, experiment);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        const auto window = showWindow();
        // The page has to be chosen before the guide is opened, as the guide picks its page by the
        // current experiment.
        widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(experiment);
        window->findChild<QAction*>("PhysicsGuide1")->trigger();

        auto* guide = window->findChild<PhysicsGuide*>("PhysicsGuide");
        // A failed QVERIFY returns from the test, so the lines below can't use a null pointer.
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->browser()->source(), QUrl(page));
        // The page's text begins with a line reading "Contents", and the heading must follow at
        // once.
        QVERIFY(guide->browser()->toPlainText().startsWith(QStringLiteral("Contents\n") + heading));
        // Nothing in the main window changed.
        QCOMPARE(widgetNamed<QTabWidget>(*window, "typenb")->currentIndex(), experiment);
    }

    // Every page in every language shows all its pictures, diagrams and those
    // the program draws, and every link leads to a page of the guide.
    void everyPictureAndLinkOfEveryPageIsThere()
    {
        // The language given here doesn't limit the walk, since setSource below names each page
        // outright.
        PhysicsGuide guide(Language::English);
        QDirIterator pages(QStringLiteral(":/guide"), {QStringLiteral("*.html")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QList<QUrl> checked;
        while (pages.hasNext()) {
            const QString page = pages.next();
            // The iterator gives ":/guide/rings.html"; with "qrc" in front it becomes the URL that
            // the browser and pageOf use.
            checked << QUrl(QStringLiteral("qrc") + page);
            // Each page says its language: the folder's, or English.
            const QString folder = page.section(QLatin1Char('/'), -2, -2);
            QFile source(page);
            QVERIFY(source.open(QIODevice::ReadOnly));
            // For ":/guide/rings.html" the part before the file name is "guide", which means
            // English. A page one folder deeper must carry that folder's name as its language.
            const QString language = folder == QStringLiteral("guide") ? QStringLiteral("en") : folder;
            // The tag must be the very first bytes of the file; even a blank line before it fails
            // the test.
            QVERIFY2(source.readAll().startsWith(QStringLiteral("<html lang=\"%1\">").arg(language).toUtf8()),
                     qPrintable(page));
            // The page must be loaded before its references are collected, and source() then
            // serves as the base for resolving them.
            guide.browser()->setSource(QUrl(QStringLiteral("qrc") + page));
            QStringList images;
            QStringList links;
            collectReferences(*guide.browser()->document(), images, links);
            for (const QString& image : images) {
                const QUrl url = guide.browser()->source().resolved(QUrl(image));
                // A picture can come back in two forms, as a finished QImage or as the bytes of an
                // image file, and both are accepted.
                const QVariant loaded = guide.browser()->loadResource(QTextDocument::ImageResource, url);
                QVERIFY2(!qvariant_cast<QImage>(loaded).isNull() || !loaded.toByteArray().isEmpty(),
                         qPrintable(page + ": " + image));
                // Bytes alone don't prove a picture, so they are decoded here too; a damaged file
                // or a format without a reader fails below.
                QImage decoded = qvariant_cast<QImage>(loaded);
                if (decoded.isNull())
                    decoded.loadFromData(loaded.toByteArray());
                QVERIFY2(!decoded.isNull(), qPrintable(page + ": cannot draw " + image));
            }
            for (const QString& link : links) {
                const QUrl url = guide.browser()->source().resolved(QUrl(link));
                // path() drops the scheme and anything after "#", so "qrc:/guide/rings.html#top"
                // is looked up as ":/guide/rings.html".
                QVERIFY2(QFile::exists(':' + url.path()), qPrintable(page + ": " + link));
            }
        }
        // The contents and the experiments' pages in every language among them.
        for (const LanguageInfo& language : languages()) {
            const PhysicsGuide guideInLanguage(language.language);
            // Had the walk found no pages, the loop above would have passed without checking
            // anything; this loop catches that. It starts at -1 for the contents page, then takes
            // the experiments 0 to 2.
            for (int experiment = -1; experiment < 3; ++experiment)
                QVERIFY2(checked.contains(guideInLanguage.pageOf(experiment)),
                         qPrintable(guideInLanguage.pageOf(experiment).toString()));
        }
    }

    void readsNothingFromOutside()
    {
        PhysicsGuide guide(Language::English);
        // One address is on the web and one on the local disk. An invalid QVariant for both shows
        // that the browser refuses them rather than loading them.
        for (const char* address : {"http://example.org/picture.png", "file:///etc/hostname"})
            QVERIFY(!guide.browser()->loadResource(QTextDocument::ImageResource, QUrl(address)).isValid());
    }
};

QTEST_MAIN(PhysicsGuideTest)
#include "physics_guide_test.moc"
