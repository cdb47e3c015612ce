#pragma once

#include <QPlainTextEdit>

namespace fringolab {

// A multi-line text box that wraps at its width and says when the user
// enters it.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

    // The lines as the box shows them, wrapped lines included, with one '\n'
    // between two lines.
    QString shownLines() const;

signals:
    // The user gave the box the focus with the pointer or the Tab key; coming
    // back to the window, or leaving a menu, does not count.
    void enteredByUser();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace fringolab
