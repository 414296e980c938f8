<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AreaTexts</name>
    <message>
        <source>LOAD = %1 kg</source>
        <translation>CARGA = %1 kg</translation>
    </message>
    <message>
        <source>lifts/minute = %1</source>
        <translation>lev/minuto = %1</translation>
    </message>
    <message>
        <source>hours of work %1</source>
        <translation>duración %1 h</translation>
    </message>
    <message>
        <source>GOOD Coupling</source>
        <translation>Agarre BUENO</translation>
    </message>
    <message>
        <source>FAIR Coupling</source>
        <translation>Agarre REGULAR</translation>
    </message>
    <message>
        <source>POOR Coupling</source>
        <translation>Agarre MALO</translation>
    </message>
    <message>
        <source>Model - 1991</source>
        <translation>Modelo - 1991</translation>
    </message>
    <message>
        <source>Model - 1981</source>
        <translation>Modelo - 1981</translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation>TABLA</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 23 kg)</source>
        <translation>(CONST. DE CARGA = 23 kg)</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 40 kg)</source>
        <translation>(CONST. DE CARGA = 40 kg)</translation>
    </message>
    <message>
        <source>load %1 kg</source>
        <translation>carga %1 kg</translation>
    </message>
    <message>
        <source>RWL %1 kg, %2, LI %3, %4</source>
        <translation>LPR %1 kg, %2, IL %3, %4</translation>
    </message>
    <message>
        <source>within the limit</source>
        <translation>dentro del límite</translation>
    </message>
    <message>
        <source>over the limit</source>
        <translation>por encima del límite</translation>
    </message>
    <message>
        <source>over the maximum permissible limit</source>
        <translation>por encima del límite máximo permisible</translation>
    </message>
    <message>
        <source>over the action limit</source>
        <translation>por encima del límite de acción</translation>
    </message>
    <message>
        <source>within the action limit</source>
        <translation>dentro del límite de acción</translation>
    </message>
    <message>
        <source>AL %1 kg, MPL %2 kg, %3, %4</source>
        <translation>LA %1 kg, LMP %2 kg, %3, %4</translation>
    </message>
</context>
<context>
    <name>ArvenCommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Computes the files given, without a window, and prints one JSON line per assessment file (- reads one from standard input) and CSV for a .csv table of tasks.</source>
        <translation>Calcula los archivos indicados, sin ventana, y escribe una línea JSON por archivo de evaluación (- lee uno de la entrada estándar) y CSV para una tabla de tareas .csv.</translation>
    </message>
    <message>
        <source>Writes the report of an assessment file as a PDF document, without a window: --report FILE.arven OUT.pdf.</source>
        <translation>Escribe el informe de un archivo de evaluación como documento PDF, sin ventana: --report ARCHIVO.arven SALIDA.pdf.</translation>
    </message>
    <message>
        <source>Speaks the language given (en, es, pt_BR, de, fr, it) in place of the environment&apos;s.</source>
        <translation>Usa el idioma indicado (en, es, pt_BR, de, fr, it) en lugar del idioma del entorno.</translation>
    </message>
    <message>
        <source>Assesses a manual lifting task by the 1981 lifting guideline (AL, MPL) or the 1991 revised lifting equation (RWL, LI).</source>
        <translation>Evalúa una tarea de levantamiento manual de cargas según la guía de levantamiento de 1981 (LA, LMP) o la ecuación revisada de levantamiento de 1991 (LPR, IL).</translation>
    </message>
    <message>
        <source>An assessment (.arven) to open; with --compute, the assessments and .csv tables to compute; with --report, the assessment and the PDF to write.</source>
        <translation>Una evaluación (.arven) que abrir; con --compute, las evaluaciones y tablas .csv que calcular; con --report, la evaluación y el PDF que escribir.</translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is not one the program speaks (en, es, pt_BR, de, fr, it)</source>
        <translation>el programa no habla el idioma &quot;%1&quot; (en, es, pt_BR, de, fr, it)</translation>
    </message>
    <message>
        <source>--report and --compute cannot be combined</source>
        <translation>--report y --compute no se pueden combinar</translation>
    </message>
    <message>
        <source>--report needs an assessment file and the PDF file to write</source>
        <translation>--report necesita un archivo de evaluación y el archivo PDF que escribir</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Pruebe &quot;%1 --help&quot; para más información.
</translation>
    </message>
    <message>
        <source>--compute needs at least one file (- for standard input)</source>
        <translation>--compute necesita al menos un archivo (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>solo se puede abrir un archivo a la vez</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[archivo...]</translation>
    </message>
</context>
<context>
    <name>AssessmentFile</name>
    <message>
        <source>is &quot;%1&quot;, not a date such as &quot;2026-12-22&quot;</source>
        <translation>vale &quot;%1&quot;, que no es una fecha como &quot;2026-12-22&quot;</translation>
    </message>
    <message>
        <source>is larger than 1 MiB (%1 bytes) and was not read</source>
        <translation>ocupa más de 1 MiB (%1 bytes) y no se leyó</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (no JSON object)</source>
        <translation>no es una evaluación de ARVEN (no hay ningún objeto JSON)</translation>
    </message>
    <message>
        <source>must be &quot;arven-assessment&quot;</source>
        <translation>debe ser &quot;arven-assessment&quot;</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (%1)</source>
        <translation>no es una evaluación de ARVEN (%1)</translation>
    </message>
    <message>
        <source>is %1, not a version of this format</source>
        <translation>vale %1, que no es una versión de este formato</translation>
    </message>
    <message>
        <source>is %1, newer than this program reads (%2)</source>
        <translation>vale %1, más reciente de lo que lee este programa (%2)</translation>
    </message>
    <message>
        <source>is larger than 1 MiB and was not read</source>
        <translation>ocupa más de 1 MiB y no se leyó</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>AssessmentFileCommands</name>
    <message>
        <source>Open Assessment</source>
        <translation>Abrir evaluación</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven);;All files (*)</source>
        <translation>Evaluaciones de ARVEN (*.arven);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Assessment As</source>
        <translation>Guardar evaluación como</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven)</source>
        <translation>Evaluaciones de ARVEN (*.arven)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Assessment &amp;Details...</source>
        <translation>&amp;Datos de la evaluación...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vaciar menú</translation>
    </message>
    <message>
        <source>The assessment &quot;%1&quot; has unsaved changes.</source>
        <translation>La evaluación &quot;%1&quot; tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>The assessment was not opened. %1</source>
        <translation>No se abrió la evaluación. %1</translation>
    </message>
    <message>
        <source>The assessment was not saved. %1</source>
        <translation>No se guardó la evaluación. %1</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>Re&amp;cargar</translation>
    </message>
    <message>
        <source>The untitled assessment has unsaved changes.</source>
        <translation>La evaluación sin título tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed by another program since it was opened or saved here.</source>
        <translation>Otro programa ha modificado el archivo &quot;%1&quot; desde que se abrió o se guardó aquí.</translation>
    </message>
    <message>
        <source>Overwrite that change with the assessment in this window, or save it as another file?</source>
        <translation>¿Sobrescribir ese cambio con la evaluación de esta ventana o guardarla como otro archivo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
</context>
<context>
    <name>AssessmentHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>AssessmentJob</name>
    <message>
        <source>is %1, not a number of lifts per minute (0 or more)</source>
        <translation>vale %1, que no es un número de levantamientos por minuto (0 o más)</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>ARVEN did not end normally while it was open.</source>
        <translation>ARVEN no terminó con normalidad mientras estaba abierta.</translation>
    </message>
    <message>
        <source>ARVEN did not end normally while it was open; it was based on &quot;%1&quot;.</source>
        <translation>ARVEN no terminó con normalidad mientras estaba abierta; se basaba en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Restore the unsaved assessment of %1?</source>
        <translation>¿Restaurar la evaluación sin guardar del %1?</translation>
    </message>
</context>
<context>
    <name>CompositeEndsEditor</name>
    <message>
        <source>No task chosen.</source>
        <translation>No hay ninguna tarea elegida.</translation>
    </message>
    <message>
        <source>No destination: the origin governs.</source>
        <translation>Sin destino: rige el origen.</translation>
    </message>
    <message>
        <source>%1 governs: the end with the lower STRWL.</source>
        <translation>Extremo que rige: %1, el de menor STRWL.</translation>
    </message>
    <message>
        <source>Origin governs: without significant control the destination is for information.</source>
        <translation>Rige el origen: sin control significativo, el destino es solo informativo.</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>No es un número: no se tomó el valor.</translation>
    </message>
    <message>
        <source>Destination of the chosen task</source>
        <translation>Destino de la tarea elegida</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, coupling and D are shared.</source>
        <translation>Donde se deja la carga: con sus propios H, V y A; la carga, la frecuencia, el agarre y D son comunes.</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destino %1</translation>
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
        <translation>Control significativo en el destino</translation>
    </message>
