#include "memo_edit.h"

#include <QFocusEvent>
#include <QResizeEvent>

namespace fringolab {

namespace {

// The gap between the box's inner edge and its text, on every side.
constexpr int textMargin = 4;

} // namespace

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    document()->setDocumentMargin(textMargin);

    // The family and size come from the window. Glyphs keep their own
    // advances, with no kerning and no hinting to round them, so that a line
    // is as wide as the model's line breaking measures it.
    QFont exactAdvances;
    exactAdvances.setKerning(false);
    exactAdvances.setHintingPreference(QFont::PreferNoHinting);
    setFont(exactAdvances);

    // The strip that an exact text width may leave beside the scroll bar
    // looks like the rest of the box.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void MemoEdit::setWrapWidth(int pixels)
{
    wrapWidth_ = pixels;
    layOutAgain();
}

QString MemoEdit::typedText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void MemoEdit::resizeEvent(QResizeEvent* event)
{
    // The viewport takes its width before the base class lays the text out
    // at that width.
    fitTextWidth();
    QPlainTextEdit::resizeEvent(event);
}

void MemoEdit::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        layOutAgain();
}

void MemoEdit::layOutAgain()
{
    QResizeEvent sameSize(size(), size());
    resizeEvent(&sameSize);
}

void MemoEdit::fitTextWidth()
{
    if (wrapWidth_ <= 0) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    // The box wraps its text at the viewport's width less the margins; the
    // room that the style leaves beyond that goes to the viewport's right.
    const int room = viewport()->width() + viewportMargins().right();
    setViewportMargins(0, 0, room - (wrapWidth_ + 2 * textMargin), 0);
}

} // namespace fringolab
