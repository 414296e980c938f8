#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QUrl>

class QTextBrowser;

// The Quick Guide: how to use each view, what the inputs mean and how to measure them, how to
// read the results, and where the equations stop applying. A window of its own beside the main
// window, not modal.
class TQuickGuide : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TQuickGuide)

public:
    explicit TQuickGuide(QWidget* parent);

    QTextBrowser* Text = nullptr;

protected:
    void changeEvent(QEvent* event) override;
};

// The guide in the language in force (qrc:/quickguide_de.html), or in English where that
// language has none yet: a whole document per language, so its prose and markup are translated
// together.
QUrl QuickGuideSource();

// Shows the main window's one Quick Guide, creating it on first use, and brings it to the front.
TQuickGuide* ShowQuickGuide(QWidget& mainWindow);
