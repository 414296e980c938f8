#pragma once

#include "model/CompositeJob.h"
#include "model/LiftEnds.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

struct TLiftTask;

// The inputs of one lifting task, as the assessment file keeps them (metric, list indices).
struct AssessmentTask {
    float loadKg = 0;
    float hCm = 25;
    float vCm = 75;
    float dCm = 25;
    float aDeg = 0;
    int frequency = 2; // into FrequencyLabels
    int duration = 1; // into DurationLabels
    int coupling = 0; // into CouplingNames
    // Where the load is set down, and whether it must be controlled there; optional in the file.
    TaskEnds ends;

    bool operator==(const AssessmentTask&) const = default;
};

// The record's inputs; the ends are the record's own business only at the origin, so they stay
// as the default (none) and are set by whoever holds them.
AssessmentTask TaskFromLiftTask(const TLiftTask& liftTask);
// Writes the task's inputs (the origin's) into the record; derived fields, the guideline and
// the ends are left alone.
void PutTaskInto(const AssessmentTask& task, TLiftTask& liftTask);

struct AssessmentDetails {
    QString title;
    QString analyst;
    QString date; // ISO 8601 (yyyy-MM-dd) or empty
    QString notes;

    bool operator==(const AssessmentDetails&) const = default;
};

// The Energy tab as typed: the fields are read only when an activity is picked, so their texts
// are kept, not numbers.
struct AssessmentEnergy {
    QString bodyMass = QStringLiteral("0");
    bool male = false;
    QString liftLoad = QStringLiteral("0");
    QString liftLowerHeight = QStringLiteral("0");
    QString liftUpperHeight = QStringLiteral("0");
    bool stoop = false;
    QString pushDistance = QStringLiteral("0");
    QString pushForce = QStringLiteral("0");
    QString walkSpeed = QStringLiteral("0");
    QString walkGrade = QStringLiteral("0");
    QString walkTime = QStringLiteral("0");
    int activity = -1; // into EnergyActivityNames; -1 for none

    bool operator==(const AssessmentEnergy&) const = default;
};

// Everything an assessment file holds. A later version adds its optional parts here, each read
// and written by a function of its own (see AssessmentFile.cpp).
struct Assessment {
    AssessmentDetails details;
    bool model1991 = true;
    bool metricUnits = true;
    // The 1991 equation's cut-offs applied (HM, VM, DM, AM 0 beyond its ranges); "cutoffs" in
    // the file, absent meaning false.
    bool cutOffs = false;
    AssessmentTask task;
    AssessmentEnergy energy;
    // A job of several tasks judged by the composite lifting index; optional in the file.
    std::optional<CompositeJob> job;

    bool operator==(const Assessment&) const = default;
};

// The assessment the program starts with: the default task, dated today.
Assessment NewAssessment();

inline constexpr std::array<std::string_view, 3> CouplingNames = { "good", "fair", "poor" };
inline constexpr std::array<std::string_view, 7> EnergyActivityNames
    = { "Sitting", "Standing", "Lift", "Lower", "Walking", "Carrying", "Push/Pull" };

// The guideline as the file and the command line name it: "1991" or "1981".
inline std::string_view GuidelineName(bool model1991) { return model1991 ? "1991" : "1981"; }
