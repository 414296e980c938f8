#pragma once

#include "CompositeJobWindow.h" // MainWindowLink
#include "model/LiftEnds.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>

class AssessmentDocument;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;

// Tools > Origin and Destination: a window of its own, beside the main window, that edits the
// document's destination and control switch, computes both ends side by side, names the end
// that governs, and chooses which end the main window's views show.
class OriginDestinationWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(OriginDestinationWindow)

public:
    OriginDestinationWindow(AssessmentDocument& document, MainWindowLink main, QWidget* parent);

    // The document's figures as they stand (after every computation and replacement).
    void refresh();
    void ShowBesideMainWindow();

    // The ends' H, V and A, by end (origin, destination) and input (H, V, A).
    std::array<std::array<QLineEdit*, 3>, 2> eInputs {};
    QCheckBox* cbDestination = nullptr;
    QCheckBox* cbControl = nullptr;
    QRadioButton* rbShowOrigin = nullptr;
    QRadioButton* rbShowDestination = nullptr;
    QPushButton* bSetD = nullptr;
    // The results by end: HM, VM, DM, AM, FM, CM, the limit, the LI, the end's part.
    std::array<std::array<QLabel*, 9>, 2> lResults {};
    QLabel* lVerdict = nullptr;
    QTextBrowser* tbCheck = nullptr;

    void DestinationClick(bool given);
    void ControlClick(bool on);
    void ShowInViews(LiftEnd end);
    void SetDFromEnds();
    // Reads one field into the document; false (the field marked) when it is not a number.
    bool InputEdited(LiftEnd end, int input);

    // The fixed texts in the language in force, and the figures' texts made anew.
    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    // The views show the record afresh after a change of the end they hold or of its inputs.
    void changed(bool recordChanged);

    QLabel* m_originHeading = nullptr;
    QLabel* m_limitName = nullptr;
    QLabel* m_indexName = nullptr;
    QLabel* m_showIn = nullptr;
    AssessmentDocument& m_document;
    MainWindowLink m_main;
    bool m_placed = false;
    bool m_refreshing = false;
};

// "Origin LI 1.44 · Destination LI 1.54 (governs)", with which end the views show; empty for
// a task without a destination.
QString EndsStatusText(const ComputedEnds& ends, LiftEnd viewsShow);
