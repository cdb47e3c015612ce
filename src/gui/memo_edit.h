#pragma once

#include <QPlainTextEdit>

namespace fringolab {

// A multi-line text box that says when the user enters it, and that can lay
// its text out in lines of an exact width, so that it wraps where the
// model's comment box does.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

    // Lines `pixels` wide, whatever room the style's frame and scroll bar
    // leave; 0 wraps at the box's width.
    void setWrapWidth(int pixels);

    // The text as typed, with one '\n' between two lines. Unlike
    // toPlainText(), it keeps no-break spaces, which the box does not wrap at.
    QString typedText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitTextWidth();
    void layOutAgain();

    int wrapWidth_ = 0;
};

} // namespace fringolab
