#pragma once

class QGroupBox;

// Gives a group box the classic frame, with its caption set into the top line at half the
// caption's height. The forms place their controls for that frame; Fusion draws the caption
// above the frame, where the first row of a group would sit on the frame's line.
void UseClassicGroupFrame(QGroupBox* box);
