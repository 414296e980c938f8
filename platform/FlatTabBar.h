#pragma once

#include <QTabBar>

// A tab bar in flat-button style: the tabs are flat buttons on the window's face, the selected
// one drawn pressed, the one under the mouse raised. Sizes, keys and signals are QTabBar's.
class FlatTabBar : public QTabBar {
public:
    explicit FlatTabBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
