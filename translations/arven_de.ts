<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AreaTexts</name>
    <message>
        <source>LOAD = %1 kg</source>
        <translation>LAST = %1 kg</translation>
    </message>
    <message>
        <source>lifts/minute = %1</source>
        <translation>Hebungen/min = %1</translation>
    </message>
    <message>
        <source>hours of work %1</source>
        <translation>Arbeitszeit %1 h</translation>
    </message>
    <message>
        <source>GOOD Coupling</source>
        <translation>Kopplung GUT</translation>
    </message>
    <message>
        <source>FAIR Coupling</source>
        <translation>Kopplung MÄSSIG</translation>
    </message>
    <message>
        <source>POOR Coupling</source>
        <translation>Kopplung SCHLECHT</translation>
    </message>
    <message>
        <source>Model - 1991</source>
        <translation>Modell - 1991</translation>
    </message>
    <message>
        <source>Model - 1981</source>
        <translation>Modell - 1981</translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation>TABELLE</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 23 kg)</source>
        <translation>(LASTKONSTANTE = 23 kg)</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 40 kg)</source>
        <translation>(LASTKONSTANTE = 40 kg)</translation>
    </message>
    <message>
        <source>load %1 kg</source>
        <translation>Last %1 kg</translation>
    </message>
    <message>
        <source>RWL %1 kg, %2, LI %3, %4</source>
        <translation>RWL %1 kg, %2, LI %3, %4</translation>
    </message>
    <message>
        <source>within the limit</source>
        <translation>innerhalb der Grenze</translation>
    </message>
    <message>
        <source>over the limit</source>
        <translation>über der Grenze</translation>
    </message>
    <message>
        <source>over the maximum permissible limit</source>
        <translation>über der maximal zulässigen Grenze</translation>
    </message>
    <message>
        <source>over the action limit</source>
        <translation>über der Aktionsgrenze</translation>
    </message>
    <message>
        <source>within the action limit</source>
        <translation>innerhalb der Aktionsgrenze</translation>
    </message>
    <message>
        <source>AL %1 kg, MPL %2 kg, %3, %4</source>
        <translation>AL %1 kg, MPL %2 kg, %3, %4</translation>
    </message>
</context>
<context>
    <name>ArvenCommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Computes the files given, without a window, and prints one JSON line per assessment file (- reads one from standard input) and CSV for a .csv table of tasks.</source>
        <translation>Berechnet die angegebenen Dateien ohne Fenster und gibt je Beurteilungsdatei eine JSON-Zeile aus (- liest eine von der Standardeingabe), für eine .csv-Tabelle von Aufgaben CSV.</translation>
    </message>
    <message>
        <source>Writes the report of an assessment file as a PDF document, without a window: --report FILE.arven OUT.pdf.</source>
        <translation>Schreibt den Bericht einer Beurteilungsdatei als PDF-Dokument, ohne Fenster: --report DATEI.arven AUSGABE.pdf.</translation>
    </message>
    <message>
        <source>Speaks the language given (en, es, pt_BR, de, fr, it) in place of the environment&apos;s.</source>
        <translation>Verwendet die angegebene Sprache (en, es, pt_BR, de, fr, it) statt der Sprache der Umgebung.</translation>
    </message>
    <message>
        <source>Assesses a manual lifting task by the 1981 lifting guideline (AL, MPL) or the 1991 revised lifting equation (RWL, LI).</source>
        <translation>Beurteilt eine manuelle Hebeaufgabe nach der NIOSH-Richtlinie von 1981 (AL, MPL) oder der überarbeiteten NIOSH-Hebegleichung von 1991 (RWL, LI).</translation>
    </message>
    <message>
        <source>An assessment (.arven) to open; with --compute, the assessments and .csv tables to compute; with --report, the assessment and the PDF to write.</source>
        <translation>Eine zu öffnende Beurteilung (.arven); mit --compute die zu berechnenden Beurteilungen und .csv-Tabellen; mit --report die Beurteilung und das zu schreibende PDF.</translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is not one the program speaks (en, es, pt_BR, de, fr, it)</source>
        <translation>die Sprache „%1“ wird vom Programm nicht unterstützt (en, es, pt_BR, de, fr, it)</translation>
    </message>
    <message>
        <source>--report and --compute cannot be combined</source>
        <translation>--report und --compute können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>--report needs an assessment file and the PDF file to write</source>
        <translation>--report braucht eine Beurteilungsdatei und die zu schreibende PDF-Datei</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
„%1 --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>--compute needs at least one file (- for standard input)</source>
        <translation>--compute braucht mindestens eine Datei (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>es kann nur eine Datei auf einmal geöffnet werden</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[Datei...]</translation>
    </message>
</context>
<context>
    <name>AssessmentFile</name>
    <message>
        <source>is &quot;%1&quot;, not a date such as &quot;2026-12-22&quot;</source>
        <translation>ist „%1“, kein Datum wie „2026-12-22“</translation>
    </message>
    <message>
        <source>is larger than 1 MiB (%1 bytes) and was not read</source>
        <translation>ist größer als 1 MiB (%1 Bytes) und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (no JSON object)</source>
        <translation>ist keine ARVEN-Beurteilung (kein JSON-Objekt)</translation>
    </message>
    <message>
        <source>must be &quot;arven-assessment&quot;</source>
        <translation>muss „arven-assessment“ sein</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (%1)</source>
        <translation>ist keine ARVEN-Beurteilung (%1)</translation>
    </message>
    <message>
        <source>is %1, not a version of this format</source>
        <translation>ist %1, keine Version dieses Formats</translation>
    </message>
    <message>
        <source>is %1, newer than this program reads (%2)</source>
        <translation>ist %1, neuer als dieses Programm lesen kann (%2)</translation>
    </message>
    <message>
        <source>is larger than 1 MiB and was not read</source>
        <translation>ist größer als 1 MiB und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>AssessmentFileCommands</name>
    <message>
        <source>Open Assessment</source>
        <translation>Beurteilung öffnen</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven);;All files (*)</source>
        <translation>ARVEN-Beurteilungen (*.arven);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Assessment As</source>
        <translation>Beurteilung speichern unter</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven)</source>
        <translation>ARVEN-Beurteilungen (*.arven)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Assessment &amp;Details...</source>
        <translation>&amp;Angaben zur Beurteilung...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>The assessment &quot;%1&quot; has unsaved changes.</source>
        <translation>Die Beurteilung „%1“ hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>The assessment was not opened. %1</source>
        <translation>Die Beurteilung wurde nicht geöffnet. %1</translation>
    </message>
    <message>
        <source>The assessment was not saved. %1</source>
        <translation>Die Beurteilung wurde nicht gespeichert. %1</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>The untitled assessment has unsaved changes.</source>
        <translation>Die unbenannte Beurteilung hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed by another program since it was opened or saved here.</source>
        <translation>Die Datei „%1“ wurde von einem anderen Programm geändert, seit sie hier geöffnet oder gespeichert wurde.</translation>
    </message>
    <message>
        <source>Overwrite that change with the assessment in this window, or save it as another file?</source>
        <translation>Diese Änderung mit der Beurteilung in diesem Fenster überschreiben oder die Beurteilung als andere Datei speichern?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
</context>
<context>
    <name>AssessmentHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>AssessmentJob</name>
    <message>
        <source>is %1, not a number of lifts per minute (0 or more)</source>
        <translation>ist %1, keine Anzahl Hebungen pro Minute (0 oder mehr)</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>ARVEN did not end normally while it was open.</source>
        <translation>ARVEN wurde nicht ordnungsgemäß beendet, während diese Beurteilung geöffnet war.</translation>
    </message>
    <message>
        <source>ARVEN did not end normally while it was open; it was based on &quot;%1&quot;.</source>
        <translation>ARVEN wurde nicht ordnungsgemäß beendet, während diese Beurteilung geöffnet war; sie beruhte auf „%1“.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Restore the unsaved assessment of %1?</source>
        <translation>Die ungespeicherte Beurteilung vom %1 wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>CompositeEndsEditor</name>
    <message>
        <source>No task chosen.</source>
        <translation>Keine Aufgabe gewählt.</translation>
    </message>
    <message>
        <source>No destination: the origin governs.</source>
        <translation>Kein Ziel: Der Ursprung ist maßgebend.</translation>
    </message>
    <message>
        <source>%1 governs: the end with the lower STRWL.</source>
        <translation>%1 ist maßgebend: der Punkt mit der kleineren STRWL.</translation>
    </message>
    <message>
        <source>Origin governs: without significant control the destination is for information.</source>
        <translation>Der Ursprung ist maßgebend: Ohne erhebliche Kontrolle dient das Ziel zur Information.</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Keine Zahl: Der Wert wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Destination of the chosen task</source>
        <translation>Ziel der gewählten Aufgabe</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, coupling and D are shared.</source>
        <translation>Wo die Last abgesetzt wird: eigene Werte für H, V und A; Last, Frequenz, Kopplung und D gelten für beide Punkte.</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Erhebliche Kontrolle am Ziel</translation>
    </message>
