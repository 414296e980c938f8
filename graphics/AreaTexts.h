#pragma once

#include "model/LiftTask.h"

#include <QString>

#include <vector>

enum class LiftFactor;

// The texts the Graphic View's areas show, built from a computed lift record in one place, so
// what is drawn and what assistive tools read are the same words.

// The load panel's lines; the coupling line is empty under the 1981 guideline.
QString LoadPanelLoadLine(const TLiftTask& task);
QString LoadPanelFrequencyLine(const TLiftTask& task);
QString LoadPanelDurationLine(const TLiftTask& task);
QString LoadPanelCouplingLine(const TLiftTask& task);

// The summary: its title, one row per multiplier of the guideline in force (the boxed value
// and the formula beside it) and the load constant.
struct SummaryRow {
    QString boxed;
    QString formula;
};
QString SummaryTitle(const TLiftTask& task);
const std::vector<SummaryRow>& SummaryRows(const TLiftTask& task);
QString SummaryLoadConstant(const TLiftTask& task);

// The lifting index as the chart shows it, or the marker of an index that does not exist.
QString LiftingIndexNumber(double load, double limit);

// What assistive tools read for each area: the state in words, numbers as displayed.
QString CurveDescription(const TLiftTask& task, LiftFactor kind, float value);
QString LoadPanelDescription(const TLiftTask& task);
QString SummaryDescription(const TLiftTask& task);
QString LimitChartDescription(const TLiftTask& task);
