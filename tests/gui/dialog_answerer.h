#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace fringolab {

// Answers the modal dialogs that opening or saving brings up: types `fileName`
// into the file dialog and closes every message box, keeping its text and
// whether it shows the text as plain text.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QString fileName) : fileName_(std::move(fileName))
    {
        connect(&poll_, &QTimer::timeout, this, &DialogAnswerer::answer);
        poll_.start(20);
    }

    QStringList messages;
    bool allPlainText = true;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
            nameEdit->setText(fileName_);
            QTest::keyClick(nameEdit, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            allPlainText = allPlainText && box->textFormat() == Qt::PlainText;
            box->close();
        }
    }

    QString fileName_;
    QTimer poll_;
};

} // namespace fringolab
