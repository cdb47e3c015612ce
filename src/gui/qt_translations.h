#pragma once

#include "language/languages.h"

#include <QObject>
#include <QTranslator>

namespace fringolab {

// Qt's own texts, such as the buttons of its dialogs, in the window's
// language, from Qt's translations where the system has them.
class QtTranslations : public QObject {
public:
    explicit QtTranslations(QObject* parent = nullptr) : QObject(parent) {}

    void speak(Language language);

private:
    QTranslator* translator_ = nullptr;
};

} // namespace fringolab
