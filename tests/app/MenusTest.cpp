/*
 * Checks that the menu bar has its five titles in order and that keyboard users can reach each
 * visible entry by a letter of its own. A letter is extracted from the action's text and collected
 * per menu, so the same letter may occur in two different menus.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// The letter after the first single '&' of a menu text, or nothing.
QChar Mnemonic(const QString& text)
{
    // Stopping one short of the end means a trailing '&' counts as no mnemonic.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // "&&" stands for a literal ampersand, so both characters are skipped: "A && &B" yields
        // 'b'.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every entry of one menu, or of the menu bar, has a letter of its own.
void ExpectUniqueMnemonics(const QList<QAction*>& actions, const QString& where)
{
    // Holds the lower-case letter and the text that took it, so a clash can name both entries.
    QMap<QChar, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = Mnemonic(action->text());
        EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": \""
                                      << action->text().toStdString() << "\" has no mnemonic";
        if (letter.isNull())
            continue;
        EXPECT_FALSE(taken.contains(letter))
            << where.toStdString() << ": \"" << action->text().toStdString() << "\" and \""
            << taken.value(letter).toStdString() << "\" share the letter "
            << QString(letter).toStdString();
        taken.insert(letter, action->text());
    }
}

} // namespace

TEST(Menus, FileEditViewToolsAndHelpInThatOrderEachWithMnemonicsOfItsOwn)
{
    auto form = StartMainWindow();
    QStringList titles;
    const QList<QAction*> bar = form->menuBar()->actions();
    for (const QAction* action : bar)
        titles.append(action->text());
    EXPECT_EQ(titles, QStringList({ "&File", "&Edit", "&View", "&Tools", "&Help" }));
    ExpectUniqueMnemonics(bar, QStringLiteral("menu bar"));
    for (const QAction* action : bar) {
        // Stops the test here, as the next line needs the menu.
        ASSERT_TRUE(action->menu());
        ExpectUniqueMnemonics(action->menu()->actions(), action->text());
    }
}