</context>
<context>
    <name>CompositeJob</name>
    <message>
        <source>not sustainable</source>
        <translation>nicht durchhaltbar</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Last (kg)</translation>
    </message>
    <message>
        <source>H (cm)</source>
        <translation>H (cm)</translation>
    </message>
    <message>
        <source>V (cm)</source>
        <translation>V (cm)</translation>
    </message>
    <message>
        <source>D (cm)</source>
        <translation>D (cm)</translation>
    </message>
    <message>
        <source>A (deg)</source>
        <translation>A (deg)</translation>
    </message>
    <message>
        <source>Frequency (/min)</source>
        <translation>Frequenz (/min)</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Kopplung</translation>
    </message>
    <message>
        <source>FIRWL (kg)</source>
        <translation>FIRWL (kg)</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>STRWL (kg)</source>
        <translation>STRWL (kg)</translation>
    </message>
    <message>
        <source>FILI</source>
        <translation>FILI</translation>
    </message>
    <message>
        <source>STLI</source>
        <translation>STLI</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Maßgebend</translation>
    </message>
    <message>
        <source>Frequency sum (/min)</source>
        <translation>Frequenzsumme (/min)</translation>
    </message>
    <message>
        <source>FM of sum</source>
        <translation>FM der Summe</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Zuwachs</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Duration (hours)</source>
        <translation>Dauer (Stunden)</translation>
    </message>
    <message>
        <source>CLI</source>
        <translation>CLI</translation>
    </message>
</context>
<context>
    <name>CompositeJobWindow</name>
    <message>
        <source>Each task is a lift of its own: FIRWL is its limit at any frequency (FM = 1), STRWL its limit at its own frequency, FILI and STLI the load over each. The tasks are ranked by STLI, highest first (equal ones keep their order). The CLI starts from the STLI of rank 1; each further task adds its FILI times the growth of 1/FM as its frequency joins the sum of those before it. The FM of a summed frequency uses the V &gt;= 75 cm column only while every task so far lifts at or above 75 cm, and the V &lt; 75 cm column as soon as one lifts lower: that column never allows more, the protective choice. Frequencies between the table&apos;s rows are interpolated; above 15 lifts/min FM is 0 and the job is not sustainable. Values are metric; the job has one duration.</source>
        <translation>Jede Aufgabe ist ein eigener Hebevorgang: FIRWL ist ihre Grenze bei jeder Frequenz (FM = 1), STRWL die bei ihrer eigenen Frequenz, FILI und STLI die Last durch diese Grenzen. Rangfolge nach STLI, höchster zuerst (gleiche behalten ihre Folge). Der CLI beginnt mit dem STLI von Rang 1; jede weitere Aufgabe addiert ihren FILI mal den Zuwachs von 1/FM, wenn ihre Frequenz zur Summe der vorigen kommt. Der FM einer Frequenzsumme nimmt die Spalte V &gt;= 75 cm nur, solange jede bisherige Aufgabe auf oder über 75 cm hebt, sonst die Spalte V &lt; 75 cm: Sie erlaubt nie mehr, die schützende Wahl. Zwischen den Tabellenzeilen wird interpoliert; über 15 Hebungen/min ist FM 0 und die Tätigkeit nicht durchhaltbar. Werte metrisch; eine Dauer je Tätigkeit.</translation>
    </message>
    <message>
        <source>Composite Job - ARVEN</source>
        <translation>Zusammengesetzte Tätigkeit - ARVEN</translation>
    </message>
    <message>
        <source>&amp;Duration of the job (hours):</source>
        <translation>&amp;Dauer der Tätigkeit (Stunden):</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Add Current Task</source>
        <translation>Aktuelle &amp;Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plizieren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Edit in Main Window</source>
        <translation>Im &amp;Hauptfenster bearbeiten</translation>
    </message>
    <message>
        <source>Update &amp;From Main Window</source>
        <translation>Aus Hauptfenster a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Findings of the tasks</source>
        <translation>Befunde der Aufgaben</translation>
    </message>
    <message>
        <source>Steps of the composite lifting index</source>
        <translation>Schritte des zusammengesetzten Hebeindex</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>keine Befunde.</translation>
    </message>
    <message>
        <source>Findings of each task, as a single task gets them:</source>
        <translation>Befunde jeder Aufgabe, wie eine einzelne Aufgabe sie erhält:</translation>
    </message>
    <message>
        <source>CLI = %1</source>
        <translation>CLI = %1</translation>
    </message>
    <message>
        <source>The main window&apos;s task was added as task %1.</source>
        <translation>Die Aufgabe des Hauptfensters wurde als Aufgabe %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>Task %1 is in the main window: change it there (drag its cursors), then Update From Main Window.</source>
        <translation>Aufgabe %1 ist im Hauptfenster: Ändern Sie sie dort (Cursor ziehen), dann „Aus Hauptfenster aktualisieren“.</translation>
    </message>
    <message>
        <source>The main window shows its frequency as &quot;%1&quot; lifts/min.</source>
        <translation>Das Hauptfenster zeigt ihre Frequenz als „%1“ Hebungen/min.</translation>
    </message>
    <message>
        <source>Task %1 was updated from the main window.</source>
        <translation>Aufgabe %1 wurde aus dem Hauptfenster aktualisiert.</translation>
    </message>
    <message>
        <source>The tables were copied as text.</source>
        <translation>Die Tabellen wurden als Text kopiert.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>The composite job was not exported to %1. %2</source>
        <translation>Die zusammengesetzte Tätigkeit wurde nicht nach %1 exportiert. %2</translation>
    </message>
</context>
<context>
    <name>CompositeTaskModel</name>
    <message>
        <source>An index of this task alone exceeds 1</source>
        <translation>Ein Index dieser Aufgabe allein übersteigt 1</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Task %1 (%2)</source>
        <translation>Aufgabe %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 not valid: Good, Fair or Poor</source>
        <translation>%1: %2 ungültig: Gut, Mäßig oder Schlecht</translation>
    </message>
    <message>
        <source>%1: %2 not valid</source>
        <translation>%1: %2 ungültig</translation>
    </message>
    <message>
        <source>%1: %2 not valid: lifts per minute cannot be negative</source>
        <translation>%1: %2 ungültig: Hebungen pro Minute können nicht negativ sein</translation>
    </message>
</context>
<context>
    <name>ComputeCommand</name>
    <message>
        <source>%1: cannot be opened: %2
</source>
        <translation>%1: kann nicht geöffnet werden: %2
</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2
</source>
        <translation>%1: kann nicht gelesen werden: %2
</translation>
    </message>
</context>
<context>
    <name>CutOffsSetting</name>
    <message>
        <source>Apply the Equation&apos;s &amp;Cut-offs</source>
        <translation>&amp;Gültigkeitsgrenzen der Gleichung anwenden</translation>
    </message>
    <message>
        <source>HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees, as the 1991 equation sets them</source>
        <translation>HM, VM, DM und AM sind 0 jenseits von H 63 cm, V 175 cm, D 175 cm und A 135 Grad, wie die Gleichung von 1991 sie festlegt</translation>
    </message>
</context>
<context>
    <name>DetailsDialog</name>
    <message>
        <source>Assessment Details</source>
        <translation>Angaben zur Beurteilung</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Analyst:</source>
        <translation>&amp;Bearbeiter:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
</context>
<context>
    <name>FactorSheet</name>
    <message>
        <source>Horizontal Factor</source>
        <translation>Horizontalfaktor</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Vertikalfaktor</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Distanzfaktor</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Asymmetriefaktor</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Last &amp; Tabellenfaktoren</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>der Ordner ist nicht beschreibbar</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>permission denied or the disk is full</source>
        <translation>keine Berechtigung oder der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Quick Guide</source>
        <translation>&amp;Kurzanleitung</translation>
    </message>
    <message>
        <source>&amp;About ARVEN</source>
        <translation>Ü&amp;ber ARVEN</translation>
    </message>
    <message>
        <source>About ARVEN</source>
        <translation>Über ARVEN</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;A calculator for the ergonomic assessment of a manual lifting task. For the 1991 revised lifting equation it computes the Recommended Weight Limit (RWL) and the Lifting Index (LI = load / RWL); for the 1981 lifting guideline the Action Limit (AL) and the Maximum Permissible Limit (MPL = 3 &amp;times; AL), each with the multipliers it is made of.&lt;/p&gt;&lt;p&gt;ARVEN supports professional judgement; it does not replace it. Its results are only as sound as the measurements entered, and they mean something only for tasks within the equations&apos; limits (Help &amp;gt; Quick Guide).&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. ARVEN comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;Qt version %2 (built with %3).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;Ein Rechner für die ergonomische Beurteilung einer manuellen Hebeaufgabe. Nach der überarbeiteten NIOSH-Hebegleichung von 1991 berechnet er die empfohlene Gewichtsgrenze (RWL) und den Hebeindex (LI = Last / RWL), nach der NIOSH-Richtlinie von 1981 die Aktionsgrenze (AL) und die maximal zulässige Grenze (MPL = 3 &amp;times; AL), jeweils mit den Multiplikatoren, aus denen sie sich zusammensetzen.&lt;/p&gt;&lt;p&gt;ARVEN unterstützt das fachliche Urteil; es ersetzt es nicht. Seine Ergebnisse sind nur so verlässlich wie die eingegebenen Messwerte und nur für Aufgaben innerhalb der Anwendungsgrenzen der Gleichungen aussagekräftig (Hilfe &amp;gt; Kurzanleitung).&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später. ARVEN wird ohne jegliche Gewährleistung bereitgestellt.&lt;/p&gt;&lt;p&gt;Qt-Version %2 (erstellt mit %3).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JsonFields</name>
    <message>
        <source>field &quot;%1&quot; %2</source>
        <translation>Feld „%1“ %2</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>muss ein Objekt sein</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>muss ein Text sein</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>muss eine Zahl sein</translation>
    </message>
    <message>
        <source>must be a finite number</source>
        <translation>muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>is %1, beyond the range of a 32-bit float</source>
        <translation>ist %1, außerhalb des Bereichs einer 32-Bit-Gleitkommazahl</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>muss true oder false sein</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>muss eine Liste sein</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; must be an object</source>
        <translation>Feld „%1“ muss ein Objekt sein</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not one of %2</source>
        <translation>ist „%1“, keiner der Werte %2</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>muss einer der Werte %1 sein</translation>
    </message>
    <message>
        <source>must be null or one of %1</source>
        <translation>muss null oder einer der Werte %1 sein</translation>
    </message>
