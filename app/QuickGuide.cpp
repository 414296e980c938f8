/*
 * Shows the built-in guide in one reusable dialog. ShowQuickGuide finds or creates it,
 * QuickGuideSource picks the page for the current language, and a language change while it is open
 * swaps the page.
 */
#include "QuickGuide.h"

#include "cli/Language.h"
#include "platform/ScreenFit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFile>
#include <QDialogButtonBox>
#include <QTextBrowser>

TQuickGuide::TQuickGuide(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QuickGuide"));
    setWindowTitle(tr("ARVEN Quick Guide"));
    setSizeGripEnabled(true);

    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("QuickGuideText"));
    Text->setOpenExternalLinks(false);
    Text->setAccessibleName(tr("Quick Guide"));
    Text->setSource(QuickGuideSource());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role. Rejecting hides the dialog without deleting it, so the
    // next call finds it again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(buttons);
    resize(680, 620);
}

QUrl QuickGuideSource()
{
    const QString translated = QStringLiteral("/quickguide_%1.html").arg(CurrentProgramLanguage());
    // The same resource is written ":/quickguide_de.html" for QFile and "qrc:/quickguide_de.html"
    // for a URL.
    if (QFile::exists(QLatin1Char(':') + translated))
        return QUrl(QStringLiteral("qrc") + QLatin1Char(':') + translated);
    return QUrl(QStringLiteral("qrc:/quickguide.html"));
}

void TQuickGuide::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setWindowTitle(tr("ARVEN Quick Guide"));
    Text->setAccessibleName(tr("Quick Guide"));
    // Setting the source again would lose the reader's place, so it is done only when the page
    // really differs.
    if (Text->source() != QuickGuideSource())
        Text->setSource(QuickGuideSource());
}

TQuickGuide* ShowQuickGuide(QWidget& mainWindow)
{
    // The class has no meta-object of its own, so findChild matches any dialog by type: the
    // name tells the guide from the other windows of the main window.
    auto* guide = mainWindow.findChild<TQuickGuide*>(
        QStringLiteral("QuickGuide"), Qt::FindDirectChildrenOnly);
    if (!guide) {
        guide = new TQuickGuide(&mainWindow);
        // Done on creation only, so a guide opened again keeps the size and place the user gave
        // it.
        FitToScreen(*guide, guide->size(), &mainWindow);
    }
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}