</context>
<context>
    <name>CompositeJob</name>
    <message>
        <source>not sustainable</source>
        <translation>insostenible</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Carga (kg)</translation>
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
        <translation>Frecuencia (/min)</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Agarre</translation>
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
        <translation>Rango</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Rige</translation>
    </message>
    <message>
        <source>Frequency sum (/min)</source>
        <translation>Suma de frec. (/min)</translation>
    </message>
    <message>
        <source>FM of sum</source>
        <translation>FM de la suma</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>Duration (hours)</source>
        <translation>Duración (horas)</translation>
    </message>
    <message>
        <source>CLI</source>
        <translation>ILC</translation>
    </message>
</context>
<context>
    <name>CompositeJobWindow</name>
    <message>
        <source>Each task is a lift of its own: FIRWL is its limit at any frequency (FM = 1), STRWL its limit at its own frequency, FILI and STLI the load over each. The tasks are ranked by STLI, highest first (equal ones keep their order). The CLI starts from the STLI of rank 1; each further task adds its FILI times the growth of 1/FM as its frequency joins the sum of those before it. The FM of a summed frequency uses the V &gt;= 75 cm column only while every task so far lifts at or above 75 cm, and the V &lt; 75 cm column as soon as one lifts lower: that column never allows more, the protective choice. Frequencies between the table&apos;s rows are interpolated; above 15 lifts/min FM is 0 and the job is not sustainable. Values are metric; the job has one duration.</source>
        <translation>Cada tarea es un levantamiento propio: FIRWL es su límite a cualquier frecuencia (FM = 1), STRWL su límite a su propia frecuencia, FILI y STLI la carga dividida por cada uno. Las tareas se ordenan por STLI, de mayor a menor (las iguales conservan su orden). El ILC parte del STLI de rango 1; cada tarea siguiente suma su FILI multiplicado por el aumento de 1/FM al añadir su frecuencia a la suma de las anteriores. El FM de una frecuencia sumada usa la columna V &gt;= 75 cm solo mientras todas las tareas hasta entonces levantan a 75 cm o más, y la columna V &lt; 75 cm en cuanto una levanta más abajo: esa columna nunca permite más, la opción prudente. Las frecuencias entre las filas de la tabla se interpolan; por encima de 15 lev/min FM vale 0 y el trabajo es insostenible. Los valores son métricos; el trabajo tiene una sola duración.</translation>
    </message>
    <message>
        <source>Composite Job - ARVEN</source>
        <translation>Trabajo compuesto - ARVEN</translation>
    </message>
    <message>
        <source>&amp;Duration of the job (hours):</source>
        <translation>&amp;Duración del trabajo (horas):</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>&amp;Add Current Task</source>
        <translation>&amp;Añadir la tarea actual</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Edit in Main Window</source>
        <translation>&amp;Editar en la ventana principal</translation>
    </message>
    <message>
        <source>Update &amp;From Main Window</source>
        <translation>Actuali&amp;zar desde la ventana principal</translation>
    </message>
    <message>
        <source>Findings of the tasks</source>
        <translation>Observaciones de las tareas</translation>
    </message>
    <message>
        <source>Steps of the composite lifting index</source>
        <translation>Pasos del índice de levantamiento compuesto</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copiar como texto</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarea %1</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>sin observaciones.</translation>
    </message>
    <message>
        <source>Findings of each task, as a single task gets them:</source>
        <translation>Observaciones de cada tarea, tal como las tendría como tarea simple:</translation>
    </message>
    <message>
        <source>CLI = %1</source>
        <translation>ILC = %1</translation>
    </message>
    <message>
        <source>The main window&apos;s task was added as task %1.</source>
        <translation>La tarea de la ventana principal se añadió como tarea %1.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>Task %1 is in the main window: change it there (drag its cursors), then Update From Main Window.</source>
        <translation>La tarea %1 está en la ventana principal: cámbiela allí (arrastre sus cursores) y luego pulse Actualizar desde la ventana principal.</translation>
    </message>
    <message>
        <source>The main window shows its frequency as &quot;%1&quot; lifts/min.</source>
        <translation>La ventana principal muestra su frecuencia como &quot;%1&quot; lev/min.</translation>
    </message>
    <message>
        <source>Task %1 was updated from the main window.</source>
        <translation>La tarea %1 se actualizó desde la ventana principal.</translation>
    </message>
    <message>
        <source>The tables were copied as text.</source>
        <translation>Las tablas se copiaron como texto.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>The composite job was not exported to %1. %2</source>
        <translation>No se exportó el trabajo compuesto a %1. %2</translation>
    </message>
</context>
<context>
    <name>CompositeTaskModel</name>
    <message>
        <source>An index of this task alone exceeds 1</source>
        <translation>Un índice de esta tarea por sí sola supera 1</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarea %1</translation>
    </message>
    <message>
        <source>Task %1 (%2)</source>
        <translation>Tarea %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 not valid: Good, Fair or Poor</source>
        <translation>%1: %2 no válido: Bueno, Regular o Malo</translation>
    </message>
    <message>
        <source>%1: %2 not valid</source>
        <translation>%1: %2 no válido</translation>
    </message>
    <message>
        <source>%1: %2 not valid: lifts per minute cannot be negative</source>
        <translation>%1: %2 no válido: los levantamientos por minuto no pueden ser negativos</translation>
    </message>
</context>
<context>
    <name>ComputeCommand</name>
    <message>
        <source>%1: cannot be opened: %2
</source>
        <translation>%1: no se puede abrir: %2
</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2
</source>
        <translation>%1: no se puede leer: %2
</translation>
    </message>
</context>
<context>
    <name>CutOffsSetting</name>
    <message>
        <source>Apply the Equation&apos;s &amp;Cut-offs</source>
        <translation>Aplicar los &amp;valores de corte de la ecuación</translation>
    </message>
    <message>
        <source>HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees, as the 1991 equation sets them</source>
        <translation>HM, VM, DM y AM valen 0 más allá de H 63 cm, V 175 cm, D 175 cm y A 135 grados, como los fija la ecuación de 1991</translation>
    </message>
</context>
<context>
    <name>DetailsDialog</name>
    <message>
        <source>Assessment Details</source>
        <translation>Datos de la evaluación</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Analyst:</source>
        <translation>&amp;Analista:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
</context>
<context>
    <name>FactorSheet</name>
    <message>
        <source>Horizontal Factor</source>
        <translation>Factor horizontal</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Factor vertical</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Factor de distancia</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Factor de asimetría</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Carga y factores de tabla</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>permission denied or the disk is full</source>
        <translation>permiso denegado o disco lleno</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Quick Guide</source>
        <translation>&amp;Guía rápida</translation>
    </message>
    <message>
        <source>&amp;About ARVEN</source>
        <translation>&amp;Acerca de ARVEN</translation>
    </message>
    <message>
        <source>About ARVEN</source>
        <translation>Acerca de ARVEN</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;A calculator for the ergonomic assessment of a manual lifting task. For the 1991 revised lifting equation it computes the Recommended Weight Limit (RWL) and the Lifting Index (LI = load / RWL); for the 1981 lifting guideline the Action Limit (AL) and the Maximum Permissible Limit (MPL = 3 &amp;times; AL), each with the multipliers it is made of.&lt;/p&gt;&lt;p&gt;ARVEN supports professional judgement; it does not replace it. Its results are only as sound as the measurements entered, and they mean something only for tasks within the equations&apos; limits (Help &amp;gt; Quick Guide).&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. ARVEN comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;Qt version %2 (built with %3).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;Una calculadora para la evaluación ergonómica de una tarea de levantamiento manual de cargas. Para la ecuación revisada de levantamiento de 1991 calcula el Límite de Peso Recomendado (LPR) y el Índice de Levantamiento (IL = carga / LPR); para la guía de levantamiento de 1981, el Límite de Acción (LA) y el Límite Máximo Permisible (LMP = 3 &amp;times; LA), cada uno con los factores que lo componen.&lt;/p&gt;&lt;p&gt;ARVEN apoya el juicio profesional; no lo sustituye. Sus resultados valen lo que valgan las mediciones introducidas, y solo tienen sentido para tareas dentro de los límites de las ecuaciones (Ayuda &amp;gt; Guía rápida).&lt;/p&gt;&lt;p&gt;Licencia: GNU General Public License, versión 3 o posterior. ARVEN se ofrece sin ninguna garantía.&lt;/p&gt;&lt;p&gt;Versión de Qt %2 (compilado con %3).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JsonFields</name>
    <message>
        <source>field &quot;%1&quot; %2</source>
        <translation>el campo &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>no figura</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>debe ser un objeto</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>debe ser un texto</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>debe ser un número</translation>
    </message>
    <message>
        <source>must be a finite number</source>
        <translation>debe ser un número finito</translation>
    </message>
    <message>
        <source>is %1, beyond the range of a 32-bit float</source>
        <translation>vale %1, fuera del rango de un float de 32 bits</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>debe ser true o false</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>debe ser una lista</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; must be an object</source>
        <translation>el campo &quot;%1&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>debe ser un número entero</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not one of %2</source>
        <translation>vale &quot;%1&quot;, que no es ninguno de %2</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>debe ser uno de %1</translation>
    </message>
    <message>
        <source>must be null or one of %1</source>
        <translation>debe ser null o uno de %1</translation>
    </message>
