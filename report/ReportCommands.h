#pragma once

class QMimeData;
class TForm1;

// File > Export Report... and Print Report... after the factor sheet's commands, and
// Edit > Copy Results (Ctrl+Shift+C).
void InstallReportCommands(TForm1& form);

// The report of what the window holds, as plain text and HTML for the clipboard; from the
// Dialog View the typed values are taken first, as printing does. Null when they could not be
// read (the field's message has been shown).
QMimeData* ResultsMimeData(TForm1& form);
