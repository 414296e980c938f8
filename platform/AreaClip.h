#pragma once

#include "Canvas.h"

#include <algorithm>
#include <optional>

// Keeps a drawing inside its area: texts and boxes sized by the values shown (a huge load, a
// narrow window) are cut at the area's edge instead of spilling onto a neighbour on the
// printed sheet. Any clip already in force still applies; it is put back at the end.
class AreaClip {
public:
    AreaClip(Canvas& canvas, int x, int y, int width, int height)
        : m_canvas(canvas)
        , m_saved(canvas.clipRect())
    {
        QRect area(x, y, std::max(0, width), std::max(0, height));
        if (m_saved)
            area = area.intersected(*m_saved);
        canvas.setClipRect(area);
    }
    ~AreaClip() { m_canvas.setClipRect(m_saved); }
    AreaClip(const AreaClip&) = delete;
    AreaClip& operator=(const AreaClip&) = delete;

private:
    Canvas& m_canvas;
    std::optional<QRect> m_saved;
};