</context>
<context>
    <name>LiftEnds</name>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
</context>
<context>
    <name>LimitChart</name>
    <message>
        <source>LI = %1</source>
        <translation>IL = %1</translation>
    </message>
    <message>
        <source>RWL = %1</source>
        <translation>LPR = %1</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>LPR</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>AL=%1</source>
        <translation>LA=%1</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>LA</translation>
    </message>
    <message>
        <source>MPL</source>
        <translation>LMP</translation>
    </message>
</context>
<context>
    <name>OriginDestinationWindow</name>
    <message>
        <source>Origin and Destination</source>
        <translation>Origen y destino</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, duration, coupling and D are shared.</source>
        <translation>Donde se deja la carga: con sus propios H, V y A; la carga, la frecuencia, la duración, el agarre y D son comunes.</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Control significativo en el destino</translation>
    </message>
    <message>
        <source>The worker re-grasps the load at the destination, holds it there momentarily, or positions or guides it: both ends are computed and the one with the greater LI governs.</source>
        <translation>El trabajador vuelve a agarrar la carga en el destino, la sostiene allí un momento o la coloca o guía: se calculan ambos extremos y rige el de mayor IL.</translation>
    </message>
    <message>
        <source>Show in the views:</source>
        <translation>Mostrar en las vistas:</translation>
    </message>
    <message>
        <source>Set D From the Ends</source>
        <translation>Fijar D según los extremos</translation>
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
        <translation>rige</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>no lo usa la guía de 1981</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>a título informativo</translation>
    </message>
    <message>
        <source>No destination: the origin is the task.</source>
        <translation>Sin destino: el origen es la tarea.</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>La guía de 1981 no usa el destino.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No findings&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sin observaciones&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Limitante: %1</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>No es un número: no se tomó el valor.</translation>
    </message>
    <message>
        <source>views: %1</source>
        <translation>vistas: %1</translation>
    </message>
    <message>
        <source>Destination not used by the 1981 guideline · %1</source>
        <translation>Destino no usado por la guía de 1981 · %1</translation>
    </message>
    <message>
        <source>%1 LI %2 (governs)</source>
        <translation>%1 IL %2 (rige)</translation>
    </message>
    <message>
        <source>%1 LI %2</source>
        <translation>%1 IL %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an end and an input, as &quot;Origin H&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>RWL %1 kg</source>
        <translation>LPR %1 kg</translation>
    </message>
    <message>
        <source>RWL %1 lb</source>
        <translation>LPR %1 lb</translation>
    </message>
    <message>
        <source>AL %1 kg</source>
        <translation>LA %1 kg</translation>
    </message>
    <message>
        <source>AL %1 lb</source>
        <translation>LA %1 lb</translation>
    </message>
    <message>
        <source>With significant control the end with the greater LI governs: %1 governs.</source>
        <translation>Con control significativo rige el extremo de mayor IL: %1.</translation>
    </message>
    <message>
        <source>Without significant control the origin governs: %1 governs.</source>
        <translation>Sin control significativo rige el origen: %1.</translation>
    </message>
    <message>
        <source>To reach the limit: %1</source>
        <translation>Para alcanzar el límite: %1</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>IL</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>&quot;%1&quot; was changed on disk: &lt;a href=&quot;reload&quot;&gt;File &amp;gt; Reload&lt;/a&gt;</source>
        <translation>&quot;%1&quot; se modificó en el disco: &lt;a href=&quot;reload&quot;&gt;Archivo &amp;gt; Recargar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk; File, Reload reads it again</source>
        <translation>&quot;%1&quot; se modificó en el disco; Archivo, Recargar lo vuelve a leer</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No printer is available.</source>
        <translation>No hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>No se pudo iniciar el documento PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the document.</source>
        <translation>La impresora &quot;%1&quot; no pudo iniciar el documento.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source> hour</source>
        <translation> hora</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Analyst</source>
        <translation>Analista</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>1991 revised lifting equation (RWL, LI)</source>
        <translation>Ecuación revisada de levantamiento de 1991 (LPR, IL)</translation>
    </message>
    <message>
        <source>1981 lifting guideline (AL, MPL)</source>
        <translation>Guía de levantamiento de 1981 (LA, LMP)</translation>
    </message>
    <message>
        <source>Units entered</source>
        <translation>Unidades introducidas</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métricas</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperiales</translation>
    </message>
    <message>
        <source>Equation&apos;s cut-offs</source>
        <translation>Valores de corte de la ecuación</translation>
    </message>
    <message>
        <source>applied: HM, VM, DM and AM are 0 beyond the ranges</source>
        <translation>aplicados: HM, VM, DM y AM valen 0 fuera de los rangos</translation>
    </message>
    <message>
        <source>not applied: the formulas as written</source>
        <translation>no aplicados: las fórmulas tal como están escritas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source> (not used by the 1981 guideline)</source>
        <translation> (no lo usa la guía de 1981)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Horizontal location H</source>
        <translation>Distancia horizontal H</translation>
    </message>
    <message>
        <source>Vertical location V</source>
        <translation>Altura vertical V</translation>
    </message>
    <message>
        <source>Vertical travel distance D</source>
        <translation>Desplazamiento vertical D</translation>
    </message>
    <message>
        <source>Asymmetry angle A</source>
        <translation>Ángulo de asimetría A</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> grados</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source> lifts/min</source>
        <translation> lev/min</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Agarre</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos de entrada</translation>
    </message>
    <message>
        <source>Horizontal multiplier HM</source>
        <translation>Factor de distancia horizontal HM</translation>
    </message>
    <message>
        <source>Vertical multiplier VM</source>
        <translation>Factor de altura VM</translation>
    </message>
    <message>
        <source>Distance multiplier DM</source>
        <translation>Factor de desplazamiento vertical DM</translation>
    </message>
    <message>
        <source>Frequency multiplier FM</source>
        <translation>Factor de frecuencia FM</translation>
    </message>
    <message>
        <source>Coupling multiplier CM</source>
        <translation>Factor de agarre CM</translation>
    </message>
    <message>
        <source>Asymmetry multiplier AM</source>
        <translation>Factor de asimetría AM</translation>
    </message>
    <message>
        <source>Horizontal factor HF</source>
        <translation>Factor horizontal HF</translation>
    </message>
    <message>
        <source>Vertical factor VF</source>
        <translation>Factor vertical VF</translation>
    </message>
    <message>
        <source>Distance factor DF</source>
        <translation>Factor de distancia DF</translation>
    </message>
    <message>
        <source>Frequency factor FF</source>
        <translation>Factor de frecuencia FF</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Multipliers and result</source>
        <translation>Factores y resultado</translation>
    </message>
    <message>
        <source>Recommended weight limit RWL = </source>
        <translation>Límite de peso recomendado LPR = </translation>
    </message>
    <message>
        <source>Lifting index LI = load / RWL = </source>
        <translation>Índice de levantamiento IL = carga / LPR = </translation>
    </message>
    <message>
        <source>Action limit AL = </source>
        <translation>Límite de acción LA = </translation>
    </message>
    <message>
        <source>Maximum permissible limit MPL = 3 x AL = </source>
        <translation>Límite máximo permisible LMP = 3 x LA = </translation>
    </message>
    <message>
        <source>Load = </source>
        <translation>Carga = </translation>
    </message>
    <message>
        <source>; load / AL = </source>
        <translation>; carga / LA = </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Task check</source>
        <translation>Comprobación de la tarea</translation>
    </message>
    <message>
        <source>No findings: every input lies within the range of the guideline in force.</source>
        <translation>Sin observaciones: todos los datos de entrada están dentro del rango del método aplicado.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Limiting factor: </source>
        <translation>Factor limitante: </translation>
    </message>
    <message>
        <source>To bring the task within the limit, any one of these changes alone would do, with everything else unchanged:</source>
        <translation>Para que la tarea quede dentro del límite bastaría cualquiera de estos cambios por sí solo, sin cambiar nada más:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Travel distance D</source>
        <translation>Desplazamiento D</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Sin observaciones.</translation>
    </message>
    <message>
        <source>Composite job</source>
        <translation>Trabajo compuesto</translation>
    </message>
    <message>
        <source>%1 tasks; duration of the job %2. Computed by the 1991 revised lifting equation; the tasks are ranked by decreasing STLI.</source>
        <translation>%1 tareas; duración del trabajo %2. Calculado con la ecuación revisada de levantamiento de 1991; las tareas se ordenan por STLI decreciente.</translation>
    </message>
    <message>
        <source>The tasks, with their frequency-independent (FI) and single-task (ST) limits and indices:</source>
        <translation>Las tareas, con sus límites e índices independientes de la frecuencia (FI) y de tarea simple (ST):</translation>
    </message>
    <message>
        <source>The steps of the composite lifting index, in rank order: each adds the next task&apos;s FILI times the change of 1/FM as its frequency joins the sum.</source>
        <translation>Los pasos del índice de levantamiento compuesto, por orden de rango: cada uno suma el FILI de la tarea siguiente multiplicado por la variación de 1/FM al añadir su frecuencia a la suma.</translation>
    </message>
    <message>
        <source>The findings of each task, as the task check gives them for a single task:</source>
        <translation>Las observaciones de cada tarea, tal como las da la comprobación de una tarea simple:</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s, and the destination&apos;s are shown for information only.</source>
        <translation>La guía de 1981 no usa el destino: los valores del origen son los de la tarea, y los del destino se muestran solo a título informativo.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater lifting index governs: </source>
        <translation>Con control significativo en el destino rige el extremo con mayor índice de levantamiento: </translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs and the destination is shown for information: </source>
        <translation>Sin control significativo en el destino rige el origen, y el destino se muestra a título informativo: </translation>
    </message>
    <message>
        <source>Origin and destination</source>
        <translation>Origen y destino</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>LPR</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>LA</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>Load / AL</source>
        <translation>Carga / LA</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Control significativo en el destino</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>rige</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>no lo usa la guía de 1981</translation>
    </message>
    <message>
        <source>Governing end</source>
        <translation>Extremo que rige</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>a título informativo</translation>
    </message>
    <message>
        <source>The load, the frequency, the duration, the coupling type and the travel distance D are shared by both ends; each end is computed with its own H, V and A.</source>
        <translation>La carga, la frecuencia, la duración, el tipo de agarre y el desplazamiento D son comunes a ambos extremos; cada extremo se calcula con sus propios H, V y A.</translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>sin observaciones.</translation>
    </message>
    <message>
        <source>
