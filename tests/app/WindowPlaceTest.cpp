/*
 * Checks that a window's place is remembered in the settings for the next window, and that a place
 * off the screen gives way to the fitted one.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "app/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Clears the window group at the end of the test, also after a failed ASSERT, so no place is left
// over.
struct ForgetPlace {
    ~ForgetPlace() { QSettings().remove(QStringLiteral("window")); }
};

} // namespace

TEST(WindowPlace, TheWindowOpensWhereItWasLeftAndFittedWhenThatIsOffTheScreen)
{
    const ForgetPlace forget;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect left;
    {
        auto form = StartMainWindow();
        form->setGeometry(QRect(area.topLeft() + QPoint(40, 30), QSize(700, 500)));
        QCoreApplication::processEvents();
        // Read back after the events ran, since a window manager may alter the place asked for.
        left = form->geometry();
        RememberWindowPlace(*form);
    }
    {
        TForm1 again;
        const QRect fitted = again.geometry();
        RestoreWindowPlace(again);
        again.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
        EXPECT_EQ(again.geometry(), left);
        // Otherwise a restore that did nothing could pass.
        EXPECT_NE(fitted, left);
    }
    // The screen it was on is gone: the window keeps the place it was fitted to.
    QSettings().setValue(QStringLiteral("window/geometry"), QRect(area.right() + 500, 40, 700, 500));
    QSettings().setValue(QStringLiteral("window/frame"), QRect(area.right() + 496, 10, 708, 534));
    TForm1 elsewhere;
    const QRect fitted = elsewhere.geometry();
    RestoreWindowPlace(elsewhere);
    EXPECT_EQ(elsewhere.geometry(), fitted);
    EXPECT_TRUE(area.contains(elsewhere.geometry()));
}