</context>
<context>
    <name>LiftEnds</name>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
</context>
<context>
    <name>LimitChart</name>
    <message>
        <source>LI = %1</source>
        <translation>LI = %1</translation>
    </message>
    <message>
        <source>RWL = %1</source>
        <translation>RWL = %1</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>RWL</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>AL=%1</source>
        <translation>AL=%1</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>MPL</source>
        <translation>MPL</translation>
    </message>
</context>
<context>
    <name>OriginDestinationWindow</name>
    <message>
        <source>Origin and Destination</source>
        <translation>Ursprung und Ziel</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, duration, coupling and D are shared.</source>
        <translation>Wo die Last abgesetzt wird: eigene Werte für H, V und A; Last, Frequenz, Dauer, Kopplung und D gelten für beide Punkte.</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Erhebliche Kontrolle am Ziel</translation>
    </message>
    <message>
        <source>The worker re-grasps the load at the destination, holds it there momentarily, or positions or guides it: both ends are computed and the one with the greater LI governs.</source>
        <translation>Die Person greift die Last am Ziel um, hält sie dort kurz oder positioniert bzw. führt sie: Beide Punkte werden berechnet, maßgebend ist der mit dem größeren LI.</translation>
    </message>
    <message>
        <source>Show in the views:</source>
        <translation>In den Ansichten zeigen:</translation>
    </message>
    <message>
        <source>Set D From the Ends</source>
        <translation>D aus den Punkten setzen</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>maßgebend</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>von der Richtlinie 1981 nicht verwendet</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>zur Information</translation>
    </message>
    <message>
        <source>No destination: the origin is the task.</source>
        <translation>Kein Ziel: Der Ursprung ist die Aufgabe.</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>Die Richtlinie von 1981 verwendet das Ziel nicht.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No findings&lt;/p&gt;</source>
        <translation>&lt;p&gt;Keine Befunde&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Begrenzend: %1</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Keine Zahl: Der Wert wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>views: %1</source>
        <translation>Ansichten: %1</translation>
    </message>
    <message>
        <source>Destination not used by the 1981 guideline · %1</source>
        <translation>Ziel von der Richtlinie 1981 nicht verwendet · %1</translation>
    </message>
    <message>
        <source>%1 LI %2 (governs)</source>
        <translation>%1 LI %2 (maßgebend)</translation>
    </message>
    <message>
        <source>%1 LI %2</source>
        <translation>%1 LI %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an end and an input, as &quot;Origin H&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>RWL %1 kg</source>
        <translation>RWL %1 kg</translation>
    </message>
    <message>
        <source>RWL %1 lb</source>
        <translation>RWL %1 lb</translation>
    </message>
    <message>
        <source>AL %1 kg</source>
        <translation>AL %1 kg</translation>
    </message>
    <message>
        <source>AL %1 lb</source>
        <translation>AL %1 lb</translation>
    </message>
    <message>
        <source>With significant control the end with the greater LI governs: %1 governs.</source>
        <translation>Bei erheblicher Kontrolle ist der Punkt mit dem größeren LI maßgebend: %1.</translation>
    </message>
    <message>
        <source>Without significant control the origin governs: %1 governs.</source>
        <translation>Ohne erhebliche Kontrolle ist der Ursprung maßgebend: %1.</translation>
    </message>
    <message>
        <source>To reach the limit: %1</source>
        <translation>Um die Grenze einzuhalten: %1</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>LI</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>&quot;%1&quot; was changed on disk: &lt;a href=&quot;reload&quot;&gt;File &amp;gt; Reload&lt;/a&gt;</source>
        <translation>„%1“ wurde auf dem Datenträger geändert: &lt;a href=&quot;reload&quot;&gt;Datei &amp;gt; Neu laden&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk; File, Reload reads it again</source>
        <translation>„%1“ wurde auf dem Datenträger geändert; Datei, Neu laden liest sie erneut</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No printer is available.</source>
        <translation>Es ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Das PDF-Dokument konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the document.</source>
        <translation>Der Drucker „%1“ konnte das Dokument nicht beginnen.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source> hour</source>
        <translation> Stunde</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Analyst</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Richtlinie</translation>
    </message>
    <message>
        <source>1991 revised lifting equation (RWL, LI)</source>
        <translation>überarbeitete NIOSH-Hebegleichung 1991 (RWL, LI)</translation>
    </message>
    <message>
        <source>1981 lifting guideline (AL, MPL)</source>
        <translation>NIOSH-Richtlinie 1981 (AL, MPL)</translation>
    </message>
    <message>
        <source>Units entered</source>
        <translation>Eingabeeinheiten</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperial</translation>
    </message>
    <message>
        <source>Equation&apos;s cut-offs</source>
        <translation>Gültigkeitsgrenzen der Gleichung</translation>
    </message>
    <message>
        <source>applied: HM, VM, DM and AM are 0 beyond the ranges</source>
        <translation>angewendet: HM, VM, DM und AM sind 0 außerhalb der Bereiche</translation>
    </message>
    <message>
        <source>not applied: the formulas as written</source>
        <translation>nicht angewendet: die Formeln wie geschrieben</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Beurteilung</translation>
    </message>
    <message>
        <source> (not used by the 1981 guideline)</source>
        <translation> (von der Richtlinie 1981 nicht verwendet)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Horizontal location H</source>
        <translation>Horizontale Position H</translation>
    </message>
    <message>
        <source>Vertical location V</source>
        <translation>Vertikale Position V</translation>
    </message>
    <message>
        <source>Vertical travel distance D</source>
        <translation>Vertikaler Hubweg D</translation>
    </message>
    <message>
        <source>Asymmetry angle A</source>
        <translation>Asymmetriewinkel A</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> Grad</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source> lifts/min</source>
        <translation> Hebungen/min</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Kopplung</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Horizontal multiplier HM</source>
        <translation>Horizontalmultiplikator HM</translation>
    </message>
    <message>
        <source>Vertical multiplier VM</source>
        <translation>Vertikalmultiplikator VM</translation>
    </message>
    <message>
        <source>Distance multiplier DM</source>
        <translation>Distanzmultiplikator DM</translation>
    </message>
    <message>
        <source>Frequency multiplier FM</source>
        <translation>Frequenzmultiplikator FM</translation>
    </message>
    <message>
        <source>Coupling multiplier CM</source>
        <translation>Kopplungsmultiplikator CM</translation>
    </message>
    <message>
        <source>Asymmetry multiplier AM</source>
        <translation>Asymmetriemultiplikator AM</translation>
    </message>
    <message>
        <source>Horizontal factor HF</source>
        <translation>Horizontalfaktor HF</translation>
    </message>
    <message>
        <source>Vertical factor VF</source>
        <translation>Vertikalfaktor VF</translation>
    </message>
    <message>
        <source>Distance factor DF</source>
        <translation>Distanzfaktor DF</translation>
    </message>
    <message>
        <source>Frequency factor FF</source>
        <translation>Frequenzfaktor FF</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Multipliers and result</source>
        <translation>Multiplikatoren und Ergebnis</translation>
    </message>
    <message>
        <source>Recommended weight limit RWL = </source>
        <translation>Empfohlene Gewichtsgrenze RWL = </translation>
    </message>
    <message>
        <source>Lifting index LI = load / RWL = </source>
        <translation>Hebeindex LI = Last / RWL = </translation>
    </message>
    <message>
        <source>Action limit AL = </source>
        <translation>Aktionsgrenze AL = </translation>
    </message>
    <message>
        <source>Maximum permissible limit MPL = 3 x AL = </source>
        <translation>Maximal zulässige Grenze MPL = 3 x AL = </translation>
    </message>
    <message>
        <source>Load = </source>
        <translation>Last = </translation>
    </message>
    <message>
        <source>; load / AL = </source>
        <translation>; Last / AL = </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Task check</source>
        <translation>Aufgabenprüfung</translation>
    </message>
    <message>
        <source>No findings: every input lies within the range of the guideline in force.</source>
        <translation>Keine Befunde: Jede Eingabe liegt im Bereich der geltenden Richtlinie.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Limiting factor: </source>
        <translation>Begrenzender Faktor: </translation>
    </message>
    <message>
        <source>To bring the task within the limit, any one of these changes alone would do, with everything else unchanged:</source>
        <translation>Um die Aufgabe innerhalb der Grenze zu bringen, genügt jede dieser Änderungen für sich allein, bei sonst unveränderten Bedingungen:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Travel distance D</source>
        <translation>Hubweg D</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Keine Befunde.</translation>
    </message>
    <message>
        <source>Composite job</source>
        <translation>Zusammengesetzte Tätigkeit</translation>
    </message>
    <message>
        <source>%1 tasks; duration of the job %2. Computed by the 1991 revised lifting equation; the tasks are ranked by decreasing STLI.</source>
        <translation>%1 Aufgaben; Dauer der Tätigkeit %2. Berechnet nach der überarbeiteten NIOSH-Hebegleichung von 1991; die Aufgaben sind nach absteigendem STLI geordnet.</translation>
    </message>
    <message>
        <source>The tasks, with their frequency-independent (FI) and single-task (ST) limits and indices:</source>
        <translation>Die Aufgaben mit ihren frequenzunabhängigen (FI) und Einzelaufgaben-Grenzen und -Indizes (ST):</translation>
    </message>
    <message>
        <source>The steps of the composite lifting index, in rank order: each adds the next task&apos;s FILI times the change of 1/FM as its frequency joins the sum.</source>
        <translation>Die Schritte des zusammengesetzten Hebeindex in Rangfolge: Jeder addiert den FILI der nächsten Aufgabe mal die Änderung von 1/FM, wenn ihre Frequenz zur Summe hinzukommt.</translation>
    </message>
    <message>
        <source>The findings of each task, as the task check gives them for a single task:</source>
        <translation>Die Befunde jeder Aufgabe, wie die Aufgabenprüfung sie für eine einzelne Aufgabe angibt:</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s, and the destination&apos;s are shown for information only.</source>
        <translation>Die Richtlinie von 1981 verwendet das Ziel nicht: Die Werte des Ursprungs sind die der Aufgabe, die des Ziels werden nur zur Information gezeigt.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater lifting index governs: </source>
        <translation>Bei erheblicher Kontrolle am Ziel ist der Punkt mit dem größeren Hebeindex maßgebend: </translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs and the destination is shown for information: </source>
        <translation>Ohne erhebliche Kontrolle am Ziel ist der Ursprung maßgebend, das Ziel wird zur Information gezeigt: </translation>
    </message>
    <message>
        <source>Origin and destination</source>
        <translation>Ursprung und Ziel</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>RWL</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>LI</translation>
    </message>
    <message>
        <source>Load / AL</source>
        <translation>Last / AL</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Erhebliche Kontrolle am Ziel</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>maßgebend</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>von der Richtlinie 1981 nicht verwendet</translation>
    </message>
    <message>
        <source>Governing end</source>
        <translation>Maßgebender Punkt</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>zur Information</translation>
    </message>
    <message>
        <source>The load, the frequency, the duration, the coupling type and the travel distance D are shared by both ends; each end is computed with its own H, V and A.</source>
        <translation>Last, Frequenz, Dauer, Kopplungsart und Hubweg D gelten für beide Punkte; jeder Punkt wird mit seinen eigenen Werten H, V und A berechnet.</translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>keine Befunde.</translation>
    </message>
    <message>
        <source>
