/*
 * Shows a main window and waits up to a second for its 732 x 508 client area; the caller owns the
 * window, and Form1 only refers to it.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"

#include <QCoreApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

std::unique_ptr<TForm1> StartMainWindow()
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    // A height other than 480, at which the window would come up maximised.
    form->ScreenHeight = [] { return 800; };
    form->show();
    form->activateWindow();
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor([&] { return form->clientArea()->size() == QSize(732, 508); }, 1000))
        ADD_FAILURE() << "client area did not reach 732 x 508";
    QCoreApplication::processEvents();
    return form;
}
