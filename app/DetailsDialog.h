#pragma once

#include "document/Assessment.h"

#include <QCoreApplication>
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

// "Assessment Details": the title, analyst, date and notes kept with the assessment.
class DetailsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DetailsDialog)

public:
    explicit DetailsDialog(const AssessmentDetails& details, QWidget* parent = nullptr);
    ~DetailsDialog() override;

    AssessmentDetails details() const;

    QLineEdit* eTitle = nullptr;
    QLineEdit* eAnalyst = nullptr;
    QDateEdit* eDate = nullptr;
    QPlainTextEdit* eNotes = nullptr;
};