Limiting factor: </source>
        <translation>
Begrenzender Faktor: </translation>
    </message>
    <message>
        <source>Lifting assessment</source>
        <translation>Beurteilung der Hebeaufgabe</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>Factor sheet</source>
        <translation>Faktorenblatt</translation>
    </message>
    <message>
        <source> style=&quot;font-size: 7.5pt&quot;</source>
        <translation> style=&quot;font-size: 7.5pt&quot;</translation>
    </message>
    <message>
        <source>%1 governs, %2</source>
        <translation>%1 ist maßgebend, %2</translation>
    </message>
    <message>
        <source>%1 governs. %2</source>
        <translation>%1 ist maßgebend. %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 ist maßgebend; doch am Ziel gilt ein Befund der Schwere „Grenze“ (siehe unten), daher liegt die Aufgabe nicht innerhalb der Grenze. Dort: %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 ist maßgebend; doch am Ursprung gilt ein Befund der Schwere „Grenze“ (siehe unten), daher liegt die Aufgabe nicht innerhalb der Grenze. Dort: %2</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 ist maßgebend, LI = %2; doch am Ziel gilt ein Befund der Schwere „Grenze“ (siehe unten), daher liegt die Aufgabe nicht innerhalb der Grenze. Dort: %3</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 ist maßgebend, LI = %2; doch am Ursprung gilt ein Befund der Schwere „Grenze“ (siehe unten), daher liegt die Aufgabe nicht innerhalb der Grenze. Dort: %3</translation>
    </message>
    <message>
        <source>Verdict on the job</source>
        <translation>Ergebnis der Tätigkeit</translation>
    </message>
    <message>
        <source>The main window&apos;s task is task %1 of the job; it is set out in detail after the job.</source>
        <translation>Die Aufgabe des Hauptfensters ist Aufgabe %1 der Tätigkeit; sie wird nach der Tätigkeit im Einzelnen dargestellt.</translation>
    </message>
    <message>
        <source>The main window&apos;s task is not one of the job&apos;s tasks: it is set out after the job for reference only, and the job&apos;s verdict does not include it.</source>
        <translation>Die Aufgabe des Hauptfensters gehört nicht zu den Aufgaben der Tätigkeit: Sie wird nach der Tätigkeit nur zur Orientierung dargestellt und ist im Ergebnis der Tätigkeit nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Expor&amp;t Report...</source>
        <translation>Bericht e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>Be&amp;richt drucken...</translation>
    </message>
    <message>
        <source>Copy &amp;Results</source>
        <translation>&amp;Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The report was not exported. %1</source>
        <translation>Der Bericht wurde nicht exportiert. %1</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>The report was not printed. %1</source>
        <translation>Der Bericht wurde nicht gedruckt. %1</translation>
    </message>
    <message>
        <source>Print Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>Die Vorschau konnte nicht erstellt werden. %1</translation>
    </message>
    <message>
        <source>Print Report Previe&amp;w...</source>
        <translation>Berich&amp;tsvorschau...</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The page is too small for the report.</source>
        <translation>Die Seite ist zu klein für den Bericht.</translation>
    </message>
    <message>
        <source>The printer or file could not be opened for the report.</source>
        <translation>Der Drucker oder die Datei konnte für den Bericht nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The printer did not accept a new page.</source>
        <translation>Der Drucker hat keine neue Seite angenommen.</translation>
    </message>
    <message>
        <source>The printer did not accept the report.</source>
        <translation>Der Drucker hat den Bericht nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>text after the end of the document</source>
        <translation>Text nach dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>ein Wert wird erwartet</translation>
    </message>
    <message>
        <source>a digit is expected before &quot;.&quot;</source>
        <translation>vor „.“ wird eine Ziffer erwartet</translation>
    </message>
    <message>
        <source>a number has a leading zero</source>
        <translation>eine Zahl hat eine führende Null</translation>
    </message>
    <message>
        <source>a digit is expected</source>
        <translation>eine Ziffer wird erwartet</translation>
    </message>
    <message>
        <source>a digit is expected after &quot;.&quot;</source>
        <translation>nach „.“ wird eine Ziffer erwartet</translation>
    </message>
    <message>
        <source>a digit is expected in the exponent</source>
        <translation>im Exponenten wird eine Ziffer erwartet</translation>
    </message>
    <message>
        <source>a text is not valid UTF-8</source>
        <translation>ein Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a text is not closed</source>
        <translation>ein Text ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a control character (0x%1) inside a text must be written as an escape</source>
        <translation>ein Steuerzeichen (0x%1) in einem Text muss als Escape-Sequenz geschrieben werden</translation>
    </message>
    <message>
        <source>&quot;\u&quot; needs four hexadecimal digits</source>
        <translation>„\u“ braucht vier Hexadezimalziffern</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is not an escape</source>
        <translation>„\%1“ ist keine Escape-Sequenz</translation>
    </message>
    <message>
        <source>a key in quotes is expected</source>
        <translation>ein Schlüssel in Anführungszeichen wird erwartet</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>Feld „%1“ ist doppelt angegeben</translation>
    </message>
    <message>
        <source>&quot;:&quot; is expected</source>
        <translation>„:“ wird erwartet</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; is expected</source>
        <translation>„,“ oder „}“ wird erwartet</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; is expected</source>
        <translation>„,“ oder „]“ wird erwartet</translation>
    </message>
    <message>
        <source>values nested deeper than %1 levels</source>
        <translation>Werte tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>a &quot;\u&quot; escape is half of a surrogate pair</source>
        <translation>ein „\u“-Escape ist nur die Hälfte eines Surrogatpaars</translation>
    </message>