Limiting factor: </source>
        <translation>
Factor limitante: </translation>
    </message>
    <message>
        <source>Lifting assessment</source>
        <translation>Evaluación del levantamiento</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>Factor sheet</source>
        <translation>Hoja de factores</translation>
    </message>
    <message>
        <source> style=&quot;font-size: 7.5pt&quot;</source>
        <translation> style=&quot;font-size: 7.5pt&quot;</translation>
    </message>
    <message>
        <source>%1 governs, %2</source>
        <translation>Extremo que rige: %1, %2</translation>
    </message>
    <message>
        <source>%1 governs. %2</source>
        <translation>Extremo que rige: %1. %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %2</source>
        <translation>Extremo que rige: %1; pero hay una observación de gravedad &quot;límite&quot; en el destino (véase más abajo), por lo que la tarea no está dentro del límite. Allí: %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %2</source>
        <translation>Extremo que rige: %1; pero hay una observación de gravedad &quot;límite&quot; en el origen (véase más abajo), por lo que la tarea no está dentro del límite. Allí: %2</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %3</source>
        <translation>Extremo que rige: %1, IL = %2; pero hay una observación de gravedad &quot;límite&quot; en el destino (véase más abajo), por lo que la tarea no está dentro del límite. Allí: %3</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %3</source>
        <translation>Extremo que rige: %1, IL = %2; pero hay una observación de gravedad &quot;límite&quot; en el origen (véase más abajo), por lo que la tarea no está dentro del límite. Allí: %3</translation>
    </message>
    <message>
        <source>Verdict on the job</source>
        <translation>Veredicto sobre el trabajo</translation>
    </message>
    <message>
        <source>The main window&apos;s task is task %1 of the job; it is set out in detail after the job.</source>
        <translation>La tarea de la ventana principal es la tarea %1 del trabajo; se detalla después del trabajo.</translation>
    </message>
    <message>
        <source>The main window&apos;s task is not one of the job&apos;s tasks: it is set out after the job for reference only, and the job&apos;s verdict does not include it.</source>
        <translation>La tarea de la ventana principal no es una de las tareas del trabajo: se expone después del trabajo solo como referencia, y el veredicto del trabajo no la incluye.</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Expor&amp;t Report...</source>
        <translation>Exportar in&amp;forme...</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>Im&amp;primir informe...</translation>
    </message>
    <message>
        <source>Copy &amp;Results</source>
        <translation>&amp;Copiar resultados</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report was not exported. %1</source>
        <translation>No se exportó el informe. %1</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>The report was not printed. %1</source>
        <translation>No se imprimió el informe. %1</translation>
    </message>
    <message>
        <source>Print Report Preview</source>
        <translation>Vista preliminar del informe</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>No se pudo dibujar la vista preliminar. %1</translation>
    </message>
    <message>
        <source>Print Report Previe&amp;w...</source>
        <translation>Vista pre&amp;liminar del informe...</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The page is too small for the report.</source>
        <translation>La página es demasiado pequeña para el informe.</translation>
    </message>
    <message>
        <source>The printer or file could not be opened for the report.</source>
        <translation>No se pudo abrir la impresora o el archivo para el informe.</translation>
    </message>
    <message>
        <source>The printer did not accept a new page.</source>
        <translation>La impresora no aceptó una página nueva.</translation>
    </message>
    <message>
        <source>The printer did not accept the report.</source>
        <translation>La impresora no aceptó el informe.</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>text after the end of the document</source>
        <translation>hay texto después del final del documento</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>se espera un valor</translation>
    </message>
    <message>
        <source>a digit is expected before &quot;.&quot;</source>
        <translation>se espera un dígito antes de &quot;.&quot;</translation>
    </message>
    <message>
        <source>a number has a leading zero</source>
        <translation>un número tiene un cero a la izquierda</translation>
    </message>
    <message>
        <source>a digit is expected</source>
        <translation>se espera un dígito</translation>
    </message>
    <message>
        <source>a digit is expected after &quot;.&quot;</source>
        <translation>se espera un dígito después de &quot;.&quot;</translation>
    </message>
    <message>
        <source>a digit is expected in the exponent</source>
        <translation>se espera un dígito en el exponente</translation>
    </message>
    <message>
        <source>a text is not valid UTF-8</source>
        <translation>un texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>a text is not closed</source>
        <translation>un texto no está cerrado</translation>
    </message>
    <message>
        <source>a control character (0x%1) inside a text must be written as an escape</source>
        <translation>un carácter de control (0x%1) dentro de un texto debe escribirse como secuencia de escape</translation>
    </message>
    <message>
        <source>&quot;\u&quot; needs four hexadecimal digits</source>
        <translation>&quot;\u&quot; necesita cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is not an escape</source>
        <translation>&quot;\%1&quot; no es una secuencia de escape</translation>
    </message>
    <message>
        <source>a key in quotes is expected</source>
        <translation>se espera una clave entre comillas</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>el campo &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>&quot;:&quot; is expected</source>
        <translation>se espera &quot;:&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; is expected</source>
        <translation>se espera &quot;,&quot; o &quot;}&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; is expected</source>
        <translation>se espera &quot;,&quot; o &quot;]&quot;</translation>
    </message>
    <message>
        <source>values nested deeper than %1 levels</source>
        <translation>valores anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>a &quot;\u&quot; escape is half of a surrogate pair</source>
        <translation>un escape &quot;\u&quot; es solo la mitad de un par sustituto</translation>
    </message>
