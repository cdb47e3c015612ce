/*
 * Paints one picture centred on black and turns input into a request to leave or into keys for
 * another window. enlargement() picks the factor from the window's size in screen pixels,
 * enlarged() makes the pixels, and paintEvent() places them. Leaving is just a signal: nothing
 * here closes the window.
 */
#include "presentation_view.h"

#include "control_look.h"
#include "session/view_commands.h"
#include "session/window_scale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace fringolab {

QKeySequence presentationShortcut()
{
    return QKeySequence(toQString(viewCommandText(ViewCommand::PresentPicture).shortcut), QKeySequence::PortableText);
}

PresentationView::PresentationView(QWidget* keyTarget) : QWidget(nullptr, Qt::Window), keyTarget_(keyTarget)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(keyTarget->windowTitle());
}

void PresentationView::setImage(const QImage& image)
{
    image_ = image;
    update();
}

double PresentationView::enlargement() const
{
    if (image_.isNull())
        return 1;
    // size() is in logical pixels: 1280 × 720 at a ratio of 1.5 is 1920 × 1080 on the screen.
    const QSize screenPixels = size() * devicePixelRatio();
    return presentationScale({image_.width(), image_.height()}, {screenPixels.width(), screenPixels.height()});
}

void PresentationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (image_.isNull())
        return;
    // Enlarged here, in screen pixels, and drawn one to one: no scaling by
    // the painter, whatever the screen's factor.
    QImage shown = enlarged(image_, enlargement());
    const qreal ratio = devicePixelRatio();
    // With the ratio set, the painter takes each image pixel for one screen pixel instead of
    // enlarging it again.
    shown.setDevicePixelRatio(ratio);
    const QSize screenPixels = size() * ratio;
    // The offset is found in screen pixels and divided by the ratio for the painter: 1800 pixels
    // within 1920 leave 60 on the left, which is 40 logical pixels at 1.5.
    const QPoint offset((screenPixels.width() - shown.width()) / 2, (screenPixels.height() - shown.height()) / 2);
    painter.drawImage(QPointF(offset) / ratio, shown);
}

void PresentationView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || QKeySequence(event->keyCombination()) == presentationShortcut()) {
        emit leaveRequested();
        return;
    }
    // A window remembers its focus widget even while another window is active; if it has none, the
    // key is dropped.
    if (QWidget* focus = keyTarget_->focusWidget())
        QApplication::sendEvent(focus, event);
}

void PresentationView::mouseReleaseEvent(QMouseEvent*)
{
    emit leaveRequested();
}

QImage replicated(const QImage& image, int factor)
{
    // RGB32 stores each pixel as one QRgb, which the casts below rely on.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage result(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        // At factor 3, rows 0 to 2 read source row 0 and rows 3 to 5 read row 1; columns do the
        // same.
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            out[x] = in[x / factor];
    }
    return result;
}

QImage enlarged(const QImage& image, double scale)
{
    // A scale of 3.0 survives the cut to 3 and is replicated; 2.5 becomes 2, differs, and goes to
    // the scaler.
    const int whole = static_cast<int>(scale);
    if (whole == scale)
        return replicated(image, whole);
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(qRound(image.width() * scale), qRound(image.height() * scale), Qt::IgnoreAspectRatio,
                Qt::FastTransformation);
}

} // namespace fringolab