</context>
<context>
    <name>TCFDlg</name>
    <message>
        <source>Coupling Factor</source>
        <translation>Kopplungsfaktor</translation>
    </message>
    <message>
        <source>GOOD - good handles or cutouts or comfortable wrapping grips.</source>
        <translation>GUT - gute Griffe oder Grifflöcher oder bequem umgreifbar.</translation>
    </message>
    <message>
        <source>FAIR - fair handles or grips with 90 deg hand flexure.</source>
        <translation>MÄSSIG - mäßige Griffe, Hand um 90 deg gebeugt.</translation>
    </message>
    <message>
        <source>POOR - no handles and difficult gripping.</source>
        <translation>SCHLECHT - keine Griffe, schwer zu greifen.</translation>
    </message>
</context>
<context>
    <name>TDataDlg</name>
    <message>
        <source>Enter values for the lift parameters in the above edit boxes.  </source>
        <translation>Werte der Hebeparameter oben in die Eingabefelder eingeben.  </translation>
    </message>
    <message>
        <source>Horizontal location of the hands from midpoint between the ankles.  Measure at the origin and the destination of the lift (cm or in).</source>
        <translation>Horizontale Position der Hände, gemessen von der Mitte zwischen den Knöcheln.  Am Ursprung und am Ziel des Hebevorgangs messen (cm oder in).</translation>
    </message>
    <message>
        <source>Vertical location of the hands from the floor.  Measure at the origin and destination of the lift (cm or in)</source>
        <translation>Vertikale Position der Hände über dem Boden.  Am Ursprung und am Ziel des Hebevorgangs messen (cm oder in)</translation>
    </message>
    <message>
        <source>Vertical travel distance between the origin and the destination of the lift (cm or in)</source>
        <translation>Vertikaler Hubweg zwischen Ursprung und Ziel des Hebevorgangs (cm oder in)</translation>
    </message>
    <message>
        <source>Angle of asymmetry - angular displacement of the load from the sagital plane.  Measure at the origin and destination of the lift (degrees).</source>
        <translation>Asymmetriewinkel - Winkelabweichung der Last von der Sagittalebene.  Am Ursprung und am Ziel des Hebevorgangs messen (Grad).</translation>
    </message>
    <message>
        <source>Average frequency rate of lifting measured in lifts per minute</source>
        <translation>Mittlere Hebefrequenz, gemessen in Hebungen pro Minute</translation>
    </message>
    <message>
        <source>Duration refers to continous lifting for the period set followed by appropiate recovery periods</source>
        <translation>Die Dauer bezeichnet fortlaufendes Heben über den gewählten Zeitraum, gefolgt von angemessenen Erholungszeiten</translation>
    </message>
    <message>
        <source>Hand-to-container coupling. Good coupling generally refers to good handles or cutouts, or comfortable wrapping grips.  Fair coupling refers to fair handles or grips with 90 deg hand flexure.  Poor coupling is with no handles and difficult gripping.</source>
        <translation>Kopplung Hand-Behälter. Gute Kopplung bedeutet in der Regel gute Griffe oder Grifflöcher oder bequem umgreifbare Objekte.  Mäßige Kopplung bedeutet mäßige Griffe mit um 90 deg gebeugter Hand.  Schlechte Kopplung: keine Griffe und schwer zu greifen.</translation>
    </message>
    <message>
        <source>Load weight in (Kg or lb).</source>
        <translation>Lastgewicht in (kg oder lb).</translation>
    </message>
    <message>
        <source>Edit Lift Parameters</source>
        <translation>Hebeparameter bearbeiten</translation>
    </message>
    <message>
        <source>Horizontal (cm)</source>
        <translation>Horizontal (cm)</translation>
    </message>
    <message>
        <source>Vertical (cm)</source>
        <translation>Vertikal (cm)</translation>
    </message>
    <message>
        <source>Distance (cm)</source>
        <translation>Distanz (cm)</translation>
    </message>
    <message>
        <source>Asymmetry (deg)</source>
        <translation>Asymmetrie (deg)</translation>
    </message>
    <message>
        <source>Frequency (lifts /min)</source>
        <translation>Frequenz (Heb./min)</translation>
    </message>
    <message>
        <source>Duration (hr)</source>
        <translation>Dauer (hr)</translation>
    </message>
    <message>
        <source>Coupling Factor</source>
        <translation>Kopplungsfaktor</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Last (kg)</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Richtlinie</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>empirial</source>
        <translation>imperial</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>RWL &amp; LI</source>
        <translation>RWL &amp; LI</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1 not valid</source>
        <translation>%1 ungültig</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>RWL = %1;  LI = %2</source>
        <translation>RWL = %1;  LI = %2</translation>
    </message>
    <message>
        <source>Horizontal (in)</source>
        <translation>Horizontal (in)</translation>
    </message>
    <message>
        <source>Vertical (in)</source>
        <translation>Vertikal (in)</translation>
    </message>
    <message>
        <source>Distance (in)</source>
        <translation>Distanz (in)</translation>
    </message>
    <message>
        <source>Load (lb)</source>
        <translation>Last (lb)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Task Check</source>
        <translation>&amp;Aufgabenprüfung</translation>
    </message>
    <message>
        <source>&amp;Composite Job...</source>
        <translation>&amp;Zusammengesetzte Tätigkeit...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Origin and Destination...</source>
        <translation>&amp;Ursprung und Ziel...</translation>
    </message>
    <message>
        <source>Print Factor Sheet</source>
        <translation>Faktorenblatt drucken</translation>
    </message>
    <message>
        <source>The factor sheet was not printed. %1</source>
        <translation>Das Faktorenblatt wurde nicht gedruckt. %1</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>Die Vorschau konnte nicht erstellt werden. %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The factor sheet was not exported. %1</source>
        <translation>Das Faktorenblatt wurde nicht exportiert. %1</translation>
    </message>
    <message>
        <source>Dialog View</source>
        <translation>Dialogansicht</translation>
    </message>
    <message>
        <source>Graphic View</source>
        <translation>Grafikansicht</translation>
    </message>
    <message>
        <source>Composite Summary</source>
        <translation>Gesamtübersicht</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Last &amp; Tabellenfaktoren</translation>
    </message>
    <message>
        <source>Summary of Factors</source>
        <translation>Übersicht der Faktoren</translation>
    </message>
    <message>
        <source>Not constructed as yet</source>
        <translation>Noch nicht erstellt</translation>
    </message>
    <message>
        <source>Horizontal Factor</source>
        <translation>Horizontalfaktor</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Vertikalfaktor</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Distanzfaktor</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Asymmetriefaktor</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The printer did not accept the document.</source>
        <translation>Der Drucker hat das Dokument nicht angenommen.</translation>
    </message>
    <message>
        <source>Drag the blue cursor, or focus and use the arrow keys</source>
        <translation>Den blauen Cursor ziehen oder fokussieren und die Pfeiltasten verwenden</translation>
    </message>
    <message>
        <source>Limit Chart</source>
        <translation>Grenzwertdiagramm</translation>
    </message>
    <message>
        <source>Click to edit the load (Enter)</source>
        <translation>Klicken, um die Last zu bearbeiten (Enter)</translation>
    </message>
    <message>
        <source>Click to change the duration and frequency (F)</source>
        <translation>Klicken, um Dauer und Frequenz zu ändern (F)</translation>
    </message>
    <message>
        <source>Click to change the coupling (C)</source>
        <translation>Klicken, um die Kopplung zu ändern (C)</translation>
    </message>
    <message>
        <source>Click to switch between the 1981 and 1991 guidelines (Enter)</source>
        <translation>Klicken, um zwischen den Richtlinien 1981 und 1991 zu wechseln (Enter)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sitzen</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Heben</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Senken</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Carrying</source>
        <translation>Tragen</translation>
    </message>
    <message>
        <source>Push/Pull</source>
        <translation>Schub/Zug</translation>
    </message>
    <message>
        <source>Energy Rate</source>
        <translation>Energieumsatz</translation>
    </message>
    <message>
        <source>Kcal/min</source>
        <translation>Kcal/min</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Mass of Body (Kg)</source>
        <translation>Körpermasse (kg)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Lift Height (m): Lower</source>
        <translation>Hebehöhe (m): unten</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>Squat</source>
        <translation>Hocken</translation>
    </message>
    <message>
        <source>Stoop</source>
        <translation>Bücken</translation>
    </message>
    <message>
        <source>Horizontal movement (m)</source>
        <translation>Horizontaler Weg (m)</translation>
    </message>
    <message>
        <source>Force Applied(Kg)</source>
        <translation>Kraft (kg)</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>Tempo (m/s)</translation>
    </message>
    <message>
        <source>Grade (%)</source>
        <translation>Steig. (%)</translation>
    </message>
    <message>
        <source>time. min</source>
        <translation>Zeit min</translation>
    </message>
    <message>
        <source>ARVEN factor sheet</source>
        <translation>ARVEN-Faktorenblatt</translation>
    </message>
