#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace fringolab {

// Answers the modal dialogs that opening or saving brings up: types `fileName`
// into the file dialog (choosing its file type number `nameFilter`, if given)
// or into a dialog that asks for text, and closes every message box, keeping
// its text and whether it shows the text as plain text. It keeps what the
// file dialog offered too.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QString fileName, int nameFilter = -1)
        : fileName_(std::move(fileName)), nameFilter_(nameFilter)
    {
        connect(&poll_, &QTimer::timeout, this, &DialogAnswerer::answer);
        poll_.start(20);
    }

    QStringList messages;
    bool allPlainText = true;
    QString offeredTitle;
    QString offeredName;
    QStringList offeredFilters;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
            offeredTitle = dialog->windowTitle();
            offeredName = nameEdit->text();
            offeredFilters = dialog->nameFilters();
            if (nameFilter_ >= 0)
                dialog->selectNameFilter(offeredFilters.value(nameFilter_));
            nameEdit->setText(fileName_);
            QTest::keyClick(nameEdit, Qt::Key_Return);
        } else if (auto* question = qobject_cast<QInputDialog*>(modal)) {
            question->setTextValue(fileName_);
            question->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            allPlainText = allPlainText && box->textFormat() == Qt::PlainText;
            box->close();
        }
    }

    QString fileName_;
    int nameFilter_;
    QTimer poll_;
};

} // namespace fringolab
