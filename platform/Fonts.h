#pragma once

// Maps the font names the forms ask for onto fonts a Debian desktop has: "Arial" to the
// metric-compatible Liberation Sans, "MS Sans Serif" to a plain sans of similar width.
void InstallFontSubstitutions();