</context>
<context>
    <name>TFreqDlg</name>
    <message>
        <source>Duration and Frequency</source>
        <translation>Dauer und Frequenz</translation>
    </message>
    <message>
        <source>Frequency per minute</source>
        <translation>Frequenz pro Minute</translation>
    </message>
    <message>
        <source>Duration hr</source>
        <translation>Dauer hr</translation>
    </message>
</context>
<context>
    <name>TLoadDlg</name>
    <message>
        <source>Edit Load</source>
        <translation>Last bearbeiten</translation>
    </message>
    <message>
        <source>Load (Kg)</source>
        <translation>Last (kg)</translation>
    </message>
    <message>
        <source>Load (Kg):</source>
        <translation>Last (kg):</translation>
    </message>
    <message>
        <source>Load (lb):</source>
        <translation>Last (lb):</translation>
    </message>
    <message>
        <source>Load not valid</source>
        <translation>Last ungültig</translation>
    </message>
</context>
<context>
    <name>TQuickGuide</name>
    <message>
        <source>ARVEN Quick Guide</source>
        <translation>ARVEN-Kurzanleitung</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Kurzanleitung</translation>
    </message>
</context>
<context>
    <name>TaskCheck</name>
    <message>
        <source>Fair</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>schlecht</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>RWL</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1 Hebung/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 Hebungen/min</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>Beyond %1 (%2 = %3)</source>
        <translation>Über %1 hinaus (%2 = %3)</translation>
    </message>
    <message>
        <source>the cut-offs are applied; the formula as written would give %1 = %2, for reference only.</source>
        <translation>die Gültigkeitsgrenzen sind angewendet; die Formel wie geschrieben ergäbe %1 = %2, nur zur Orientierung.</translation>
    </message>
    <message>
        <source>the computed %1 (%2) is shown for reference only.</source>
        <translation>der berechnete %1 (%2) wird nur zur Orientierung gezeigt.</translation>
    </message>
    <message>
        <source>%1 the task lies outside the 1981 guideline&apos;s range; %2</source>
        <translation>%1 liegt die Aufgabe außerhalb des Bereichs der Richtlinie von 1981; %2</translation>
    </message>
    <message>
        <source>Hands closer than %1 (H = %2) are taken as %1: HM stays 1.</source>
        <translation>Hände näher als %1 (H = %2) werden als %1 gewertet: HM bleibt 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; the curve&apos;s %2/H value (%3) is shown for reference only.</source>
        <translation>%1 setzt die Gleichung HM auf 0: Der Gegenstand ist zu weit entfernt, um überhaupt sicher gehoben zu werden; der Wert %2/H der Kurve (%3) wird nur zur Orientierung gezeigt.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; %2</source>
        <translation>%1 setzt die Gleichung HM auf 0: Der Gegenstand ist zu weit entfernt, um überhaupt sicher gehoben zu werden; %2</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the equation assumes.</source>
        <translation>Die Hände (V = %1) liegen unter der Bodenhöhe, von der die Gleichung ausgeht.</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the guideline assumes.</source>
        <translation>Die Hände (V = %1) liegen unter der Bodenhöhe, von der die Richtlinie ausgeht.</translation>
    </message>
    <message>
        <source>%1 the equation sets VM to 0; %2</source>
        <translation>%1 setzt die Gleichung VM auf 0; %2</translation>
    </message>
    <message>
        <source>Travel under %1 (D = %2) is taken as %1: DM stays 1.</source>
        <translation>Ein Hubweg unter %1 (D = %2) wird als %1 gewertet: DM bleibt 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets DM to 0; %2</source>
        <translation>%1 setzt die Gleichung DM auf 0; %2</translation>
    </message>
    <message>
        <source>D = %1 is beyond %2 - V = %3: the lift would end above %2 and the task lies outside the 1981 guideline&apos;s range; %4</source>
        <translation>D = %1 liegt über %2 - V = %3: Der Hebevorgang endete über %2, und die Aufgabe liegt außerhalb des Bereichs der Richtlinie von 1981; %4</translation>
    </message>
    <message>
        <source>The angle is a magnitude: enter it without a sign (A = %1 makes AM %2, more than 1).</source>
        <translation>Der Winkel ist ein Betrag: ohne Vorzeichen eingeben (A = %1 ergibt AM %2, mehr als 1).</translation>
    </message>
    <message>
        <source>%1 the equation sets AM to 0; %2</source>
        <translation>%1 setzt die Gleichung AM auf 0; %2</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands at or above %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Diese Frequenz ist über diese Dauer nicht durchzuhalten (%1 bei %2, Hände auf oder über %3): Die Nullzelle der Tabelle ergibt FM = 0.</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands below %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Diese Frequenz ist über diese Dauer nicht durchzuhalten (%1 bei %2, Hände unter %3): Die Nullzelle der Tabelle ergibt FM = 0.</translation>
    </message>
    <message>
        <source>The frequency (%1) reaches the guideline&apos;s maximum of %2 lifts/min for this height and duration (%3): FM is %4 and the AL is 0 or less.</source>
        <translation>Die Frequenz (%1) erreicht das Maximum der Richtlinie von %2 Hebungen/min für diese Höhe und Dauer (%3): FM ist %4 und die AL ist 0 oder kleiner.</translation>
    </message>
    <message>
        <source>A negative load (%1) has no meaning.</source>
        <translation>Eine negative Last (%1) ist bedeutungslos.</translation>
    </message>
    <message>
        <source>%1 = %2: no load may be lifted under these conditions.</source>
        <translation>%1 = %2: Unter diesen Bedingungen darf keine Last gehoben werden.</translation>
    </message>
    <message>
        <source>LI = %1, 3 or more: high risk for most workers.</source>
        <translation>LI = %1, 3 oder mehr: hohes Risiko für die meisten Beschäftigten.</translation>
    </message>
    <message>
        <source>LI = %1, 1 or more: the load (%2) is at or above the recommended weight limit (%3): increased risk for some workers.</source>
        <translation>LI = %1, 1 oder mehr: Die Last (%2) erreicht oder überschreitet die empfohlene Gewichtsgrenze (%3): erhöhtes Risiko für einige Beschäftigte.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the MPL (%2 = 3 AL): unacceptable; engineering controls are called for.</source>
        <translation>Die Last (%1) erreicht oder überschreitet die MPL (%2 = 3 AL): nicht akzeptabel; technische Maßnahmen sind erforderlich.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the AL (%2): administrative controls are called for.</source>
        <translation>Die Last (%1) erreicht oder überschreitet die AL (%2): organisatorische Maßnahmen sind erforderlich.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 coupling</source>
        <translation>Kopplung %1</translation>
    </message>
    <message>
        <source>%1 = %2 with %3</source>
        <translation>%1 = %2 bei %3</translation>
    </message>
    <message>
        <source>%1 = %2 at %3</source>
        <translation>%1 = %2 bei %3</translation>
    </message>
    <message>
        <source>not reachable by this factor alone</source>
        <translation>mit diesem Faktor allein nicht erreichbar</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1, the end of the range the equation covers, gives %2.</source>
        <translation>%1, das Ende des Bereichs der Gleichung, ergibt %2.</translation>
    </message>
    <message>
        <source>%1, the end of the range the guideline covers, gives %2.</source>
        <translation>%1, das Ende des Bereichs der Richtlinie, ergibt %2.</translation>
    </message>
    <message>
        <source>%1 would %2 with everything else unchanged.</source>
        <translation>%1 würde bei sonst unveränderten Bedingungen %2.</translation>
    </message>
    <message>
        <source>The %1 is 0 or less: no load is within it.</source>
        <translation>Die %1 ist 0 oder kleiner: Keine Last liegt innerhalb.</translation>
    </message>
    <message>
        <source>load = %1</source>
        <translation>Last = %1</translation>
    </message>
    <message>
        <source>A load of %1, below the %2 (%3), would %4.</source>
        <translation>Eine Last von %1, unter der %2 (%3), würde %4.</translation>
    </message>
    <message>
        <source>The 1981 guideline has no asymmetry factor.</source>
        <translation>Die Richtlinie von 1981 hat keinen Asymmetriefaktor.</translation>
    </message>
    <message>
        <source>bring LI below 1</source>
        <translation>den LI unter 1 senken</translation>
    </message>
    <message>
        <source>raise the AL above the load</source>
        <translation>die AL über die Last anheben</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>LI = %1</translation>
    </message>
    <message>
        <source>AL = %1</source>
        <translation>AL = %1</translation>
    </message>
    <message>
        <source>%1 is already 1: %2 alone cannot %3.</source>
        <translation>%1 ist bereits 1: %2 allein kann nicht %3.</translation>
    </message>
    <message>
        <source>The other multipliers leave no limit above 0: %1 alone cannot %2.</source>
        <translation>Die übrigen Multiplikatoren lassen keine Grenze über 0: %1 allein kann nicht %2.</translation>
    </message>
    <message>
        <source>Even at %1 = %2, where %3 is 1, %4: %1 alone cannot %5.</source>
        <translation>Selbst bei %1 = %2, wo %3 gleich 1 ist, %4: %1 allein kann nicht %5.</translation>
    </message>
    <message>
        <source>D = %1 differs by more than %2 from the travel between the ends (|V destination - V origin| = %3).</source>
        <translation>D = %1 weicht um mehr als %2 vom Hubweg zwischen den Punkten ab (|V Ziel - V Ursprung| = %3).</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>TaskCheckWindow</name>
    <message>
        <source>Task Check</source>
        <translation>Aufgabenprüfung</translation>
    </message>
    <message>
        <source>The task as last computed.</source>
        <translation>Die Aufgabe, wie zuletzt berechnet.</translation>
    </message>
    <message>
        <source>While dragging: %1 = %2 %3, applied when the mouse is released.</source>
        <translation>Beim Ziehen: %1 = %2 %3, übernommen beim Loslassen der Maus.</translation>
    </message>
    <message>
        <source>As typed in the Dialog View, before Compute.</source>
        <translation>Wie in der Dialogansicht eingegeben, vor „Berechnen“.</translation>
    </message>
    <message>
        <source>Not a number yet, so taken as last applied: %1.</source>
        <translation>Noch keine Zahl, daher wie zuletzt übernommen: %1.</translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation>Befunde (%1)</translation>
    </message>
    <message>
        <source>Limiting factor</source>
        <translation>Begrenzender Faktor</translation>
    </message>
    <message>
        <source>Every multiplier is 1: no factor lowers the %1.</source>
        <translation>Jeder Multiplikator ist 1: Kein Faktor senkt die %1.</translation>
    </message>
    <message>
        <source>The smallest multiplier, the one that lowers the %1 most.</source>
        <translation>Der kleinste Multiplikator, der die %1 am stärksten senkt.</translation>
    </message>
    <message>
        <source>To reach the limit</source>
        <translation>Um die Grenze einzuhalten</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The load is below the %1: nothing needs to change.</source>
        <translation>Die Last liegt unter der %1: Nichts muss geändert werden.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the equation was made for, and the load is below the %1.</source>
        <translation>Keine: Jede Eingabe liegt im Bereich, für den die Gleichung entwickelt wurde, und die Last liegt unter der %1.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the guideline was made for, and the load is below the %1.</source>
        <translation>Keine: Jede Eingabe liegt im Bereich, für den die Richtlinie entwickelt wurde, und die Last liegt unter der %1.</translation>
    </message>
    <message>
        <source>The equation does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>Die Gleichung beurteilt diese Aufgabe nicht: Bringen Sie zuerst die genannten Eingaben in ihre Bereiche.</translation>
    </message>
    <message>
        <source>The guideline does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>Die Richtlinie beurteilt diese Aufgabe nicht: Bringen Sie zuerst die genannten Eingaben in ihre Bereiche.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>maßgebend</translation>
    </message>
    <message>
        <source>the lower LI, does not govern</source>
        <translation>kleinerer LI, nicht maßgebend</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>zur Information</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Destination (not used)</source>
        <translation>Ziel (nicht verwendet)</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>Die Richtlinie von 1981 verwendet das Ziel nicht.</translation>
    </message>
