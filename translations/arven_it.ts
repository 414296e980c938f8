<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AreaTexts</name>
    <message>
        <source>LOAD = %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lifts/minute = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours of work %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOOD Coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIR Coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POOR Coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model - 1991</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model - 1981</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 23 kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 40 kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL %1 kg, %2, LI %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within the limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over the limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over the maximum permissible limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over the action limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within the action limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL %1 kg, MPL %2 kg, %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArvenCommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the files given, without a window, and prints one JSON line per assessment file (- reads one from standard input) and CSV for a .csv table of tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the report of an assessment file as a PDF document, without a window: --report FILE.arven OUT.pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks the language given (en, es, pt_BR, de, fr, it) in place of the environment&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assesses a manual lifting task by the 1981 lifting guideline (AL, MPL) or the 1991 revised lifting equation (RWL, LI).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An assessment (.arven) to open; with --compute, the assessments and .csv tables to compute; with --report, the assessment and the PDF to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is not one the program speaks (en, es, pt_BR, de, fr, it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report and --compute cannot be combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report needs an assessment file and the PDF file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--compute needs at least one file (- for standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentFileCommands</name>
    <message>
        <source>Open Assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Assessment As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment &amp;Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assessment &quot;%1&quot; has unsaved changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assessment was not opened. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assessment was not saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The untitled assessment has unsaved changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed by another program since it was opened or saved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite that change with the assessment in this window, or save it as another file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>ARVEN did not end normally while it was open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARVEN did not end normally while it was open; it was based on &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the unsaved assessment of %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputeCommand</name>
    <message>
        <source>%1: cannot be opened: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be read: %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutOffsSetting</name>
    <message>
        <source>Apply the Equation&apos;s &amp;Cut-offs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees, as the 1991 equation sets them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsDialog</name>
    <message>
        <source>Assessment Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analyst:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactorSheet</name>
    <message>
        <source>Horizontal Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied or the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Quick Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About ARVEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About ARVEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;A calculator for the ergonomic assessment of a manual lifting task. For the 1991 revised lifting equation it computes the Recommended Weight Limit (RWL) and the Lifting Index (LI = load / RWL); for the 1981 lifting guideline the Action Limit (AL) and the Maximum Permissible Limit (MPL = 3 &amp;times; AL), each with the multipliers it is made of.&lt;/p&gt;&lt;p&gt;ARVEN supports professional judgement; it does not replace it. Its results are only as sound as the measurements entered, and they mean something only for tasks within the equations&apos; limits (Help &amp;gt; Quick Guide).&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. ARVEN comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;Qt version %2 (built with %3).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitChart</name>
    <message>
        <source>LI = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OriginDestinationWindow</name>
    <message>
        <source>Origin and Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, duration, coupling and D are shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worker re-grasps the load at the destination, holds it there momentarily, or positions or guides it: both ends are computed and the one with the greater LI governs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in the views:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set D From the Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>governs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No destination: the origin is the task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With significant control the end with the greater LI governs: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without significant control the origin governs: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 governs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;No findings&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reach the limit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>views: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination not used by the 1981 guideline · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> LI </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (governs)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>&quot;%1&quot; was changed on disk: &lt;a href=&quot;reload&quot;&gt;File &amp;gt; Reload&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk; File, Reload reads it again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No printer is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source> hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1991 revised lifting equation (RWL, LI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1981 lifting guideline (AL, MPL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation&apos;s cut-offs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applied: HM, VM, DM and AM are 0 beyond the ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not applied: the formulas as written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not used by the 1981 guideline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal location H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical location V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical travel distance D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry angle A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lifts/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal multiplier HM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical multiplier VM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance multiplier DM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency multiplier FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupling multiplier CM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry multiplier AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal factor HF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical factor VF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance factor DF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency factor FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliers and result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended weight limit RWL = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifting index LI = load / RWL = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action limit AL = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum permissible limit MPL = 3 x AL = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; load / AL = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No findings: every input lies within the range of the guideline in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiting factor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To bring the task within the limit, any one of these changes alone would do, with everything else unchanged:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel distance D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composite job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tasks; duration of the job %2. Computed by the 1991 revised lifting equation; the tasks are ranked by decreasing STLI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tasks, with their frequency-independent (FI) and single-task (ST) limits and indices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The steps of the composite lifting index, in rank order: each adds the next task&apos;s FILI times the change of 1/FM as its frequency joins the sum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The findings of each task, as the task check gives them for a single task:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composite lifting index CLI = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: 1 or more, the job is at or above the limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: not assessable as below the limit, for a finding of severity &quot;limit&quot; holds for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: below 1, the job is below the limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s, and the destination&apos;s are shown for information only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater lifting index governs: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs and the destination is shown for information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> governs, where the recommended weight limit is zero and the lifting index undefined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> governs, LI = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: above 3, high risk for most workers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: above 1 and up to 3, increased risk for some workers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: at or below 1, yet a finding of severity &quot;limit&quot; holds at an end (see below), so the task is not within the limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: at or below 1, within the recommended weight limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin and destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load / AL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>governs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governing end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load, the frequency, the duration, the coupling type and the travel distance D are shared by both ends; each end is computed with its own H, V and A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Limiting factor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifting assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> style=&quot;font-size: 7.5pt&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Expor&amp;t Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not exported. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not printed. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page is too small for the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer or file could not be opened for the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not accept a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not accept the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCFDlg</name>
    <message>
        <source>Coupling Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOOD - good handles or cutouts or comfortable wrapping grips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIR - fair handles or grips with 90 deg hand flexure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POOR - no handles and difficult gripping.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDataDlg</name>
    <message>
        <source>Enter values for the lift parameters in the above edit boxes.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal location of the hands from midpoint between the ankles.  Measure at the origin and the destination of the lift (cm or in).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical location of the hands from the floor.  Measure at the origin and destination of the lift (cm or in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical travel distance between the origin and the destination of the lift (cm or in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of asymmetry - angular displacement of the load from the sagital plane.  Measure at the origin and destination of the lift (degrees).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average frequency rate of lifting measured in lifts per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration refers to continous lifting for the period set followed by appropiate recovery periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand-to-container coupling. Good coupling generally refers to good handles or cutouts, or comfortable wrapping grips.  Fair coupling refers to fair handles or grips with 90 deg hand flexure.  Poor coupling is with no handles and difficult gripping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load weight in (Kg or lb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Lift Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (lifts /min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration (hr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupling Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empirial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL &amp; LI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL = %1;  LI = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load (lb)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Task Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Composite Job...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Origin and Destination...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Factor Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The factor sheet was not printed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The factor sheet was not exported. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composite Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary of Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not constructed as yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not accept the document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFreqDlg</name>
    <message>
        <source>Duration and Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration hr</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoadDlg</name>
    <message>
        <source>Edit Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load (Kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load (Kg):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load (lb):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQuickGuide</name>
    <message>
        <source>ARVEN Quick Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskCheck</name>
    <message>
        <source>Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beyond %1 (%2 = %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cut-offs are applied; the formula as written would give %1 = %2, for reference only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computed %1 (%2) is shown for reference only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the task lies outside the 1981 guideline&apos;s range; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands closer than %1 (H = %2) are taken as %1: HM stays 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; the curve&apos;s %2/H value (%3) is shown for reference only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the equation assumes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the guideline assumes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the equation sets VM to 0; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel under %1 (D = %2) is taken as %1: DM stays 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the equation sets DM to 0; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D = %1 is beyond %2 - V = %3: the lift would end above %2 and the task lies outside the 1981 guideline&apos;s range; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle is a magnitude: enter it without a sign (A = %1 makes AM %2, more than 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the equation sets AM to 0; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands at or above %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands below %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency (%1) reaches the guideline&apos;s maximum of %2 lifts/min for this height and duration (%3): FM is %4 and the AL is 0 or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A negative load (%1) has no meaning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2: no load may be lifted under these conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LI = %1, 3 or more: high risk for most workers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LI = %1, 1 or more: the load (%2) is at or above the recommended weight limit (%3): increased risk for some workers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load (%1) is at or above the MPL (%2 = 3 AL): unacceptable; engineering controls are called for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load (%1) is at or above the AL (%2): administrative controls are called for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 with %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reachable by this factor alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the end of the range the equation covers, gives %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the end of the range the guideline covers, gives %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would %2 with everything else unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is 0 or less: no load is within it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A load of %1, below the %2 (%3), would %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1981 guideline has no asymmetry factor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bring LI below 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raise the AL above the load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already 1: %2 alone cannot %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other multipliers leave no limit above 0: %1 alone cannot %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even at %1 = %2, where %3 is 1, %4: %1 alone cannot %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D = %1 differs by more than %2 from the travel between the ends (|V destination - V origin| = %3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskCheckWindow</name>
    <message>
        <source>Task Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task as last computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While dragging: %1 = %2 %3, applied when the mouse is released.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As typed in the Dialog View, before Compute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number yet, so taken as last applied: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guideline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiting factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every multiplier is 1: no factor lowers the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smallest multiplier, the one that lowers the %1 most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reach the limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: every input lies within the range the %1 was made for, and the load is below the %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load is below the %1: nothing needs to change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskStatusBar</name>
    <message>
        <source>No multiplier lowers the limit: each is 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 finding (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 findings, most severe (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Switch to the 1991 Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the 1981 Guideline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Metric Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Imperial Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lifts/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Task to the Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a Task from the Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot; in the Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder the Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the Assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the Energy Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
