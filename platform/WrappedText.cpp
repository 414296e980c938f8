/*
 * Sets wrapping and scroll bar options so that a box's text keeps within its width.
 */
#include "platform/WrappedText.h"

#include <QPlainTextEdit>
#include <QTextOption>

void WrapToTheBox(QPlainTextEdit* edit)
{
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
