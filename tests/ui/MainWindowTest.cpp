/*
 * Checks the state right after start-up: the window title, tab index 1 selected with the
 * horizontal view visible and captioned, and LiftTask holding its default model, H and Limit.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Panel.h"

#include <QTabBar>

#include <gtest/gtest.h>

TEST(MainWindow, StartsOnTheGraphicViewWithTheDefaultTask)
{
    auto form = StartMainWindow();
    EXPECT_EQ(form->windowTitle(), "ARVEN");
    EXPECT_EQ(form->TC->currentIndex(), 1);
    EXPECT_TRUE(LiftTask.Model1991);
    EXPECT_EQ(LiftTask.H, 25);
    EXPECT_FLOAT_EQ(LiftTask.Limit, 20.24f);
    EXPECT_TRUE(form->HorizontalView->isVisible());
    EXPECT_EQ(form->HorizontalView->TitleStrip->caption(), "Horizontal Factor");
}
