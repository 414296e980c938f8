#include "GroupFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

void UseClassicGroupFrame(QGroupBox* box)
{
    // One style for every group box, owned by the application, which outlives every window.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(qApp);
    }
    if (style)
        box->setStyle(style);
}
