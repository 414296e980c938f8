#include "SimpleComboBox.h"

#include "ListBox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

SimpleComboBox::SimpleComboBox(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new ListBox(this))
{
    // The field is the one tab stop; the list takes clicks but never the focus, so keys go to
    // the field, and the arrow keys move through the list from there.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_edit);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_edit->installEventFilter(this);

    connect(m_edit, &QLineEdit::textEdited, this, &SimpleComboBox::editTextEdited);
    connect(
        m_list, &QListWidget::itemSelectionChanged, this, &SimpleComboBox::listSelectionChanged);
    placeChildren();
}

void SimpleComboBox::addItem(const QString& text) { m_list->addItem(text); }

int SimpleComboBox::count() const { return m_list->count(); }

QString SimpleComboBox::itemText(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->text() : QString();
}

int SimpleComboBox::itemIndex() const { return m_list->itemIndex(); }

void SimpleComboBox::setItemIndex(int index)
{
    m_list->setItemIndex(index);
    m_edit->setText(itemText(m_list->itemIndex()));
}

void SimpleComboBox::setItemHeight(int height) { m_list->setItemHeight(height); }

void SimpleComboBox::resizeEvent(QResizeEvent*) { placeChildren(); }

void SimpleComboBox::placeChildren()
{
    // The field is as high as a single-line edit box of the form font.
    constexpr int EditHeight = 21;
    m_edit->setGeometry(0, 0, width(), EditHeight);
    m_list->setGeometry(0, EditHeight, width(), std::max(0, height() - EditHeight));
}

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress || count() == 0)
        return QWidget::eventFilter(watched, event);
    const int page
        = std::max(1, m_list->viewport()->height() / std::max(1, m_list->itemHeight()) - 1);
    const int current = itemIndex();
    int row = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        row = current - 1;
        break;
    case Qt::Key_Down:
        row = current + 1;
        break;
    case Qt::Key_PageUp:
        row = current - page;
        break;
    case Qt::Key_PageDown:
        row = current + page;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    setItemIndex(std::clamp(row, 0, count() - 1));
    m_edit->selectAll();
    return true;
}

void SimpleComboBox::editTextEdited(const QString& text)
{
    int match = -1;
    if (!text.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            if (itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                match = i;
                break;
            }
        }
    }
    m_typing = true;
    m_list->setItemIndex(match);
    m_typing = false;
}

void SimpleComboBox::listSelectionChanged()
{
    // An item picked in the list shows its text; one found by typing keeps what is typed.
    const int index = itemIndex();
    if (!m_typing && index >= 0)
        m_edit->setText(itemText(index));
}