</context>
<context>
    <name>TCFDlg</name>
    <message>
        <source>Coupling Factor</source>
        <translation>Factor de agarre</translation>
    </message>
    <message>
        <source>GOOD - good handles or cutouts or comfortable wrapping grips.</source>
        <translation>BUENO - asas o asideros buenos, o agarre cómodo envolvente.</translation>
    </message>
    <message>
        <source>FAIR - fair handles or grips with 90 deg hand flexure.</source>
        <translation>REGULAR - asas o asideros regulares, mano flexionada 90 deg.</translation>
    </message>
    <message>
        <source>POOR - no handles and difficult gripping.</source>
        <translation>MALO - sin asas y de agarre difícil.</translation>
    </message>
</context>
<context>
    <name>TDataDlg</name>
    <message>
        <source>Enter values for the lift parameters in the above edit boxes.  </source>
        <translation>Introduzca los valores del levantamiento en las casillas de arriba.  </translation>
    </message>
    <message>
        <source>Horizontal location of the hands from midpoint between the ankles.  Measure at the origin and the destination of the lift (cm or in).</source>
        <translation>Distancia horizontal de las manos al punto medio entre los tobillos.  Se mide en el origen y en el destino del levantamiento (cm o in).</translation>
    </message>
    <message>
        <source>Vertical location of the hands from the floor.  Measure at the origin and destination of the lift (cm or in)</source>
        <translation>Altura de las manos sobre el suelo.  Se mide en el origen y en el destino del levantamiento (cm o in)</translation>
    </message>
    <message>
        <source>Vertical travel distance between the origin and the destination of the lift (cm or in)</source>
        <translation>Desplazamiento vertical de la carga entre el origen y el destino del levantamiento (cm o in)</translation>
    </message>
    <message>
        <source>Angle of asymmetry - angular displacement of the load from the sagital plane.  Measure at the origin and destination of the lift (degrees).</source>
        <translation>Ángulo de asimetría - desplazamiento angular de la carga respecto al plano sagital.  Se mide en el origen y en el destino del levantamiento (grados).</translation>
    </message>
    <message>
        <source>Average frequency rate of lifting measured in lifts per minute</source>
        <translation>Frecuencia media de levantamiento, en levantamientos por minuto</translation>
    </message>
    <message>
        <source>Duration refers to continous lifting for the period set followed by appropiate recovery periods</source>
        <translation>La duración es el tiempo de levantamiento continuo indicado, seguido de los periodos de recuperación adecuados</translation>
    </message>
    <message>
        <source>Hand-to-container coupling. Good coupling generally refers to good handles or cutouts, or comfortable wrapping grips.  Fair coupling refers to fair handles or grips with 90 deg hand flexure.  Poor coupling is with no handles and difficult gripping.</source>
        <translation>Agarre mano-contenedor. Agarre bueno: en general asas o asideros buenos, o un agarre cómodo que envuelve el objeto.  Agarre regular: asas o asideros regulares, con la mano flexionada unos 90 deg.  Agarre malo: sin asas y de agarre difícil.</translation>
    </message>
    <message>
        <source>Load weight in (Kg or lb).</source>
        <translation>Peso de la carga en (Kg o lb).</translation>
    </message>
    <message>
        <source>Edit Lift Parameters</source>
        <translation>Editar datos del levantamiento</translation>
    </message>
    <message>
        <source>Horizontal (cm)</source>
        <translation>Horizontal (cm)</translation>
    </message>
    <message>
        <source>Vertical (cm)</source>
        <translation>Vertical (cm)</translation>
    </message>
    <message>
        <source>Distance (cm)</source>
        <translation>Distancia (cm)</translation>
    </message>
    <message>
        <source>Asymmetry (deg)</source>
        <translation>Asimetría (deg)</translation>
    </message>
    <message>
        <source>Frequency (lifts /min)</source>
        <translation>Frecuencia (lev /min)</translation>
    </message>
    <message>
        <source>Duration (hr)</source>
        <translation>Duración (hr)</translation>
    </message>
    <message>
        <source>Coupling Factor</source>
        <translation>Factor de agarre</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Carga (kg)</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métrico</translation>
    </message>
    <message>
        <source>empirial</source>
        <translation>imperial</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>RWL &amp; LI</source>
        <translation>LPR e IL</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>%1 not valid</source>
        <translation>%1 no válido</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>RWL = %1;  LI = %2</source>
        <translation>LPR = %1;  IL = %2</translation>
    </message>
    <message>
        <source>Horizontal (in)</source>
        <translation>Horizontal (in)</translation>
    </message>
    <message>
        <source>Vertical (in)</source>
        <translation>Vertical (in)</translation>
    </message>
    <message>
        <source>Distance (in)</source>
        <translation>Distancia (in)</translation>
    </message>
    <message>
        <source>Load (lb)</source>
        <translation>Carga (lb)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista preliminar...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Exportar PDF...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Task Check</source>
        <translation>&amp;Comprobación de la tarea</translation>
    </message>
    <message>
        <source>&amp;Composite Job...</source>
        <translation>&amp;Trabajo compuesto...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Origin and Destination...</source>
        <translation>&amp;Origen y destino...</translation>
    </message>
    <message>
        <source>Print Factor Sheet</source>
        <translation>Imprimir hoja de factores</translation>
    </message>
    <message>
        <source>The factor sheet was not printed. %1</source>
        <translation>No se imprimió la hoja de factores. %1</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>No se pudo dibujar la vista preliminar. %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The factor sheet was not exported. %1</source>
        <translation>No se exportó la hoja de factores. %1</translation>
    </message>
    <message>
        <source>Dialog View</source>
        <translation>Vista de formulario</translation>
    </message>
    <message>
        <source>Graphic View</source>
        <translation>Vista gráfica</translation>
    </message>
    <message>
        <source>Composite Summary</source>
        <translation>Resumen compuesto</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Carga y factores de tabla</translation>
    </message>
    <message>
        <source>Summary of Factors</source>
        <translation>Resumen de factores</translation>
    </message>
    <message>
        <source>Not constructed as yet</source>
        <translation>Aún no construido</translation>
    </message>
    <message>
        <source>Horizontal Factor</source>
        <translation>Factor horizontal</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Factor vertical</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Factor de distancia</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Factor de asimetría</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The printer did not accept the document.</source>
        <translation>La impresora no aceptó el documento.</translation>
    </message>
    <message>
        <source>Drag the blue cursor, or focus and use the arrow keys</source>
        <translation>Arrastre el cursor azul, o dele el foco y use las teclas de flecha</translation>
    </message>
    <message>
        <source>Limit Chart</source>
        <translation>Gráfico de límites</translation>
    </message>
    <message>
        <source>Click to edit the load (Enter)</source>
        <translation>Haga clic para editar la carga (Intro)</translation>
    </message>
    <message>
        <source>Click to change the duration and frequency (F)</source>
        <translation>Haga clic para cambiar la duración y la frecuencia (F)</translation>
    </message>
    <message>
        <source>Click to change the coupling (C)</source>
        <translation>Haga clic para cambiar el agarre (C)</translation>
    </message>
    <message>
        <source>Click to switch between the 1981 and 1991 guidelines (Enter)</source>
        <translation>Haga clic para alternar entre los métodos de 1981 y 1991 (Intro)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sentado</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>De pie</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Levantar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Caminar</translation>
    </message>
    <message>
        <source>Carrying</source>
        <translation>Transportar</translation>
    </message>
    <message>
        <source>Push/Pull</source>
        <translation>Empujar/Tirar</translation>
    </message>
    <message>
        <source>Energy Rate</source>
        <translation>Gasto energético</translation>
    </message>
    <message>
        <source>Kcal/min</source>
        <translation>Kcal/min</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Mass of Body (Kg)</source>
        <translation>Masa corporal (Kg)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Lift Height (m): Lower</source>
        <translation>Altura (m): abajo</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>Squat</source>
        <translation>Piernas</translation>
    </message>
    <message>
        <source>Stoop</source>
        <translation>Espalda</translation>
    </message>
    <message>
        <source>Horizontal movement (m)</source>
        <translation>Despl. horizontal (m)</translation>
    </message>
    <message>
        <source>Force Applied(Kg)</source>
        <translation>Fuerza aplicada (Kg)</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>veloc. (m/s)</translation>
    </message>
    <message>
        <source>Grade (%)</source>
        <translation>Pend. (%)</translation>
    </message>
    <message>
        <source>time. min</source>
        <translation>t. min</translation>
    </message>
    <message>
        <source>ARVEN factor sheet</source>
        <translation>Hoja de factores de ARVEN</translation>
    </message>
