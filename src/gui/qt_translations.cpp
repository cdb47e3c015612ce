/*
 * Replaces the application's translator for Qt's texts when the language changes, removing and
 * deleting the previous one first, so that this object has at most one installed.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace fringolab {

void QtTranslations::speak(Language language)
{
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }
    // Qt's source texts are already English, so these two need no file.
    if (language == Language::English || language == Language::Pseudo)
        return;
    const std::string_view code = infoOf(language).code;
    auto* translator = new QTranslator(this);
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // translator_ stays null, and Qt's texts stay English.
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    translator_ = translator;
}

} // namespace fringolab
