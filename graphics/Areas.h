#pragma once

#include "model/LiftTask.h"

class Canvas;

// The drawings of the Graphic View's areas, for a computed lift record, on any canvas: the
// screen, the printed sheet, the report and the tests share them. The printed sheet draws the
// load panel and the summary with one eighth of their height as top offset, and the limit
// chart in greys.
void DrawLoadPanel(Canvas& canvas, int x, int y, int width, int height, const TLiftTask& task,
    bool printMode = false);
void DrawSummary(Canvas& canvas, int x, int y, int width, int height, const TLiftTask& task,
    bool printMode = false);
void DrawLimitChart(Canvas& canvas, int x, int y, int width, int height, const TLiftTask& task,
    bool printMode = false);

// The factor sheet on a landscape page of PW x PH device units: the four curves at the values
// h, v, d and a, the load panel, the summary and the limit chart, in print mode.
void DrawFactorSheet(
    Canvas& canvas, int PW, int PH, const TLiftTask& task, float h, float v, float d, float a);
