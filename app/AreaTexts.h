#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The texts the Graphic View's areas show, built from LiftTask in one place, so what is drawn
// and what assistive tools read are the same words.

// The load panel's lines; the coupling line is empty under the 1981 guideline.
QString LoadPanelLoadLine();
QString LoadPanelFrequencyLine();
QString LoadPanelDurationLine();
QString LoadPanelCouplingLine();

// The summary: its title, one row per multiplier of the guideline in force (the boxed value
// and the formula beside it) and the load constant.
struct SummaryRow {
    QString boxed;
    QString formula;
};
QString SummaryTitle();
const std::vector<SummaryRow>& SummaryRows();
QString SummaryLoadConstant();

// The lifting index as the chart shows it, or the marker of an index that does not exist.
QString LiftingIndexNumber(double load, double limit);

// What assistive tools read for each area: the state in words, numbers as displayed.
QString CurveDescription(int32_t kind, float value);
QString LoadPanelDescription();
QString SummaryDescription();
QString LimitChartDescription();