</context>
<context>
    <name>TFreqDlg</name>
    <message>
        <source>Duration and Frequency</source>
        <translation>Duración y frecuencia</translation>
    </message>
    <message>
        <source>Frequency per minute</source>
        <translation>Frec. por minuto</translation>
    </message>
    <message>
        <source>Duration hr</source>
        <translation>Durac. hr</translation>
    </message>
</context>
<context>
    <name>TLoadDlg</name>
    <message>
        <source>Edit Load</source>
        <translation>Editar carga</translation>
    </message>
    <message>
        <source>Load (Kg)</source>
        <translation>Carga (Kg)</translation>
    </message>
    <message>
        <source>Load (Kg):</source>
        <translation>Carga (Kg):</translation>
    </message>
    <message>
        <source>Load (lb):</source>
        <translation>Carga (lb):</translation>
    </message>
    <message>
        <source>Load not valid</source>
        <translation>Carga no válida</translation>
    </message>
</context>
<context>
    <name>TQuickGuide</name>
    <message>
        <source>ARVEN Quick Guide</source>
        <translation>Guía rápida de ARVEN</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guía rápida</translation>
    </message>
</context>
<context>
    <name>TaskCheck</name>
    <message>
        <source>Fair</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>malo</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>bueno</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>LPR</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>LA</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1 lev/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 lev/min</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>Beyond %1 (%2 = %3)</source>
        <translation>Más allá de %1 (%2 = %3)</translation>
    </message>
    <message>
        <source>the cut-offs are applied; the formula as written would give %1 = %2, for reference only.</source>
        <translation>se aplican los valores de corte; la fórmula tal como está escrita daría %1 = %2, solo como referencia.</translation>
    </message>
    <message>
        <source>the computed %1 (%2) is shown for reference only.</source>
        <translation>el %1 calculado (%2) se muestra solo como referencia.</translation>
    </message>
    <message>
        <source>%1 the task lies outside the 1981 guideline&apos;s range; %2</source>
        <translation>%1 la tarea queda fuera del rango de la guía de 1981; %2</translation>
    </message>
    <message>
        <source>Hands closer than %1 (H = %2) are taken as %1: HM stays 1.</source>
        <translation>Las manos a menos de %1 (H = %2) se toman a %1: HM queda en 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; the curve&apos;s %2/H value (%3) is shown for reference only.</source>
        <translation>%1 la ecuación fija HM en 0: el objeto está demasiado lejos para levantarlo con seguridad; el valor %2/H de la curva (%3) se muestra solo como referencia.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; %2</source>
        <translation>%1 la ecuación fija HM en 0: el objeto está demasiado lejos para levantarlo con seguridad; %2</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the equation assumes.</source>
        <translation>Las manos (V = %1) están por debajo del nivel del suelo que supone la ecuación.</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the guideline assumes.</source>
        <translation>Las manos (V = %1) están por debajo del nivel del suelo que supone la guía.</translation>
    </message>
    <message>
        <source>%1 the equation sets VM to 0; %2</source>
        <translation>%1 la ecuación fija VM en 0; %2</translation>
    </message>
    <message>
        <source>Travel under %1 (D = %2) is taken as %1: DM stays 1.</source>
        <translation>Un desplazamiento menor que %1 (D = %2) se toma como %1: DM queda en 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets DM to 0; %2</source>
        <translation>%1 la ecuación fija DM en 0; %2</translation>
    </message>
    <message>
        <source>D = %1 is beyond %2 - V = %3: the lift would end above %2 and the task lies outside the 1981 guideline&apos;s range; %4</source>
        <translation>D = %1 supera %2 - V = %3: el levantamiento terminaría por encima de %2 y la tarea queda fuera del rango de la guía de 1981; %4</translation>
    </message>
    <message>
        <source>The angle is a magnitude: enter it without a sign (A = %1 makes AM %2, more than 1).</source>
        <translation>El ángulo es una magnitud: introdúzcalo sin signo (A = %1 da AM %2, más de 1).</translation>
    </message>
    <message>
        <source>%1 the equation sets AM to 0; %2</source>
        <translation>%1 la ecuación fija AM en 0; %2</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands at or above %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Esta frecuencia no se puede mantener durante este tiempo (%1 durante %2 con las manos a %3 o más): la casilla cero de la tabla da FM = 0.</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands below %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Esta frecuencia no se puede mantener durante este tiempo (%1 durante %2 con las manos por debajo de %3): la casilla cero de la tabla da FM = 0.</translation>
    </message>
    <message>
        <source>The frequency (%1) reaches the guideline&apos;s maximum of %2 lifts/min for this height and duration (%3): FM is %4 and the AL is 0 or less.</source>
        <translation>La frecuencia (%1) alcanza el máximo de la guía, %2 lev/min, para esta altura y duración (%3): FM vale %4 y el LA es 0 o menos.</translation>
    </message>
    <message>
        <source>A negative load (%1) has no meaning.</source>
        <translation>Una carga negativa (%1) no tiene sentido.</translation>
    </message>
    <message>
        <source>%1 = %2: no load may be lifted under these conditions.</source>
        <translation>%1 = %2: en estas condiciones no se puede levantar ninguna carga.</translation>
    </message>
    <message>
        <source>LI = %1, 3 or more: high risk for most workers.</source>
        <translation>IL = %1, 3 o más: riesgo alto para la mayoría de los trabajadores.</translation>
    </message>
    <message>
        <source>LI = %1, 1 or more: the load (%2) is at or above the recommended weight limit (%3): increased risk for some workers.</source>
        <translation>IL = %1, 1 o más: la carga (%2) alcanza o supera el límite de peso recomendado (%3): riesgo aumentado para algunos trabajadores.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the MPL (%2 = 3 AL): unacceptable; engineering controls are called for.</source>
        <translation>La carga (%1) alcanza o supera el LMP (%2 = 3 LA): inaceptable; se requieren medidas de ingeniería.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the AL (%2): administrative controls are called for.</source>
        <translation>La carga (%1) alcanza o supera el LA (%2): se requieren medidas administrativas.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 durante %2</translation>
    </message>
    <message>
        <source>%1 coupling</source>
        <translation>agarre %1</translation>
    </message>
    <message>
        <source>%1 = %2 with %3</source>
        <translation>%1 = %2 con %3</translation>
    </message>
    <message>
        <source>%1 = %2 at %3</source>
        <translation>%1 = %2 con %3</translation>
    </message>
    <message>
        <source>not reachable by this factor alone</source>
        <translation>no se alcanza solo con este factor</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1, the end of the range the equation covers, gives %2.</source>
        <translation>%1, el extremo del rango que abarca la ecuación, da %2.</translation>
    </message>
    <message>
        <source>%1, the end of the range the guideline covers, gives %2.</source>
        <translation>%1, el extremo del rango que abarca la guía, da %2.</translation>
    </message>
    <message>
        <source>%1 would %2 with everything else unchanged.</source>
        <translation>%1 permitiría %2 sin cambiar nada más.</translation>
    </message>
    <message>
        <source>The %1 is 0 or less: no load is within it.</source>
        <translation>El %1 es 0 o menos: ninguna carga queda dentro de él.</translation>
    </message>
    <message>
        <source>load = %1</source>
        <translation>carga = %1</translation>
    </message>
    <message>
        <source>A load of %1, below the %2 (%3), would %4.</source>
        <translation>Una carga de %1, por debajo del %2 (%3), permitiría %4.</translation>
    </message>
    <message>
        <source>The 1981 guideline has no asymmetry factor.</source>
        <translation>La guía de 1981 no tiene factor de asimetría.</translation>
    </message>
    <message>
        <source>bring LI below 1</source>
        <translation>bajar el IL por debajo de 1</translation>
    </message>
    <message>
        <source>raise the AL above the load</source>
        <translation>subir el LA por encima de la carga</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>IL = %1</translation>
    </message>
    <message>
        <source>AL = %1</source>
        <translation>LA = %1</translation>
    </message>
    <message>
        <source>%1 is already 1: %2 alone cannot %3.</source>
        <translation>%1 ya vale 1: %2 por sí solo no permite %3.</translation>
    </message>
    <message>
        <source>The other multipliers leave no limit above 0: %1 alone cannot %2.</source>
        <translation>Los demás factores no dejan ningún límite por encima de 0: %1 por sí solo no permite %2.</translation>
    </message>
    <message>
        <source>Even at %1 = %2, where %3 is 1, %4: %1 alone cannot %5.</source>
        <translation>Incluso con %1 = %2, donde %3 vale 1, %4: %1 por sí solo no permite %5.</translation>
    </message>
    <message>
        <source>D = %1 differs by more than %2 from the travel between the ends (|V destination - V origin| = %3).</source>
        <translation>D = %1 difiere en más de %2 del desplazamiento entre los extremos (|V destino - V origen| = %3).</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>límite</translation>
    </message>
    <message>
        <source>info</source>
        <translation>nota</translation>
    </message>
