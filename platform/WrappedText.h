#pragma once

class QPlainTextEdit;

// A text box that wraps its text to its width and never scrolls sideways. Qt may give a wrapped
// text a horizontal range of a pixel (a space hanging past the edge); the bar that then comes
// up shortens the box, which brings up the vertical bar, which narrows the text and wraps it
// anew, and the two bars could come and go for ever. A word wider than the box breaks where it
// must instead.
void WrapToTheBox(QPlainTextEdit* edit);