</context>
<context>
    <name>TaskStatusBar</name>
    <message>
        <source>No multiplier lowers the limit: each is 1</source>
        <translation>Kein Multiplikator senkt die Grenze: Jeder ist 1</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Keine Befunde</translation>
    </message>
    <message>
        <source>1 finding (%1): %2</source>
        <translation>1 Befund (%1): %2</translation>
    </message>
    <message>
        <source>%1 findings, most severe (%2): %3</source>
        <translation>%1 Befunde, schwerster (%2): %3</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Begrenzend: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an end and its verdict</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s.</source>
        <translation>Die Richtlinie von 1981 verwendet das Ziel nicht: Die Werte des Ursprungs sind die der Aufgabe.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the destination.</source>
        <translation>Bei erheblicher Kontrolle am Ziel ist der Punkt mit dem größeren LI maßgebend: das Ziel.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the origin.</source>
        <translation>Bei erheblicher Kontrolle am Ziel ist der Punkt mit dem größeren LI maßgebend: der Ursprung.</translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs; the destination is shown for information.</source>
        <translation>Ohne erhebliche Kontrolle am Ziel ist der Ursprung maßgebend; das Ziel wird zur Information gezeigt.</translation>
    </message>
    <message>
        <source>No findings at either end</source>
        <translation>An keinem Punkt Befunde</translation>
    </message>
    <message>
        <source>between the ends</source>
        <translation>zwischen den Punkten</translation>
    </message>
    <message>
        <source>at the destination</source>
        <translation>am Ziel</translation>
    </message>
    <message>
        <source>at the origin</source>
        <translation>am Ursprung</translation>
    </message>
    <message>
        <source>1 finding (%1) %2: %3</source>
        <translation>1 Befund (%1) %2: %3</translation>
    </message>
    <message>
        <source>%1 findings at the two ends, most severe (%2) %3: %4</source>
        <translation>%1 Befunde an beiden Punkten, schwerster (%2) %3: %4</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1</source>
        <translation>Begrenzend am Ziel: %1</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1</source>
        <translation>Begrenzend am Ursprung: %1</translation>
    </message>
    <message>
        <source>Not assessable</source>
        <translation>Nicht beurteilbar</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Last %1</translation>
    </message>
    <message>
        <source>LI %1, nominal</source>
        <translation>LI %1, nominal</translation>
    </message>
    <message>
        <source>LI %1, increased risk</source>
        <translation>LI %1, erhöhtes Risiko</translation>
    </message>
    <message>
        <source>LI %1, high risk</source>
        <translation>LI %1, hohes Risiko</translation>
    </message>
    <message>
        <source>No multiplier lowers the limit</source>
        <translation>Kein Multiplikator senkt die Grenze</translation>
    </message>
    <message>
        <source>Limiting: %1 = %2</source>
        <translation>Begrenzend: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1 = %2</source>
        <translation>Begrenzend am Ziel: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1 = %2</source>
        <translation>Begrenzend am Ursprung: %1 = %2</translation>
    </message>
    <message>
        <source>1 finding (%1)</source>
        <translation>1 Befund (%1)</translation>
    </message>
    <message>
        <source>%1 findings, most severe: %2</source>
        <translation>%1 Befunde, schwerster: %2</translation>
    </message>