</context>
<context>
    <name>TaskCheckWindow</name>
    <message>
        <source>Task Check</source>
        <translation>Comprobación de la tarea</translation>
    </message>
    <message>
        <source>The task as last computed.</source>
        <translation>La tarea tal como se calculó por última vez.</translation>
    </message>
    <message>
        <source>While dragging: %1 = %2 %3, applied when the mouse is released.</source>
        <translation>Al arrastrar: %1 = %2 %3, se aplica al soltar el ratón.</translation>
    </message>
    <message>
        <source>As typed in the Dialog View, before Compute.</source>
        <translation>Tal como se escribió en la Vista de formulario, antes de Calcular.</translation>
    </message>
    <message>
        <source>Not a number yet, so taken as last applied: %1.</source>
        <translation>Aún no es un número; se toma el último valor aplicado: %1.</translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation>Observaciones (%1)</translation>
    </message>
    <message>
        <source>Limiting factor</source>
        <translation>Factor limitante</translation>
    </message>
    <message>
        <source>Every multiplier is 1: no factor lowers the %1.</source>
        <translation>Todos los factores valen 1: ninguno reduce el %1.</translation>
    </message>
    <message>
        <source>The smallest multiplier, the one that lowers the %1 most.</source>
        <translation>El factor más pequeño, el que más reduce el %1.</translation>
    </message>
    <message>
        <source>To reach the limit</source>
        <translation>Para alcanzar el límite</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>The load is below the %1: nothing needs to change.</source>
        <translation>La carga está por debajo del %1: no hace falta cambiar nada.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the equation was made for, and the load is below the %1.</source>
        <translation>Ninguna: todos los datos de entrada están dentro del rango para el que se hizo la ecuación, y la carga está por debajo del %1.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the guideline was made for, and the load is below the %1.</source>
        <translation>Ninguna: todos los datos de entrada están dentro del rango para el que se hizo la guía, y la carga está por debajo del %1.</translation>
    </message>
    <message>
        <source>The equation does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>La ecuación no evalúa esta tarea: lleve primero dentro de sus rangos los datos que nombra.</translation>
    </message>
    <message>
        <source>The guideline does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>La guía no evalúa esta tarea: lleve primero dentro de sus rangos los datos que nombra.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>rige</translation>
    </message>
    <message>
        <source>the lower LI, does not govern</source>
        <translation>el menor IL, no rige</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>a título informativo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Destination (not used)</source>
        <translation>Destino (no usado)</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>La guía de 1981 no usa el destino.</translation>
    </message>
</context>
<context>
    <name>TaskStatusBar</name>
    <message>
        <source>No multiplier lowers the limit: each is 1</source>
        <translation>Ningún factor reduce el límite: todos valen 1</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Sin observaciones</translation>
    </message>
    <message>
        <source>1 finding (%1): %2</source>
        <translation>1 observación (%1): %2</translation>
    </message>
    <message>
        <source>%1 findings, most severe (%2): %3</source>
        <translation>%1 observaciones, la más grave (%2): %3</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Limitante: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an end and its verdict</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s.</source>
        <translation>La guía de 1981 no usa el destino: los valores del origen son los de la tarea.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the destination.</source>
        <translation>Con control significativo en el destino rige el extremo de mayor IL: el destino.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the origin.</source>
        <translation>Con control significativo en el destino rige el extremo de mayor IL: el origen.</translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs; the destination is shown for information.</source>
        <translation>Sin control significativo en el destino rige el origen; el destino se muestra a título informativo.</translation>
    </message>
    <message>
        <source>No findings at either end</source>
        <translation>Sin observaciones en ningún extremo</translation>
    </message>
    <message>
        <source>between the ends</source>
        <translation>entre los extremos</translation>
    </message>
    <message>
        <source>at the destination</source>
        <translation>en el destino</translation>
    </message>
    <message>
        <source>at the origin</source>
        <translation>en el origen</translation>
    </message>
    <message>
        <source>1 finding (%1) %2: %3</source>
        <translation>1 observación (%1) %2: %3</translation>
    </message>
    <message>
        <source>%1 findings at the two ends, most severe (%2) %3: %4</source>
        <translation>%1 observaciones en los dos extremos, la más grave (%2) %3: %4</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1</source>
        <translation>Limitante en el destino: %1</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1</source>
        <translation>Limitante en el origen: %1</translation>
    </message>
    <message>
        <source>Not assessable</source>
        <translation>No evaluable</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Carga %1</translation>
    </message>
    <message>
        <source>LI %1, nominal</source>
        <translation>IL %1, nominal</translation>
    </message>
    <message>
        <source>LI %1, increased risk</source>
        <translation>IL %1, riesgo aumentado</translation>
    </message>
    <message>
        <source>LI %1, high risk</source>
        <translation>IL %1, riesgo alto</translation>
    </message>
    <message>
        <source>No multiplier lowers the limit</source>
        <translation>Ningún factor reduce el límite</translation>
    </message>
    <message>
        <source>Limiting: %1 = %2</source>
        <translation>Limitante: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1 = %2</source>
        <translation>Limitante en el destino: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1 = %2</source>
        <translation>Limitante en el origen: %1 = %2</translation>
    </message>
    <message>
        <source>1 finding (%1)</source>
        <translation>1 observación (%1)</translation>
    </message>
    <message>
        <source>%1 findings, most severe: %2</source>
        <translation>%1 observaciones, la más grave: %2</translation>
    </message>
