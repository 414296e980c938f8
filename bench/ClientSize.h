#pragma once

#include "app/Sdimain.h"

#include <QSize>
#include <QTest>

// Sizes the main window so that its client area, between the menu bar and the status bar, is
// `size`; true when it is.
inline bool ResizeClientArea(TForm1& form, QSize size)
{
    for (int attempt = 0; attempt < 3 && form.clientArea()->size() != size; ++attempt) {
        form.resize(form.size() + size - form.clientArea()->size());
        (void)QTest::qWaitFor([&] { return form.clientArea()->size() == size; }, 2000);
    }
    return form.clientArea()->size() == size;
}