</context>
<context>
    <name>TaskTable</name>
    <message>
        <source>%1 has spaces around its value</source>
        <translation>%1 hat Leerzeichen um den Wert</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 liegt außerhalb des Bereichs einer 32-Bit-Gleitkommazahl</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>eine Zahl fehlt</translation>
    </message>
    <message>
        <source>column %1: %2 has spaces around its name</source>
        <translation>Spalte %1: %2 hat Leerzeichen um den Namen</translation>
    </message>
    <message>
        <source>column %1: %2 is not a column name (%3)</source>
        <translation>Spalte %1: %2 ist kein Spaltenname (%3)</translation>
    </message>
    <message>
        <source>column %1: %2 is named twice</source>
        <translation>Spalte %1: %2 ist doppelt benannt</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 Felder, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>column %1 (%2): %3</source>
        <translation>Spalte %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Switch to the 1991 Equation</source>
        <translation>Zur Gleichung von 1991 wechseln</translation>
    </message>
    <message>
        <source>Switch to the 1981 Guideline</source>
        <translation>Zur Richtlinie von 1981 wechseln</translation>
    </message>
    <message>
        <source>Switch to Metric Units</source>
        <translation>Zu metrischen Einheiten wechseln</translation>
    </message>
    <message>
        <source>Switch to Imperial Units</source>
        <translation>Zu imperialen Einheiten wechseln</translation>
    </message>
    <message>
        <source>Edit the Task</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Add a Task to the Job</source>
        <translation>Aufgabe zur Tätigkeit hinzufügen</translation>
    </message>
    <message>
        <source>Remove a Task from the Job</source>
        <translation>Aufgabe aus der Tätigkeit entfernen</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot; in the Job</source>
        <translation>„%1“ in der Tätigkeit bearbeiten</translation>
    </message>
    <message>
        <source>Reorder the Job</source>
        <translation>Tätigkeit neu ordnen</translation>
    </message>
    <message>
        <source>Edit the Job</source>
        <translation>Tätigkeit bearbeiten</translation>
    </message>
    <message>
        <source>Edit the Assessment</source>
        <translation>Beurteilung bearbeiten</translation>
    </message>
    <message>
        <source>Edit the Energy Inputs</source>
        <translation>Energie-Eingaben bearbeiten</translation>
    </message>
    <message>
        <source>Edit the Details</source>
        <translation>Angaben bearbeiten</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>%1 auf %2 verschieben</translation>
    </message>
    <message>
        <source>Set %1 to %2</source>
        <translation>%1 auf %2 setzen</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>Set the Load to %1</source>
        <translation>Last auf %1 setzen</translation>
    </message>
    <message>
        <source>Set the Frequency to %1</source>
        <translation>Frequenz auf %1 setzen</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 Hebungen/min</translation>
    </message>
    <message>
        <source>Set the Duration to %1</source>
        <translation>Dauer auf %1 setzen</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Set the Coupling to %1</source>
        <translation>Kopplung auf %1 setzen</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>nominal (LI below 1)</source>
        <translation>nominal (LI unter 1)</translation>
    </message>
    <message>
        <source>LI 1 or more: increased risk</source>
        <translation>LI 1 oder mehr: erhöhtes Risiko</translation>
    </message>
    <message>
        <source>LI 3 or more: high risk</source>
        <translation>LI 3 oder mehr: hohes Risiko</translation>
    </message>
    <message>
        <source>below the AL</source>
        <translation>unter der AL</translation>
    </message>
    <message>
        <source>at or above the AL, below the MPL</source>
        <translation>an oder über der AL, unter der MPL</translation>
    </message>
    <message>
        <source>at or above the MPL</source>
        <translation>an oder über der MPL</translation>
    </message>
    <message>
        <source>not assessable by the equation</source>
        <translation>nach der Gleichung nicht beurteilbar</translation>
    </message>
    <message>
        <source>not assessable by the guideline</source>
        <translation>nach der Richtlinie nicht beurteilbar</translation>
    </message>
    <message>
        <source>H beyond %1</source>
        <translation>H über %1</translation>
    </message>
    <message>
        <source>V beyond %1</source>
        <translation>V über %1</translation>
    </message>
    <message>
        <source>D beyond %1</source>
        <translation>D über %1</translation>
    </message>
    <message>
        <source>D beyond %1 - V</source>
        <translation>D über %1 - V</translation>
    </message>
    <message>
        <source>A beyond %1 degrees</source>
        <translation>A über %1 Grad</translation>
    </message>
    <message>
        <source>Not assessable by the equation: %1, where it gives RWL 0</source>
        <translation>Nach der Gleichung nicht beurteilbar: %1, dort ergibt sie RWL 0</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: %1, where it gives no AL</source>
        <translation>Nach der Richtlinie nicht beurteilbar: %1, dort ergibt sie keine AL</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1, not sustainable under a load</source>
        <translation>Nach der Gleichung nicht beurteilbar: RWL %1, unter Last nicht durchhaltbar</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1</source>
        <translation>Nach der Gleichung nicht beurteilbar: RWL %1</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1, not sustainable under a load</source>
        <translation>Nach der Richtlinie nicht beurteilbar: AL %1, unter Last nicht durchhaltbar</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1</source>
        <translation>Nach der Richtlinie nicht beurteilbar: AL %1</translation>
    </message>
    <message>
        <source>RWL %1, LI %2: %3</source>
        <translation>RWL %1, LI %2: %3</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is at or above the MPL</source>
        <translation>AL %1, MPL %2: Die Last von %3 erreicht oder überschreitet die MPL</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is below the AL</source>
        <translation>AL %1, MPL %2: Die Last von %3 liegt unter der AL</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 lies between them</source>
        <translation>AL %1, MPL %2: Die Last von %3 liegt dazwischen</translation>
    </message>
    <message>
        <source>%1 (cut-offs applied)</source>
        <translation>%1 (Gültigkeitsgrenzen angewendet)</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1 Hebung/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 Hebungen/min</translation>
    </message>
    <message>
        <source>1 up to 1 lift/min</source>
        <translation>1 bis 1 Hebung/min</translation>
    </message>
    <message>
        <source>1 - F/Fmax, F %1, Fmax %2</source>
        <translation>1 - F/Fmax, F %1, Fmax %2</translation>
    </message>
    <message>
        <source>table: %1, %2, V &gt;= %3</source>
        <translation>Tabelle: %1, %2, V &gt;= %3</translation>
    </message>
    <message>
        <source>table: %1, %2, V &lt; %3</source>
        <translation>Tabelle: %1, %2, V &lt; %3</translation>
    </message>
    <message>
        <source>At the destination: %1</source>
        <translation>Am Ziel: %1</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not sustainable, the job is above the limit.</source>
        <translation>Zusammengesetzter Hebeindex CLI = %1: nicht durchhaltbar, die Tätigkeit liegt über der Grenze.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: 1 or more, the job is at or above the limit.</source>
        <translation>Zusammengesetzter Hebeindex CLI = %1: 1 oder mehr, die Tätigkeit liegt an oder über der Grenze.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not assessable as below the limit, for a finding of severity &quot;limit&quot; holds for %2.</source>
        <translation>Zusammengesetzter Hebeindex CLI = %1: nicht als unter der Grenze beurteilbar, denn für %2 gilt ein Befund der Schwere „Grenze“.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: below 1, the job is below the limit.</source>
        <translation>Zusammengesetzter Hebeindex CLI = %1: unter 1, die Tätigkeit liegt unter der Grenze.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: undefined, the job cannot be judged.</source>
        <translation>Zusammengesetzter Hebeindex CLI = %1: nicht definiert, die Tätigkeit kann nicht beurteilt werden.</translation>
    </message>
    <message>
        <source>The task of rank 1 (the highest STLI), where the CLI starts: %1.</source>
        <translation>Die Aufgabe auf Rang 1 (höchster STLI), mit der der CLI beginnt: %1.</translation>
    </message>
    <message>
        <source>The equation&apos;s cut-offs are applied: HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees.</source>
        <translation>Die Gültigkeitsgrenzen der Gleichung sind angewendet: HM, VM, DM und AM sind 0 jenseits von H 63 cm, V 175 cm, D 175 cm und A 135 Grad.</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>LI = %1</translation>
    </message>
    <message>
        <source>%1, below 1: nominal. The load is below the recommended weight limit for nearly all healthy workers.</source>
        <translation>%1, unter 1: nominal. Die Last liegt für nahezu alle gesunden Beschäftigten unter der empfohlenen Gewichtsgrenze.</translation>
    </message>
    <message>
        <source>%1, 1 or more and below 3: increased risk for some workers. Redesign of the task is advised.</source>
        <translation>%1, 1 oder mehr und unter 3: erhöhtes Risiko für einige Beschäftigte. Eine Umgestaltung der Aufgabe wird empfohlen.</translation>
    </message>
    <message>
        <source>%1, 3 or more: high risk for most workers. The task should be redesigned.</source>
        <translation>%1, 3 oder mehr: hohes Risiko für die meisten Beschäftigten. Die Aufgabe sollte umgestaltet werden.</translation>
    </message>
    <message>
        <source>The load is below the action limit (AL): acceptable for most workers.</source>
        <translation>Die Last liegt unter der Aktionsgrenze (AL): für die meisten Beschäftigten akzeptabel.</translation>
    </message>
    <message>
        <source>The load is at or above the action limit (AL) and below the maximum permissible limit (MPL): administrative controls are required.</source>
        <translation>Die Last erreicht oder überschreitet die Aktionsgrenze (AL) und liegt unter der maximal zulässigen Grenze (MPL): Organisatorische Maßnahmen sind erforderlich.</translation>
    </message>
    <message>
        <source>The load is at or above the maximum permissible limit (MPL): unacceptable, engineering controls are required.</source>
        <translation>Die Last erreicht oder überschreitet die maximal zulässige Grenze (MPL): nicht akzeptabel, technische Maßnahmen sind erforderlich.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the equation. %1 The equation gives RWL = 0 there: the task must be redesigned or assessed another way.</source>
        <translation>Nicht beurteilbar: Die Aufgabe liegt außerhalb der Gleichung. %1 Die Gleichung ergibt dort RWL = 0: Die Aufgabe muss umgestaltet oder auf andere Weise beurteilt werden.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the guideline. %1 The task must be redesigned or assessed another way.</source>
        <translation>Nicht beurteilbar: Die Aufgabe liegt außerhalb der Richtlinie. %1 Die Aufgabe muss umgestaltet oder auf andere Weise beurteilt werden.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1 and LI = %2.</source>
        <translation>Nur zur Orientierung: Die Formeln wie geschrieben ergeben RWL = %1 und LI = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1 and load / AL = %2.</source>
        <translation>Nur zur Orientierung: Die Formeln wie geschrieben ergeben AL = %1 und Last / AL = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1.</source>
        <translation>Nur zur Orientierung: Die Formeln wie geschrieben ergeben RWL = %1.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1.</source>
        <translation>Nur zur Orientierung: Die Formeln wie geschrieben ergeben AL = %1.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Nicht beurteilbar: RWL = %1, unter diesen Bedingungen darf keine Last gehoben werden: nicht durchhaltbar, der Index ist unendlich. Die Aufgabe muss umgestaltet oder auf andere Weise beurteilt werden.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Nicht beurteilbar: RWL = %1, unter diesen Bedingungen darf keine Last gehoben werden. Die Aufgabe muss umgestaltet oder auf andere Weise beurteilt werden.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Nicht beurteilbar: AL = %1, unter diesen Bedingungen darf keine Last gehoben werden: nicht durchhaltbar, der Index ist unendlich. Die Aufgabe muss umgestaltet oder auf andere Weise beurteilt werden.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Nicht beurteilbar: AL = %1, unter diesen Bedingungen darf keine Last gehoben werden. Die Aufgabe muss umgestaltet oder auf andere Weise beurteilt werden.</translation>
    </message>
</context>
</TS>