</context>
<context>
    <name>TaskTable</name>
    <message>
        <source>%1 has spaces around its value</source>
        <translation>%1 tiene espacios alrededor de su valor</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 está fuera del rango de un float de 32 bits</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 no es ninguno de %2</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>falta un número</translation>
    </message>
    <message>
        <source>column %1: %2 has spaces around its name</source>
        <translation>columna %1: %2 tiene espacios alrededor de su nombre</translation>
    </message>
    <message>
        <source>column %1: %2 is not a column name (%3)</source>
        <translation>columna %1: %2 no es un nombre de columna (%3)</translation>
    </message>
    <message>
        <source>column %1: %2 is named twice</source>
        <translation>columna %1: %2 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 campos donde la cabecera tiene %2</translation>
    </message>
    <message>
        <source>column %1 (%2): %3</source>
        <translation>columna %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Switch to the 1991 Equation</source>
        <translation>Cambiar a la ecuación de 1991</translation>
    </message>
    <message>
        <source>Switch to the 1981 Guideline</source>
        <translation>Cambiar a la guía de 1981</translation>
    </message>
    <message>
        <source>Switch to Metric Units</source>
        <translation>Cambiar a unidades métricas</translation>
    </message>
    <message>
        <source>Switch to Imperial Units</source>
        <translation>Cambiar a unidades imperiales</translation>
    </message>
    <message>
        <source>Edit the Task</source>
        <translation>Editar la tarea</translation>
    </message>
    <message>
        <source>Add a Task to the Job</source>
        <translation>Añadir una tarea al trabajo</translation>
    </message>
    <message>
        <source>Remove a Task from the Job</source>
        <translation>Quitar una tarea del trabajo</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot; in the Job</source>
        <translation>Editar &quot;%1&quot; en el trabajo</translation>
    </message>
    <message>
        <source>Reorder the Job</source>
        <translation>Reordenar el trabajo</translation>
    </message>
    <message>
        <source>Edit the Job</source>
        <translation>Editar el trabajo</translation>
    </message>
    <message>
        <source>Edit the Assessment</source>
        <translation>Editar la evaluación</translation>
    </message>
    <message>
        <source>Edit the Energy Inputs</source>
        <translation>Editar los datos de energía</translation>
    </message>
    <message>
        <source>Edit the Details</source>
        <translation>Editar los datos de la evaluación</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Mover %1 a %2</translation>
    </message>
    <message>
        <source>Set %1 to %2</source>
        <translation>Fijar %1 en %2</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>Set the Load to %1</source>
        <translation>Fijar la carga en %1</translation>
    </message>
    <message>
        <source>Set the Frequency to %1</source>
        <translation>Fijar la frecuencia en %1</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 lev/min</translation>
    </message>
    <message>
        <source>Set the Duration to %1</source>
        <translation>Fijar la duración en %1</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>bueno</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>malo</translation>
    </message>
    <message>
        <source>Set the Coupling to %1</source>
        <translation>Fijar el agarre en %1</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>nominal (LI below 1)</source>
        <translation>nominal (IL &lt; 1)</translation>
    </message>
    <message>
        <source>LI 1 or more: increased risk</source>
        <translation>IL 1 o más: riesgo aumentado</translation>
    </message>
    <message>
        <source>LI 3 or more: high risk</source>
        <translation>IL 3 o más: riesgo alto</translation>
    </message>
    <message>
        <source>below the AL</source>
        <translation>inferior al LA</translation>
    </message>
    <message>
        <source>at or above the AL, below the MPL</source>
        <translation>igual o superior al LA, inferior al LMP</translation>
    </message>
    <message>
        <source>at or above the MPL</source>
        <translation>igual o superior al LMP</translation>
    </message>
    <message>
        <source>not assessable by the equation</source>
        <translation>no evaluable por la ecuación</translation>
    </message>
    <message>
        <source>not assessable by the guideline</source>
        <translation>no evaluable por la guía</translation>
    </message>
    <message>
        <source>H beyond %1</source>
        <translation>H más allá de %1</translation>
    </message>
    <message>
        <source>V beyond %1</source>
        <translation>V más allá de %1</translation>
    </message>
    <message>
        <source>D beyond %1</source>
        <translation>D más allá de %1</translation>
    </message>
    <message>
        <source>D beyond %1 - V</source>
        <translation>D más allá de %1 - V</translation>
    </message>
    <message>
        <source>A beyond %1 degrees</source>
        <translation>A más allá de %1 grados</translation>
    </message>
    <message>
        <source>Not assessable by the equation: %1, where it gives RWL 0</source>
        <translation>No evaluable por la ecuación: %1, donde da LPR 0</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: %1, where it gives no AL</source>
        <translation>No evaluable por la guía: %1, donde no da LA</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1, not sustainable under a load</source>
        <translation>No evaluable por la ecuación: LPR %1, insostenible con carga</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1</source>
        <translation>No evaluable por la ecuación: LPR %1</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1, not sustainable under a load</source>
        <translation>No evaluable por la guía: LA %1, insostenible con carga</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1</source>
        <translation>No evaluable por la guía: LA %1</translation>
    </message>
    <message>
        <source>RWL %1, LI %2: %3</source>
        <translation>LPR %1, IL %2: %3</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is at or above the MPL</source>
        <translation>LA %1, LMP %2: la carga de %3 alcanza o supera el LMP</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is below the AL</source>
        <translation>LA %1, LMP %2: la carga de %3 está por debajo del LA</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 lies between them</source>
        <translation>LA %1, LMP %2: la carga de %3 está entre ambos</translation>
    </message>
    <message>
        <source>%1 (cut-offs applied)</source>
        <translation>%1 (valores de corte aplicados)</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1 lev/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 lev/min</translation>
    </message>
    <message>
        <source>1 up to 1 lift/min</source>
        <translation>1 hasta 1 lev/min</translation>
    </message>
    <message>
        <source>1 - F/Fmax, F %1, Fmax %2</source>
        <translation>1 - F/Fmax, F %1, Fmax %2</translation>
    </message>
    <message>
        <source>table: %1, %2, V &gt;= %3</source>
        <translation>tabla: %1, %2, V &gt;= %3</translation>
    </message>
    <message>
        <source>table: %1, %2, V &lt; %3</source>
        <translation>tabla: %1, %2, V &lt; %3</translation>
    </message>
    <message>
        <source>At the destination: %1</source>
        <translation>En el destino: %1</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>tarea %1</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not sustainable, the job is above the limit.</source>
        <translation>Índice de levantamiento compuesto ILC = %1: insostenible, el trabajo está por encima del límite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: 1 or more, the job is at or above the limit.</source>
        <translation>Índice de levantamiento compuesto ILC = %1: 1 o más, el trabajo está en el límite o por encima.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not assessable as below the limit, for a finding of severity &quot;limit&quot; holds for %2.</source>
        <translation>Índice de levantamiento compuesto ILC = %1: no se puede considerar por debajo del límite, pues hay una observación de gravedad &quot;límite&quot; (%2).</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: below 1, the job is below the limit.</source>
        <translation>Índice de levantamiento compuesto ILC = %1: menor que 1, el trabajo está por debajo del límite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: undefined, the job cannot be judged.</source>
        <translation>Índice de levantamiento compuesto ILC = %1: indefinido, el trabajo no se puede valorar.</translation>
    </message>
    <message>
        <source>The task of rank 1 (the highest STLI), where the CLI starts: %1.</source>
        <translation>La tarea de rango 1 (el STLI más alto), donde empieza el ILC: %1.</translation>
    </message>
    <message>
        <source>The equation&apos;s cut-offs are applied: HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees.</source>
        <translation>Se aplican los valores de corte de la ecuación: HM, VM, DM y AM valen 0 más allá de H 63 cm, V 175 cm, D 175 cm y A 135 grados.</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>IL = %1</translation>
    </message>
    <message>
        <source>%1, below 1: nominal. The load is below the recommended weight limit for nearly all healthy workers.</source>
        <translation>%1, menor que 1: nominal. La carga está por debajo del límite de peso recomendado para casi todos los trabajadores sanos.</translation>
    </message>
    <message>
        <source>%1, 1 or more and below 3: increased risk for some workers. Redesign of the task is advised.</source>
        <translation>%1, 1 o más y menor que 3: riesgo aumentado para algunos trabajadores. Se aconseja rediseñar la tarea.</translation>
    </message>
    <message>
        <source>%1, 3 or more: high risk for most workers. The task should be redesigned.</source>
        <translation>%1, 3 o más: riesgo alto para la mayoría de los trabajadores. Hay que rediseñar la tarea.</translation>
    </message>
    <message>
        <source>The load is below the action limit (AL): acceptable for most workers.</source>
        <translation>La carga está por debajo del límite de acción (LA): aceptable para la mayoría de los trabajadores.</translation>
    </message>
    <message>
        <source>The load is at or above the action limit (AL) and below the maximum permissible limit (MPL): administrative controls are required.</source>
        <translation>La carga alcanza o supera el límite de acción (LA) y está por debajo del límite máximo permisible (LMP): se requieren medidas administrativas.</translation>
    </message>
    <message>
        <source>The load is at or above the maximum permissible limit (MPL): unacceptable, engineering controls are required.</source>
        <translation>La carga alcanza o supera el límite máximo permisible (LMP): inaceptable, se requieren medidas de ingeniería.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the equation. %1 The equation gives RWL = 0 there: the task must be redesigned or assessed another way.</source>
        <translation>No evaluable: la tarea queda fuera de la ecuación. %1 Allí la ecuación da LPR = 0: hay que rediseñar la tarea o evaluarla de otro modo.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the guideline. %1 The task must be redesigned or assessed another way.</source>
        <translation>No evaluable: la tarea queda fuera de la guía. %1 Hay que rediseñar la tarea o evaluarla de otro modo.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1 and LI = %2.</source>
        <translation>Solo como referencia, las fórmulas tal como están escritas dan LPR = %1 e IL = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1 and load / AL = %2.</source>
        <translation>Solo como referencia, las fórmulas tal como están escritas dan LA = %1 y carga / LA = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1.</source>
        <translation>Solo como referencia, las fórmulas tal como están escritas dan LPR = %1.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1.</source>
        <translation>Solo como referencia, las fórmulas tal como están escritas dan LA = %1.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>No evaluable: LPR = %1, en estas condiciones no se puede levantar ninguna carga: insostenible, el índice es infinito. Hay que rediseñar la tarea o evaluarla de otro modo.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>No evaluable: LPR = %1, en estas condiciones no se puede levantar ninguna carga. Hay que rediseñar la tarea o evaluarla de otro modo.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>No evaluable: LA = %1, en estas condiciones no se puede levantar ninguna carga: insostenible, el índice es infinito. Hay que rediseñar la tarea o evaluarla de otro modo.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>No evaluable: LA = %1, en estas condiciones no se puede levantar ninguna carga. Hay que rediseñar la tarea o evaluarla de otro modo.</translation>
    </message>
</context>
</TS>
