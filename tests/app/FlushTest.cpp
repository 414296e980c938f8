#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/PaintBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// What the window shows, as the window system has it.
QImage Flushed(QWidget* window)
{
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The part of the flushed window over the box.
QImage Shown(const QImage& flushed, const QWidget* window, const PaintBox* box)
{
    return flushed.copy(QRect(box->mapTo(window, QPoint(0, 0)), box->size()));
}

// A repaint's images reach the window exactly, each at its box's place, and only where the
// box is not covered: a widget over part of an area keeps its own pixels there.
TEST(Flush, ARepaintShowsEachAreasImageWhereNothingCoversIt)
{
    auto form = StartMainWindow();
    QWidget* window = form->window();
    const std::vector<PaintBox*> boxes { form->pbSumm, form->HorizontalView->ViewTab,
        form->DistanceView->ViewTab, form->pbHist, form->VerticalView->ViewTab, form->pbFreq,
        form->AsymmetryView->ViewTab };

    // A plain label over the summary's top-left corner, in the summary's own panel.
    auto* cover = new QLabel(form->pSumm);
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    cover->setPalette(palette);
    cover->setGeometry(QRect(form->pbSumm->mapTo(form->pSumm, QPoint(0, 0)), QSize(40, 30)));
    cover->show();
    cover->raise();

    for (const float h : { 30.0f, 45.0f }) {
        SCOPED_TRACE(h);
        form->LiftTask.H = h;
        form->HorizontalView->SetValue(h);
        form->FormPaint();
        const QImage flushed = Flushed(window);
        for (const PaintBox* box : boxes) {
            SCOPED_TRACE(box->objectName().toStdString());
            QImage expected = box->image().convertToFormat(QImage::Format_RGB32);
            QImage shown = Shown(flushed, window, box);
            if (box == form->pbSumm) {
                // Under the label: the label's colour, and the image everywhere else.
                EXPECT_EQ(shown.pixel(5, 5), QColor(1, 2, 3).rgb());
                EXPECT_EQ(shown.pixel(39, 29), QColor(1, 2, 3).rgb());
                for (QImage* image : { &expected, &shown })
                    for (int y = 0; y < 30; ++y)
                        for (int x = 0; x < 40; ++x)
                            image->setPixel(x, y, 0);
            }
            EXPECT_EQ(shown, expected);
        }
    }
}

} // namespace
