<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AreaTexts</name>
    <message>
        <source>LOAD = %1 kg</source>
        <translation>CARICO = %1 kg</translation>
    </message>
    <message>
        <source>lifts/minute = %1</source>
        <translation>atti/minuto = %1</translation>
    </message>
    <message>
        <source>hours of work %1</source>
        <translation>durata %1 h</translation>
    </message>
    <message>
        <source>GOOD Coupling</source>
        <translation>Presa BUONA</translation>
    </message>
    <message>
        <source>FAIR Coupling</source>
        <translation>Presa DISCRETA</translation>
    </message>
    <message>
        <source>POOR Coupling</source>
        <translation>Presa SCARSA</translation>
    </message>
    <message>
        <source>Model - 1991</source>
        <translation>Modello - 1991</translation>
    </message>
    <message>
        <source>Model - 1981</source>
        <translation>Modello - 1981</translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation>TABELLA</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 23 kg)</source>
        <translation>(COST. DI PESO = 23 kg)</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 40 kg)</source>
        <translation>(COST. DI PESO = 40 kg)</translation>
    </message>
    <message>
        <source>load %1 kg</source>
        <translation>carico %1 kg</translation>
    </message>
    <message>
        <source>RWL %1 kg, %2, LI %3, %4</source>
        <translation>PLR %1 kg, %2, IS %3, %4</translation>
    </message>
    <message>
        <source>within the limit</source>
        <translation>entro il limite</translation>
    </message>
    <message>
        <source>over the limit</source>
        <translation>oltre il limite</translation>
    </message>
    <message>
        <source>over the maximum permissible limit</source>
        <translation>oltre il limite massimo ammissibile</translation>
    </message>
    <message>
        <source>over the action limit</source>
        <translation>oltre il limite d&apos;azione</translation>
    </message>
    <message>
        <source>within the action limit</source>
        <translation>entro il limite d&apos;azione</translation>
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
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Computes the files given, without a window, and prints one JSON line per assessment file (- reads one from standard input) and CSV for a .csv table of tasks.</source>
        <translation>Calcola i file indicati, senza finestra, e scrive una riga JSON per file di valutazione (- ne legge uno dallo standard input) e un CSV per una tabella di compiti .csv.</translation>
    </message>
    <message>
        <source>Writes the report of an assessment file as a PDF document, without a window: --report FILE.arven OUT.pdf.</source>
        <translation>Scrive il rapporto di un file di valutazione come documento PDF, senza finestra: --report FILE.arven USCITA.pdf.</translation>
    </message>
    <message>
        <source>Speaks the language given (en, es, pt_BR, de, fr, it) in place of the environment&apos;s.</source>
        <translation>Usa la lingua indicata (en, es, pt_BR, de, fr, it) al posto di quella dell&apos;ambiente.</translation>
    </message>
    <message>
        <source>Assesses a manual lifting task by the 1981 lifting guideline (AL, MPL) or the 1991 revised lifting equation (RWL, LI).</source>
        <translation>Valuta un compito di sollevamento manuale secondo la guida al sollevamento del 1981 (AL, MPL) o l&apos;equazione di sollevamento rivista del 1991 (PLR, IS).</translation>
    </message>
    <message>
        <source>An assessment (.arven) to open; with --compute, the assessments and .csv tables to compute; with --report, the assessment and the PDF to write.</source>
        <translation>Una valutazione (.arven) da aprire; con --compute, le valutazioni e le tabelle .csv da calcolare; con --report, la valutazione e il PDF da scrivere.</translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is not one the program speaks (en, es, pt_BR, de, fr, it)</source>
        <translation>la lingua «%1» non è tra quelle del programma (en, es, pt_BR, de, fr, it)</translation>
    </message>
    <message>
        <source>--report and --compute cannot be combined</source>
        <translation>--report e --compute non possono essere combinati</translation>
    </message>
    <message>
        <source>--report needs an assessment file and the PDF file to write</source>
        <translation>--report richiede un file di valutazione e il file PDF da scrivere</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Provare «%1 --help» per ulteriori informazioni.
</translation>
    </message>
    <message>
        <source>--compute needs at least one file (- for standard input)</source>
        <translation>--compute richiede almeno un file (- per lo standard input)</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>si può aprire un solo file alla volta</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[file...]</translation>
    </message>
</context>
<context>
    <name>AssessmentFile</name>
    <message>
        <source>is &quot;%1&quot;, not a date such as &quot;2026-12-22&quot;</source>
        <translation>è «%1», non una data come «2026-12-22»</translation>
    </message>
    <message>
        <source>is larger than 1 MiB (%1 bytes) and was not read</source>
        <translation>supera 1 MiB (%1 byte) e non è stato letto</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>non è JSON (%1 al byte %2)</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (no JSON object)</source>
        <translation>non è una valutazione ARVEN (nessun oggetto JSON)</translation>
    </message>
    <message>
        <source>must be &quot;arven-assessment&quot;</source>
        <translation>deve essere «arven-assessment»</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (%1)</source>
        <translation>non è una valutazione ARVEN (%1)</translation>
    </message>
    <message>
        <source>is %1, not a version of this format</source>
        <translation>è %1, non una versione di questo formato</translation>
    </message>
    <message>
        <source>is %1, newer than this program reads (%2)</source>
        <translation>è %1, più recente della versione che questo programma legge (%2)</translation>
    </message>
    <message>
        <source>is larger than 1 MiB and was not read</source>
        <translation>supera 1 MiB e non è stato letto</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>non può essere aperto: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 non può essere scritto: %2</translation>
    </message>
</context>
<context>
    <name>AssessmentFileCommands</name>
    <message>
        <source>Open Assessment</source>
        <translation>Apri valutazione</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven);;All files (*)</source>
        <translation>Valutazioni ARVEN (*.arven);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Assessment As</source>
        <translation>Salva valutazione con nome</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven)</source>
        <translation>Valutazioni ARVEN (*.arven)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva c&amp;on nome...</translation>
    </message>
    <message>
        <source>Assessment &amp;Details...</source>
        <translation>&amp;Dettagli della valutazione...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>The assessment &quot;%1&quot; has unsaved changes.</source>
        <translation>La valutazione «%1» contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The assessment was not opened. %1</source>
        <translation>La valutazione non è stata aperta. %1</translation>
    </message>
    <message>
        <source>The assessment was not saved. %1</source>
        <translation>La valutazione non è stata salvata. %1</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>Ri&amp;carica</translation>
    </message>
    <message>
        <source>The untitled assessment has unsaved changes.</source>
        <translation>La valutazione senza titolo contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed by another program since it was opened or saved here.</source>
        <translation>Il file «%1» è stato modificato da un altro programma dopo essere stato aperto o salvato qui.</translation>
    </message>
    <message>
        <source>Overwrite that change with the assessment in this window, or save it as another file?</source>
        <translation>Sovrascrivere quella modifica con la valutazione di questa finestra, o salvarla in un altro file?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
</context>
<context>
    <name>AssessmentHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
</context>
<context>
    <name>AssessmentJob</name>
    <message>
        <source>is %1, not a number of lifts per minute (0 or more)</source>
        <translation>è %1, non un numero di atti al minuto (0 o più)</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>ARVEN did not end normally while it was open.</source>
        <translation>ARVEN non si è chiuso normalmente mentre era aperto.</translation>
    </message>
    <message>
        <source>ARVEN did not end normally while it was open; it was based on &quot;%1&quot;.</source>
        <translation>ARVEN non si è chiuso normalmente mentre era aperto; la valutazione partiva da «%1».</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <source>Restore the unsaved assessment of %1?</source>
        <translation>Ripristinare la valutazione non salvata del %1?</translation>
    </message>
</context>
<context>
    <name>CompositeEndsEditor</name>
    <message>
        <source>No task chosen.</source>
        <translation>Nessun compito scelto.</translation>
    </message>
    <message>
        <source>No destination: the origin governs.</source>
        <translation>Nessuna destinazione: è determinante l&apos;origine.</translation>
    </message>
    <message>
        <source>%1 governs: the end with the lower STRWL.</source>
        <translation>%1 è determinante: l&apos;estremità con lo STRWL minore.</translation>
    </message>
    <message>
        <source>Origin governs: without significant control the destination is for information.</source>
        <translation>È determinante l&apos;origine: senza controllo significativo la destinazione è per informazione.</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Non è un numero: il valore non è stato accettato.</translation>
    </message>
    <message>
        <source>Destination of the chosen task</source>
        <translation>Destinazione del compito scelto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, coupling and D are shared.</source>
        <translation>Dove il carico viene deposto: H, V e A propri; carico, frequenza, presa e D sono comuni.</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destinazione %1</translation>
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
        <translation>Controllo significativo alla destinazione</translation>
    </message>
</context>
<context>
    <name>CompositeJob</name>
    <message>
        <source>not sustainable</source>
        <translation>non sostenibile</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Compito</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Carico (kg)</translation>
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
        <translation>Frequenza (/min)</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Presa</translation>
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
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Frequency sum (/min)</source>
        <translation>Somma frequenze (/min)</translation>
    </message>
    <message>
        <source>FM of sum</source>
        <translation>FM della somma</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Scarsa</translation>
    </message>
    <message>
        <source>Duration (hours)</source>
        <translation>Durata (ore)</translation>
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
        <translation>Ogni compito è un sollevamento a sé: FIRWL è il suo limite a qualsiasi frequenza (FM = 1), STRWL il limite alla sua frequenza, FILI e STLI il carico diviso per l&apos;uno e per l&apos;altro. I compiti sono ordinati per STLI decrescente (a parità resta l&apos;ordine). Il CLI parte dallo STLI del compito in posizione 1; ogni compito successivo aggiunge il suo FILI per l&apos;aumento di 1/FM quando la sua frequenza si somma alle precedenti. L&apos;FM di una frequenza sommata usa la colonna V &gt;= 75 cm solo finché tutti i compiti sollevano a 75 cm o più, e la colonna V &lt; 75 cm appena uno solleva più in basso: non consente mai di più, la scelta cautelativa. Le frequenze tra le righe della tabella sono interpolate; oltre 15 atti/min FM è 0 e il lavoro non è sostenibile. Valori metrici; il lavoro ha una sola durata.</translation>
    </message>
    <message>
        <source>Composite Job - ARVEN</source>
        <translation>Compiti multipli - ARVEN</translation>
    </message>
    <message>
        <source>&amp;Duration of the job (hours):</source>
        <translation>&amp;Durata del lavoro (ore):</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Compiti</translation>
    </message>
    <message>
        <source>&amp;Add Current Task</source>
        <translation>&amp;Aggiungi compito attuale</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plica</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta in &amp;su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta in &amp;giù</translation>
    </message>
    <message>
        <source>&amp;Edit in Main Window</source>
        <translation>&amp;Modifica nella finestra principale</translation>
    </message>
    <message>
        <source>Update &amp;From Main Window</source>
        <translation>Aggiorna dalla &amp;finestra principale</translation>
    </message>
    <message>
        <source>Findings of the tasks</source>
        <translation>Segnalazioni dei compiti</translation>
    </message>
    <message>
        <source>Steps of the composite lifting index</source>
        <translation>Fasi dell&apos;indice di sollevamento composito</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copia come testo</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>Esporta CS&amp;V...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Compito %1</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>nessuna segnalazione.</translation>
    </message>
    <message>
        <source>Findings of each task, as a single task gets them:</source>
        <translation>Segnalazioni di ciascun compito, come le riceve un compito singolo:</translation>
    </message>
    <message>
        <source>CLI = %1</source>
        <translation>CLI = %1</translation>
    </message>
    <message>
        <source>The main window&apos;s task was added as task %1.</source>
        <translation>Il compito della finestra principale è stato aggiunto come compito %1.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>Task %1 is in the main window: change it there (drag its cursors), then Update From Main Window.</source>
        <translation>Il compito %1 è nella finestra principale: modificarlo lì (trascinandone i cursori), poi Aggiorna dalla finestra principale.</translation>
    </message>
    <message>
        <source>The main window shows its frequency as &quot;%1&quot; lifts/min.</source>
        <translation>La finestra principale mostra la sua frequenza come «%1» atti/min.</translation>
    </message>
    <message>
        <source>Task %1 was updated from the main window.</source>
        <translation>Il compito %1 è stato aggiornato dalla finestra principale.</translation>
    </message>
    <message>
        <source>The tables were copied as text.</source>
        <translation>Le tabelle sono state copiate come testo.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>The composite job was not exported to %1. %2</source>
        <translation>Il lavoro a compiti multipli non è stato esportato in %1. %2</translation>
    </message>
</context>
<context>
    <name>CompositeTaskModel</name>
    <message>
        <source>An index of this task alone exceeds 1</source>
        <translation>Un indice di questo solo compito supera 1</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Compito %1</translation>
    </message>
    <message>
        <source>Task %1 (%2)</source>
        <translation>Compito %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 not valid: Good, Fair or Poor</source>
        <translation>%1: valore di %2 non valido: Buona, Discreta o Scarsa</translation>
    </message>
    <message>
        <source>%1: %2 not valid</source>
        <translation>%1: valore di %2 non valido</translation>
    </message>
    <message>
        <source>%1: %2 not valid: lifts per minute cannot be negative</source>
        <translation>%1: valore di %2 non valido: gli atti al minuto non possono essere negativi</translation>
    </message>
</context>
<context>
    <name>ComputeCommand</name>
    <message>
        <source>%1: cannot be opened: %2
</source>
        <translation>%1: impossibile aprire: %2
</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2
</source>
        <translation>%1: impossibile leggere: %2
</translation>
    </message>
</context>
<context>
    <name>CutOffsSetting</name>
    <message>
        <source>Apply the Equation&apos;s &amp;Cut-offs</source>
        <translation>Applica le &amp;soglie dell&apos;equazione</translation>
    </message>
    <message>
        <source>HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees, as the 1991 equation sets them</source>
        <translation>HM, VM, DM e AM valgono 0 oltre H 63 cm, V 175 cm, D 175 cm e A 135 gradi, come stabilisce l&apos;equazione del 1991</translation>
    </message>
</context>
<context>
    <name>DetailsDialog</name>
    <message>
        <source>Assessment Details</source>
        <translation>Dettagli della valutazione</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Analyst:</source>
        <translation>&amp;Analista:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Note:</translation>
    </message>
</context>
<context>
    <name>FactorSheet</name>
    <message>
        <source>Horizontal Factor</source>
        <translation>Fattore orizzontale</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Fattore verticale</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Fattore di dislocazione</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Fattore di asimmetria</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Carico &amp; fattori tabellari</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>la sua cartella non esiste</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>la sua cartella non è scrivibile</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Il file «%1» non può essere scritto: %2.</translation>
    </message>
    <message>
        <source>permission denied or the disk is full</source>
        <translation>permesso negato o disco pieno</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Quick Guide</source>
        <translation>&amp;Guida rapida</translation>
    </message>
    <message>
        <source>&amp;About ARVEN</source>
        <translation>&amp;Informazioni su ARVEN</translation>
    </message>
    <message>
        <source>About ARVEN</source>
        <translation>Informazioni su ARVEN</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;A calculator for the ergonomic assessment of a manual lifting task. For the 1991 revised lifting equation it computes the Recommended Weight Limit (RWL) and the Lifting Index (LI = load / RWL); for the 1981 lifting guideline the Action Limit (AL) and the Maximum Permissible Limit (MPL = 3 &amp;times; AL), each with the multipliers it is made of.&lt;/p&gt;&lt;p&gt;ARVEN supports professional judgement; it does not replace it. Its results are only as sound as the measurements entered, and they mean something only for tasks within the equations&apos; limits (Help &amp;gt; Quick Guide).&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. ARVEN comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;Qt version %2 (built with %3).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;Un calcolatore per la valutazione ergonomica di un compito di sollevamento manuale. Per l&apos;equazione di sollevamento rivista del 1991 calcola il peso limite raccomandato (PLR) e l&apos;indice di sollevamento (IS = carico / PLR); per la guida al sollevamento del 1981 il limite d&apos;azione (AL) e il limite massimo ammissibile (MPL = 3 &amp;times; AL), ciascuno con i moltiplicatori che lo compongono.&lt;/p&gt;&lt;p&gt;ARVEN è un supporto al giudizio professionale, non lo sostituisce. I suoi risultati valgono quanto le misure inserite e hanno senso solo per compiti entro i limiti di validità delle equazioni (Aiuto &amp;gt; Guida rapida).&lt;/p&gt;&lt;p&gt;Licenza: GNU General Public License, versione 3 o successiva. ARVEN è fornito senza alcuna garanzia.&lt;/p&gt;&lt;p&gt;Qt versione %2 (compilato con %3).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JsonFields</name>
    <message>
        <source>field &quot;%1&quot; %2</source>
        <translation>il campo «%1» %2</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>deve essere un oggetto</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>deve essere un testo</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>deve essere un numero</translation>
    </message>
    <message>
        <source>must be a finite number</source>
        <translation>deve essere un numero finito</translation>
    </message>
    <message>
        <source>is %1, beyond the range of a 32-bit float</source>
        <translation>è %1, oltre l&apos;intervallo di un float a 32 bit</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>deve essere true o false</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>deve essere un elenco</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; must be an object</source>
        <translation>il campo «%1» deve essere un oggetto</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>deve essere un numero intero</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not one of %2</source>
        <translation>è «%1», non uno tra %2</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>deve essere uno tra %1</translation>
    </message>
    <message>
        <source>must be null or one of %1</source>
        <translation>deve essere null o uno tra %1</translation>
    </message>
</context>
<context>
    <name>LiftEnds</name>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
</context>
<context>
    <name>LimitChart</name>
    <message>
        <source>LI = %1</source>
        <translation>IS = %1</translation>
    </message>
    <message>
        <source>RWL = %1</source>
        <translation>PLR = %1</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>PLR</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Peso</translation>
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
        <translation>Origine e destinazione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, duration, coupling and D are shared.</source>
        <translation>Dove il carico viene deposto: H, V e A propri; carico, frequenza, durata, presa e D sono comuni.</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Controllo significativo alla destinazione</translation>
    </message>
    <message>
        <source>The worker re-grasps the load at the destination, holds it there momentarily, or positions or guides it: both ends are computed and the one with the greater LI governs.</source>
        <translation>Il lavoratore riafferra il carico alla destinazione, ve lo trattiene un istante, oppure lo posiziona o lo guida: si calcolano entrambe le estremità ed è determinante quella con l&apos;IS maggiore.</translation>
    </message>
    <message>
        <source>Show in the views:</source>
        <translation>Mostra nelle viste:</translation>
    </message>
    <message>
        <source>Set D From the Ends</source>
        <translation>Ricava D dalle estremità</translation>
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
        <translation>determinante</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>non usata dalla guida del 1981</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>per informazione</translation>
    </message>
    <message>
        <source>No destination: the origin is the task.</source>
        <translation>Nessuna destinazione: l&apos;origine è il compito.</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>La guida del 1981 non usa la destinazione.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No findings&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nessuna segnalazione&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Fattore limitante: %1</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Non è un numero: il valore non è stato accettato.</translation>
    </message>
    <message>
        <source>views: %1</source>
        <translation>viste: %1</translation>
    </message>
    <message>
        <source>Destination not used by the 1981 guideline · %1</source>
        <translation>Destinazione non usata dalla guida del 1981 · %1</translation>
    </message>
    <message>
        <source>%1 LI %2 (governs)</source>
        <translation>%1 IS %2 (determinante)</translation>
    </message>
    <message>
        <source>%1 LI %2</source>
        <translation>%1 IS %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an end and an input, as &quot;Origin H&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>RWL %1 kg</source>
        <translation>PLR %1 kg</translation>
    </message>
    <message>
        <source>RWL %1 lb</source>
        <translation>PLR %1 lb</translation>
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
        <translation>Con controllo significativo è determinante l&apos;estremità con l&apos;IS maggiore: %1 è determinante.</translation>
    </message>
    <message>
        <source>Without significant control the origin governs: %1 governs.</source>
        <translation>Senza controllo significativo è determinante l&apos;origine: %1 è determinante.</translation>
    </message>
    <message>
        <source>To reach the limit: %1</source>
        <translation>Per raggiungere il limite: %1</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>IS</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>&quot;%1&quot; was changed on disk: &lt;a href=&quot;reload&quot;&gt;File &amp;gt; Reload&lt;/a&gt;</source>
        <translation>«%1» è stato modificato sul disco: &lt;a href=&quot;reload&quot;&gt;File &amp;gt; Ricarica&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk; File, Reload reads it again</source>
        <translation>«%1» è stato modificato sul disco; File, Ricarica lo rilegge</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No printer is available.</source>
        <translation>Nessuna stampante disponibile.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Impossibile avviare il documento PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the document.</source>
        <translation>La stampante «%1» non ha potuto avviare il documento.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source> hour</source>
        <translation> ora</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ore</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Analyst</source>
        <translation>Analista</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>1991 revised lifting equation (RWL, LI)</source>
        <translation>Equazione di sollevamento rivista del 1991 (PLR, IS)</translation>
    </message>
    <message>
        <source>1981 lifting guideline (AL, MPL)</source>
        <translation>Guida al sollevamento del 1981 (AL, MPL)</translation>
    </message>
    <message>
        <source>Units entered</source>
        <translation>Unità inserite</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metriche</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperiali</translation>
    </message>
    <message>
        <source>Equation&apos;s cut-offs</source>
        <translation>Soglie dell&apos;equazione</translation>
    </message>
    <message>
        <source>applied: HM, VM, DM and AM are 0 beyond the ranges</source>
        <translation>applicate: HM, VM, DM e AM valgono 0 fuori dagli intervalli</translation>
    </message>
    <message>
        <source>not applied: the formulas as written</source>
        <translation>non applicate: le formule come sono scritte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source> (not used by the 1981 guideline)</source>
        <translation> (non usata dalla guida del 1981)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Horizontal location H</source>
        <translation>Distanza orizzontale H</translation>
    </message>
    <message>
        <source>Vertical location V</source>
        <translation>Altezza verticale V</translation>
    </message>
    <message>
        <source>Vertical travel distance D</source>
        <translation>Dislocazione verticale D</translation>
    </message>
    <message>
        <source>Asymmetry angle A</source>
        <translation>Angolo di asimmetria A</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> gradi</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source> lifts/min</source>
        <translation> atti/min</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Presa</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Horizontal multiplier HM</source>
        <translation>Moltiplicatore orizzontale HM</translation>
    </message>
    <message>
        <source>Vertical multiplier VM</source>
        <translation>Moltiplicatore verticale VM</translation>
    </message>
    <message>
        <source>Distance multiplier DM</source>
        <translation>Moltiplicatore di dislocazione DM</translation>
    </message>
    <message>
        <source>Frequency multiplier FM</source>
        <translation>Moltiplicatore di frequenza FM</translation>
    </message>
    <message>
        <source>Coupling multiplier CM</source>
        <translation>Moltiplicatore di presa CM</translation>
    </message>
    <message>
        <source>Asymmetry multiplier AM</source>
        <translation>Moltiplicatore di asimmetria AM</translation>
    </message>
    <message>
        <source>Horizontal factor HF</source>
        <translation>Fattore orizzontale HF</translation>
    </message>
    <message>
        <source>Vertical factor VF</source>
        <translation>Fattore verticale VF</translation>
    </message>
    <message>
        <source>Distance factor DF</source>
        <translation>Fattore di dislocazione DF</translation>
    </message>
    <message>
        <source>Frequency factor FF</source>
        <translation>Fattore di frequenza FF</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Multipliers and result</source>
        <translation>Moltiplicatori e risultato</translation>
    </message>
    <message>
        <source>Recommended weight limit RWL = </source>
        <translation>Peso limite raccomandato PLR = </translation>
    </message>
    <message>
        <source>Lifting index LI = load / RWL = </source>
        <translation>Indice di sollevamento IS = carico / PLR = </translation>
    </message>
    <message>
        <source>Action limit AL = </source>
        <translation>Limite d&apos;azione AL = </translation>
    </message>
    <message>
        <source>Maximum permissible limit MPL = 3 x AL = </source>
        <translation>Limite massimo ammissibile MPL = 3 x AL = </translation>
    </message>
    <message>
        <source>Load = </source>
        <translation>Carico = </translation>
    </message>
    <message>
        <source>; load / AL = </source>
        <translation>; carico / AL = </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avvertenza</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Task check</source>
        <translation>Verifica del compito</translation>
    </message>
    <message>
        <source>No findings: every input lies within the range of the guideline in force.</source>
        <translation>Nessuna segnalazione: ogni dato rientra nell&apos;intervallo del metodo applicato.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Segnalazione</translation>
    </message>
    <message>
        <source>Limiting factor: </source>
        <translation>Fattore limitante: </translation>
    </message>
    <message>
        <source>To bring the task within the limit, any one of these changes alone would do, with everything else unchanged:</source>
        <translation>Per riportare il compito entro il limite basterebbe una sola di queste modifiche, a parità di tutto il resto:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>Travel distance D</source>
        <translation>Dislocazione D</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Compito</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Nessuna segnalazione.</translation>
    </message>
    <message>
        <source>Composite job</source>
        <translation>Lavoro a compiti multipli</translation>
    </message>
    <message>
        <source>%1 tasks; duration of the job %2. Computed by the 1991 revised lifting equation; the tasks are ranked by decreasing STLI.</source>
        <translation>%1 compiti; durata del lavoro %2. Calcolato con l&apos;equazione di sollevamento rivista del 1991; i compiti sono ordinati per STLI decrescente.</translation>
    </message>
    <message>
        <source>The tasks, with their frequency-independent (FI) and single-task (ST) limits and indices:</source>
        <translation>I compiti, con i loro limiti e indici indipendenti dalla frequenza (FI) e di compito singolo (ST):</translation>
    </message>
    <message>
        <source>The steps of the composite lifting index, in rank order: each adds the next task&apos;s FILI times the change of 1/FM as its frequency joins the sum.</source>
        <translation>Le fasi dell&apos;indice di sollevamento composito, in ordine di graduatoria: ciascuna aggiunge il FILI del compito successivo moltiplicato per la variazione di 1/FM quando la sua frequenza entra nella somma.</translation>
    </message>
    <message>
        <source>The findings of each task, as the task check gives them for a single task:</source>
        <translation>Le segnalazioni di ciascun compito, come la verifica le dà per un compito singolo:</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s, and the destination&apos;s are shown for information only.</source>
        <translation>La guida del 1981 non usa la destinazione: i valori dell&apos;origine sono quelli del compito e quelli della destinazione sono riportati solo per informazione.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater lifting index governs: </source>
        <translation>Con controllo significativo alla destinazione è determinante l&apos;estremità con l&apos;indice di sollevamento maggiore: </translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs and the destination is shown for information: </source>
        <translation>Senza controllo significativo alla destinazione è determinante l&apos;origine e la destinazione è riportata per informazione: </translation>
    </message>
    <message>
        <source>Origin and destination</source>
        <translation>Origine e destinazione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>PLR</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>IS</translation>
    </message>
    <message>
        <source>Load / AL</source>
        <translation>Carico / AL</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Controllo significativo alla destinazione</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>determinante</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>non usata dalla guida del 1981</translation>
    </message>
    <message>
        <source>Governing end</source>
        <translation>Estremità determinante</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>per informazione</translation>
    </message>
    <message>
        <source>The load, the frequency, the duration, the coupling type and the travel distance D are shared by both ends; each end is computed with its own H, V and A.</source>
        <translation>Il carico, la frequenza, la durata, il tipo di presa e la dislocazione D sono comuni alle due estremità; ciascuna estremità è calcolata con i propri H, V e A.</translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>nessuna segnalazione.</translation>
    </message>
    <message>
        <source>
Limiting factor: </source>
        <translation>
Fattore limitante: </translation>
    </message>
    <message>
        <source>Lifting assessment</source>
        <translation>Valutazione del sollevamento</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interpretazione</translation>
    </message>
    <message>
        <source>Factor sheet</source>
        <translation>Scheda dei fattori</translation>
    </message>
    <message>
        <source> style=&quot;font-size: 7.5pt&quot;</source>
        <translation> style=&quot;font-size: 7.5pt&quot;</translation>
    </message>
    <message>
        <source>%1 governs, %2</source>
        <translation>%1 è determinante, %2</translation>
    </message>
    <message>
        <source>%1 governs. %2</source>
        <translation>%1 è determinante. %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 è determinante; ma una segnalazione di gravità «limite» vale per la destinazione (vedi sotto), quindi il compito non è entro il limite. Lì: %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 è determinante; ma una segnalazione di gravità «limite» vale per l&apos;origine (vedi sotto), quindi il compito non è entro il limite. Lì: %2</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 è determinante, IS = %2; ma una segnalazione di gravità «limite» vale per la destinazione (vedi sotto), quindi il compito non è entro il limite. Lì: %3</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 è determinante, IS = %2; ma una segnalazione di gravità «limite» vale per l&apos;origine (vedi sotto), quindi il compito non è entro il limite. Lì: %3</translation>
    </message>
    <message>
        <source>Verdict on the job</source>
        <translation>Esito del lavoro</translation>
    </message>
    <message>
        <source>The main window&apos;s task is task %1 of the job; it is set out in detail after the job.</source>
        <translation>Il compito della finestra principale è il compito %1 del lavoro; è esposto in dettaglio dopo il lavoro.</translation>
    </message>
    <message>
        <source>The main window&apos;s task is not one of the job&apos;s tasks: it is set out after the job for reference only, and the job&apos;s verdict does not include it.</source>
        <translation>Il compito della finestra principale non è uno dei compiti del lavoro: è esposto dopo il lavoro solo a titolo indicativo, e l&apos;esito del lavoro non lo comprende.</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Expor&amp;t Report...</source>
        <translation>Esporta ra&amp;pporto...</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>Sta&amp;mpa rapporto...</translation>
    </message>
    <message>
        <source>Copy &amp;Results</source>
        <translation>&amp;Copia risultati</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report was not exported. %1</source>
        <translation>Il rapporto non è stato esportato. %1</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Stampa rapporto</translation>
    </message>
    <message>
        <source>The report was not printed. %1</source>
        <translation>Il rapporto non è stato stampato. %1</translation>
    </message>
    <message>
        <source>Print Report Preview</source>
        <translation>Anteprima di stampa del rapporto</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>Impossibile disegnare l&apos;anteprima. %1</translation>
    </message>
    <message>
        <source>Print Report Previe&amp;w...</source>
        <translation>Anteprima di stampa de&amp;l rapporto...</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>The page is too small for the report.</source>
        <translation>La pagina è troppo piccola per il rapporto.</translation>
    </message>
    <message>
        <source>The printer or file could not be opened for the report.</source>
        <translation>Impossibile aprire la stampante o il file per il rapporto.</translation>
    </message>
    <message>
        <source>The printer did not accept a new page.</source>
        <translation>La stampante non ha accettato una nuova pagina.</translation>
    </message>
    <message>
        <source>The printer did not accept the report.</source>
        <translation>La stampante non ha accettato il rapporto.</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>text after the end of the document</source>
        <translation>testo dopo la fine del documento</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>non è JSON (%1 al byte %2)</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>è atteso un valore</translation>
    </message>
    <message>
        <source>a digit is expected before &quot;.&quot;</source>
        <translation>è attesa una cifra prima di «.»</translation>
    </message>
    <message>
        <source>a number has a leading zero</source>
        <translation>un numero ha uno zero iniziale</translation>
    </message>
    <message>
        <source>a digit is expected</source>
        <translation>è attesa una cifra</translation>
    </message>
    <message>
        <source>a digit is expected after &quot;.&quot;</source>
        <translation>è attesa una cifra dopo «.»</translation>
    </message>
    <message>
        <source>a digit is expected in the exponent</source>
        <translation>è attesa una cifra nell&apos;esponente</translation>
    </message>
    <message>
        <source>a text is not valid UTF-8</source>
        <translation>un testo non è UTF-8 valido</translation>
    </message>
    <message>
        <source>a text is not closed</source>
        <translation>un testo non è chiuso</translation>
    </message>
    <message>
        <source>a control character (0x%1) inside a text must be written as an escape</source>
        <translation>un carattere di controllo (0x%1) dentro un testo va scritto come sequenza di escape</translation>
    </message>
    <message>
        <source>&quot;\u&quot; needs four hexadecimal digits</source>
        <translation>«\u» richiede quattro cifre esadecimali</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is not an escape</source>
        <translation>«\%1» non è una sequenza di escape</translation>
    </message>
    <message>
        <source>a key in quotes is expected</source>
        <translation>è attesa una chiave tra virgolette</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>il campo «%1» compare due volte</translation>
    </message>
    <message>
        <source>&quot;:&quot; is expected</source>
        <translation>è atteso «:»</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; is expected</source>
        <translation>è atteso «,» o «}»</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; is expected</source>
        <translation>è atteso «,» o «]»</translation>
    </message>
    <message>
        <source>values nested deeper than %1 levels</source>
        <translation>valori annidati oltre %1 livelli</translation>
    </message>
    <message>
        <source>a &quot;\u&quot; escape is half of a surrogate pair</source>
        <translation>un escape «\u» è solo metà di una coppia surrogata</translation>
    </message>
</context>
<context>
    <name>TCFDlg</name>
    <message>
        <source>Coupling Factor</source>
        <translation>Fattore di presa</translation>
    </message>
    <message>
        <source>GOOD - good handles or cutouts or comfortable wrapping grips.</source>
        <translation>BUONA - maniglie, intagli o presa avvolgente comoda.</translation>
    </message>
    <message>
        <source>FAIR - fair handles or grips with 90 deg hand flexure.</source>
        <translation>DISCRETA - prese discrete, mano flessa a 90 deg.</translation>
    </message>
    <message>
        <source>POOR - no handles and difficult gripping.</source>
        <translation>SCARSA - senza maniglie, presa difficile.</translation>
    </message>
</context>
<context>
    <name>TDataDlg</name>
    <message>
        <source>Enter values for the lift parameters in the above edit boxes.  </source>
        <translation>Inserire i parametri del sollevamento nei campi qui sopra.  </translation>
    </message>
    <message>
        <source>Horizontal location of the hands from midpoint between the ankles.  Measure at the origin and the destination of the lift (cm or in).</source>
        <translation>Distanza orizzontale delle mani dal punto medio tra le caviglie.  Misurare all&apos;origine e alla destinazione del sollevamento (cm o in).</translation>
    </message>
    <message>
        <source>Vertical location of the hands from the floor.  Measure at the origin and destination of the lift (cm or in)</source>
        <translation>Altezza verticale delle mani da terra.  Misurare all&apos;origine e alla destinazione del sollevamento (cm o in)</translation>
    </message>
    <message>
        <source>Vertical travel distance between the origin and the destination of the lift (cm or in)</source>
        <translation>Dislocazione verticale tra l&apos;origine e la destinazione del sollevamento (cm o in)</translation>
    </message>
    <message>
        <source>Angle of asymmetry - angular displacement of the load from the sagital plane.  Measure at the origin and destination of the lift (degrees).</source>
        <translation>Angolo di asimmetria - spostamento angolare del carico dal piano sagittale.  Misurare all&apos;origine e alla destinazione del sollevamento (gradi).</translation>
    </message>
    <message>
        <source>Average frequency rate of lifting measured in lifts per minute</source>
        <translation>Frequenza media di sollevamento, misurata in atti al minuto</translation>
    </message>
    <message>
        <source>Duration refers to continous lifting for the period set followed by appropiate recovery periods</source>
        <translation>La durata è quella di un sollevamento continuo per il periodo indicato, seguito da adeguati periodi di recupero</translation>
    </message>
    <message>
        <source>Hand-to-container coupling. Good coupling generally refers to good handles or cutouts, or comfortable wrapping grips.  Fair coupling refers to fair handles or grips with 90 deg hand flexure.  Poor coupling is with no handles and difficult gripping.</source>
        <translation>Presa mano-oggetto. Buona: maniglie o intagli adeguati, o presa avvolgente comoda.  Discreta: maniglie o prese discrete, mano flessa a 90 deg.  Scarsa: senza maniglie, presa difficile.</translation>
    </message>
    <message>
        <source>Load weight in (Kg or lb).</source>
        <translation>Peso del carico (kg o lb).</translation>
    </message>
    <message>
        <source>Edit Lift Parameters</source>
        <translation>Parametri del sollevamento</translation>
    </message>
    <message>
        <source>Horizontal (cm)</source>
        <translation>Orizzontale (cm)</translation>
    </message>
    <message>
        <source>Vertical (cm)</source>
        <translation>Verticale (cm)</translation>
    </message>
    <message>
        <source>Distance (cm)</source>
        <translation>Dislocaz. (cm)</translation>
    </message>
    <message>
        <source>Asymmetry (deg)</source>
        <translation>Asimmetria (deg)</translation>
    </message>
    <message>
        <source>Frequency (lifts /min)</source>
        <translation>Frequenza (atti/min)</translation>
    </message>
    <message>
        <source>Duration (hr)</source>
        <translation>Durata (h)</translation>
    </message>
    <message>
        <source>Coupling Factor</source>
        <translation>Presa</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Carico (kg)</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrico</translation>
    </message>
    <message>
        <source>empirial</source>
        <translation>imperiale</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Scarsa</translation>
    </message>
    <message>
        <source>RWL &amp; LI</source>
        <translation>PLR &amp; IS</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>%1 not valid</source>
        <translation>%1: valore non valido</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Dislocazione</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimmetria</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>RWL = %1;  LI = %2</source>
        <translation>PLR = %1;  IS = %2</translation>
    </message>
    <message>
        <source>Horizontal (in)</source>
        <translation>Orizzontale (in)</translation>
    </message>
    <message>
        <source>Vertical (in)</source>
        <translation>Verticale (in)</translation>
    </message>
    <message>
        <source>Distance (in)</source>
        <translation>Dislocaz. (in)</translation>
    </message>
    <message>
        <source>Load (lb)</source>
        <translation>Carico (lb)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Antepr&amp;ima di stampa...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Esporta PD&amp;F...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Task Check</source>
        <translation>&amp;Verifica del compito</translation>
    </message>
    <message>
        <source>&amp;Composite Job...</source>
        <translation>&amp;Compiti multipli...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Origin and Destination...</source>
        <translation>&amp;Origine e destinazione...</translation>
    </message>
    <message>
        <source>Print Factor Sheet</source>
        <translation>Stampa scheda dei fattori</translation>
    </message>
    <message>
        <source>The factor sheet was not printed. %1</source>
        <translation>La scheda dei fattori non è stata stampata. %1</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>Impossibile disegnare l&apos;anteprima. %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The factor sheet was not exported. %1</source>
        <translation>La scheda dei fattori non è stata esportata. %1</translation>
    </message>
    <message>
        <source>Dialog View</source>
        <translation>Vista modulo</translation>
    </message>
    <message>
        <source>Graphic View</source>
        <translation>Vista grafica</translation>
    </message>
    <message>
        <source>Composite Summary</source>
        <translation>Riepilogo compiti multipli</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Carico &amp; fattori tabellari</translation>
    </message>
    <message>
        <source>Summary of Factors</source>
        <translation>Riepilogo dei fattori</translation>
    </message>
    <message>
        <source>Not constructed as yet</source>
        <translation>Non ancora realizzato</translation>
    </message>
    <message>
        <source>Horizontal Factor</source>
        <translation>Fattore orizzontale</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Fattore verticale</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Fattore di dislocazione</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Fattore di asimmetria</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The printer did not accept the document.</source>
        <translation>La stampante non ha accettato il documento.</translation>
    </message>
    <message>
        <source>Drag the blue cursor, or focus and use the arrow keys</source>
        <translation>Trascinare il cursore blu, oppure selezionare l&apos;area e usare i tasti freccia</translation>
    </message>
    <message>
        <source>Limit Chart</source>
        <translation>Grafico del limite</translation>
    </message>
    <message>
        <source>Click to edit the load (Enter)</source>
        <translation>Fare clic per modificare il carico (Invio)</translation>
    </message>
    <message>
        <source>Click to change the duration and frequency (F)</source>
        <translation>Fare clic per modificare durata e frequenza (F)</translation>
    </message>
    <message>
        <source>Click to change the coupling (C)</source>
        <translation>Fare clic per modificare la presa (C)</translation>
    </message>
    <message>
        <source>Click to switch between the 1981 and 1991 guidelines (Enter)</source>
        <translation>Fare clic per passare dalla guida del 1981 all&apos;equazione del 1991 e viceversa (Invio)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Seduto</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>In piedi</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Sollevare</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Abbassare</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Camminare</translation>
    </message>
    <message>
        <source>Carrying</source>
        <translation>Trasportare</translation>
    </message>
    <message>
        <source>Push/Pull</source>
        <translation>Spinta/tiro</translation>
    </message>
    <message>
        <source>Energy Rate</source>
        <translation>Dispendio energetico</translation>
    </message>
    <message>
        <source>Kcal/min</source>
        <translation>Kcal/min</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Mass of Body (Kg)</source>
        <translation>Massa corporea (kg)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>Lift Height (m): Lower</source>
        <translation>Altezza (m): bassa</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Squat</source>
        <translation>Squat</translation>
    </message>
    <message>
        <source>Stoop</source>
        <translation>Chinato</translation>
    </message>
    <message>
        <source>Horizontal movement (m)</source>
        <translation>Spostamento orizzontale (m)</translation>
    </message>
    <message>
        <source>Force Applied(Kg)</source>
        <translation>Forza applicata (kg)</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>velocità (m/s)</translation>
    </message>
    <message>
        <source>Grade (%)</source>
        <translation>Pend. (%)</translation>
    </message>
    <message>
        <source>time. min</source>
        <translation>t, min</translation>
    </message>
    <message>
        <source>ARVEN factor sheet</source>
        <translation>Scheda dei fattori di ARVEN</translation>
    </message>
</context>
<context>
    <name>TFreqDlg</name>
    <message>
        <source>Duration and Frequency</source>
        <translation>Durata e frequenza</translation>
    </message>
    <message>
        <source>Frequency per minute</source>
        <translation>Frequenza al minuto</translation>
    </message>
    <message>
        <source>Duration hr</source>
        <translation>Durata h</translation>
    </message>
</context>
<context>
    <name>TLoadDlg</name>
    <message>
        <source>Edit Load</source>
        <translation>Modifica carico</translation>
    </message>
    <message>
        <source>Load (Kg)</source>
        <translation>Carico (kg)</translation>
    </message>
    <message>
        <source>Load (Kg):</source>
        <translation>Carico (kg):</translation>
    </message>
    <message>
        <source>Load (lb):</source>
        <translation>Carico (lb):</translation>
    </message>
    <message>
        <source>Load not valid</source>
        <translation>Carico non valido</translation>
    </message>
</context>
<context>
    <name>TQuickGuide</name>
    <message>
        <source>ARVEN Quick Guide</source>
        <translation>Guida rapida di ARVEN</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guida rapida</translation>
    </message>
</context>
<context>
    <name>TaskCheck</name>
    <message>
        <source>Fair</source>
        <translation>presa discreta</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>presa scarsa</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>presa buona</translation>
    </message>
    <message>
        <source>RWL</source>
        <translation>PLR</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1 atto/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 atti/min</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 ora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 gradi</translation>
    </message>
    <message>
        <source>Beyond %1 (%2 = %3)</source>
        <translation>Oltre %1 (%2 = %3)</translation>
    </message>
    <message>
        <source>the cut-offs are applied; the formula as written would give %1 = %2, for reference only.</source>
        <translation>le soglie sono applicate; la formula come è scritta darebbe %1 = %2, solo a titolo indicativo.</translation>
    </message>
    <message>
        <source>the computed %1 (%2) is shown for reference only.</source>
        <translation>il valore di %1 calcolato (%2) è riportato solo a titolo indicativo.</translation>
    </message>
    <message>
        <source>%1 the task lies outside the 1981 guideline&apos;s range; %2</source>
        <translation>%1, il compito esce dall&apos;intervallo della guida del 1981; %2</translation>
    </message>
    <message>
        <source>Hands closer than %1 (H = %2) are taken as %1: HM stays 1.</source>
        <translation>Mani più vicine di %1 (H = %2) si considerano a %1: HM resta 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; the curve&apos;s %2/H value (%3) is shown for reference only.</source>
        <translation>%1, l&apos;equazione pone HM a 0: l&apos;oggetto è troppo lontano per essere sollevato in sicurezza; il valore %2/H della curva (%3) è riportato solo a titolo indicativo.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; %2</source>
        <translation>%1, l&apos;equazione pone HM a 0: l&apos;oggetto è troppo lontano per essere sollevato in sicurezza; %2</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the equation assumes.</source>
        <translation>Le mani (V = %1) sono sotto il livello del pavimento che l&apos;equazione presuppone.</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the guideline assumes.</source>
        <translation>Le mani (V = %1) sono sotto il livello del pavimento che la guida presuppone.</translation>
    </message>
    <message>
        <source>%1 the equation sets VM to 0; %2</source>
        <translation>%1, l&apos;equazione pone VM a 0; %2</translation>
    </message>
    <message>
        <source>Travel under %1 (D = %2) is taken as %1: DM stays 1.</source>
        <translation>Una dislocazione inferiore a %1 (D = %2) si considera pari a %1: DM resta 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets DM to 0; %2</source>
        <translation>%1, l&apos;equazione pone DM a 0; %2</translation>
    </message>
    <message>
        <source>D = %1 is beyond %2 - V = %3: the lift would end above %2 and the task lies outside the 1981 guideline&apos;s range; %4</source>
        <translation>D = %1 supera %2 - V = %3: il sollevamento terminerebbe sopra %2 e il compito esce dall&apos;intervallo della guida del 1981; %4</translation>
    </message>
    <message>
        <source>The angle is a magnitude: enter it without a sign (A = %1 makes AM %2, more than 1).</source>
        <translation>L&apos;angolo è un valore assoluto: inserirlo senza segno (A = %1 dà AM = %2, più di 1).</translation>
    </message>
    <message>
        <source>%1 the equation sets AM to 0; %2</source>
        <translation>%1, l&apos;equazione pone AM a 0; %2</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands at or above %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Questa frequenza non può essere sostenuta per questa durata (%1 per %2 con le mani a %3 o più in alto): la cella nulla della tabella dà FM = 0.</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands below %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Questa frequenza non può essere sostenuta per questa durata (%1 per %2 con le mani sotto %3): la cella nulla della tabella dà FM = 0.</translation>
    </message>
    <message>
        <source>The frequency (%1) reaches the guideline&apos;s maximum of %2 lifts/min for this height and duration (%3): FM is %4 and the AL is 0 or less.</source>
        <translation>La frequenza (%1) raggiunge il massimo della guida, %2 atti/min per questa altezza e questa durata (%3): FM vale %4 e l&apos;AL è 0 o meno.</translation>
    </message>
    <message>
        <source>A negative load (%1) has no meaning.</source>
        <translation>Un carico negativo (%1) non ha significato.</translation>
    </message>
    <message>
        <source>%1 = %2: no load may be lifted under these conditions.</source>
        <translation>%1 = %2: nessun carico può essere sollevato in queste condizioni.</translation>
    </message>
    <message>
        <source>LI = %1, 3 or more: high risk for most workers.</source>
        <translation>IS = %1, 3 o più: rischio elevato per la maggior parte dei lavoratori.</translation>
    </message>
    <message>
        <source>LI = %1, 1 or more: the load (%2) is at or above the recommended weight limit (%3): increased risk for some workers.</source>
        <translation>IS = %1, 1 o più: il carico (%2) raggiunge o supera il peso limite raccomandato (%3): rischio accresciuto per alcuni lavoratori.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the MPL (%2 = 3 AL): unacceptable; engineering controls are called for.</source>
        <translation>Il carico (%1) raggiunge o supera l&apos;MPL (%2 = 3 AL): inaccettabile; servono interventi tecnici.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the AL (%2): administrative controls are called for.</source>
        <translation>Il carico (%1) raggiunge o supera l&apos;AL (%2): servono interventi organizzativi.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 coupling</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 = %2 with %3</source>
        <translation>%1 = %2 con %3</translation>
    </message>
    <message>
        <source>%1 = %2 at %3</source>
        <translation>%1 = %2 a %3</translation>
    </message>
    <message>
        <source>not reachable by this factor alone</source>
        <translation>non raggiungibile con questo solo fattore</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1, the end of the range the equation covers, gives %2.</source>
        <translation>%1, l&apos;estremo dell&apos;intervallo coperto dall&apos;equazione, dà %2.</translation>
    </message>
    <message>
        <source>%1, the end of the range the guideline covers, gives %2.</source>
        <translation>%1, l&apos;estremo dell&apos;intervallo coperto dalla guida, dà %2.</translation>
    </message>
    <message>
        <source>%1 would %2 with everything else unchanged.</source>
        <translation>%1 permetterebbe di %2, a parità di tutto il resto.</translation>
    </message>
    <message>
        <source>The %1 is 0 or less: no load is within it.</source>
        <translation>%1 vale 0 o meno: nessun carico vi rientra.</translation>
    </message>
    <message>
        <source>load = %1</source>
        <translation>carico = %1</translation>
    </message>
    <message>
        <source>A load of %1, below the %2 (%3), would %4.</source>
        <translation>Un carico di %1, inferiore a %2 (%3), permetterebbe di %4.</translation>
    </message>
    <message>
        <source>The 1981 guideline has no asymmetry factor.</source>
        <translation>La guida del 1981 non ha un fattore di asimmetria.</translation>
    </message>
    <message>
        <source>bring LI below 1</source>
        <translation>portare l&apos;IS sotto 1</translation>
    </message>
    <message>
        <source>raise the AL above the load</source>
        <translation>portare l&apos;AL sopra il carico</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>IS = %1</translation>
    </message>
    <message>
        <source>AL = %1</source>
        <translation>AL = %1</translation>
    </message>
    <message>
        <source>%1 is already 1: %2 alone cannot %3.</source>
        <translation>%1 vale già 1: %2 da solo non può %3.</translation>
    </message>
    <message>
        <source>The other multipliers leave no limit above 0: %1 alone cannot %2.</source>
        <translation>Gli altri moltiplicatori non lasciano alcun limite sopra 0: %1 da solo non può %2.</translation>
    </message>
    <message>
        <source>Even at %1 = %2, where %3 is 1, %4: %1 alone cannot %5.</source>
        <translation>Anche con %1 = %2, dove %3 vale 1, %4: %1 da solo non può %5.</translation>
    </message>
    <message>
        <source>D = %1 differs by more than %2 from the travel between the ends (|V destination - V origin| = %3).</source>
        <translation>D = %1 differisce di oltre %2 dalla dislocazione tra le estremità (|V destinazione - V origine| = %3).</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avvertenza</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limite</translation>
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
        <translation>Verifica del compito</translation>
    </message>
    <message>
        <source>The task as last computed.</source>
        <translation>Il compito come calcolato l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>While dragging: %1 = %2 %3, applied when the mouse is released.</source>
        <translation>Durante il trascinamento: %1 = %2 %3, applicato al rilascio del mouse.</translation>
    </message>
    <message>
        <source>As typed in the Dialog View, before Compute.</source>
        <translation>Come inserito nella vista modulo, prima di Calcola.</translation>
    </message>
    <message>
        <source>Not a number yet, so taken as last applied: %1.</source>
        <translation>Non ancora un numero, quindi preso all&apos;ultimo valore applicato: %1.</translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation>Segnalazioni (%1)</translation>
    </message>
    <message>
        <source>Limiting factor</source>
        <translation>Fattore limitante</translation>
    </message>
    <message>
        <source>Every multiplier is 1: no factor lowers the %1.</source>
        <translation>Ogni moltiplicatore vale 1: nessun fattore riduce il valore di %1.</translation>
    </message>
    <message>
        <source>The smallest multiplier, the one that lowers the %1 most.</source>
        <translation>Il moltiplicatore più piccolo, quello che riduce di più il valore di %1.</translation>
    </message>
    <message>
        <source>To reach the limit</source>
        <translation>Per raggiungere il limite</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>The load is below the %1: nothing needs to change.</source>
        <translation>Il carico è inferiore a %1: non serve cambiare nulla.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the equation was made for, and the load is below the %1.</source>
        <translation>Nessuna: ogni dato rientra nell&apos;intervallo per cui è stata concepita l&apos;equazione, e il carico è inferiore a %1.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the guideline was made for, and the load is below the %1.</source>
        <translation>Nessuna: ogni dato rientra nell&apos;intervallo per cui è stata concepita la guida, e il carico è inferiore a %1.</translation>
    </message>
    <message>
        <source>The equation does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>Questo compito non è valutabile con l&apos;equazione: riportare prima nei loro intervalli i dati segnalati.</translation>
    </message>
    <message>
        <source>The guideline does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>Questo compito non è valutabile con la guida: riportare prima nei loro intervalli i dati segnalati.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>determinante</translation>
    </message>
    <message>
        <source>the lower LI, does not govern</source>
        <translation>IS minore, non determinante</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>per informazione</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Destination (not used)</source>
        <translation>Destinazione (non usata)</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>La guida del 1981 non usa la destinazione.</translation>
    </message>
</context>
<context>
    <name>TaskStatusBar</name>
    <message>
        <source>No multiplier lowers the limit: each is 1</source>
        <translation>Nessun moltiplicatore riduce il limite: valgono tutti 1</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Nessuna segnalazione</translation>
    </message>
    <message>
        <source>1 finding (%1): %2</source>
        <translation>1 segnalazione (%1): %2</translation>
    </message>
    <message>
        <source>%1 findings, most severe (%2): %3</source>
        <translation>%1 segnalazioni, la più grave (%2): %3</translation>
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
        <translation>La guida del 1981 non usa la destinazione: i valori dell&apos;origine sono quelli del compito.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the destination.</source>
        <translation>Con controllo significativo alla destinazione è determinante l&apos;estremità con l&apos;IS maggiore: la destinazione.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the origin.</source>
        <translation>Con controllo significativo alla destinazione è determinante l&apos;estremità con l&apos;IS maggiore: l&apos;origine.</translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs; the destination is shown for information.</source>
        <translation>Senza controllo significativo alla destinazione è determinante l&apos;origine; la destinazione è riportata per informazione.</translation>
    </message>
    <message>
        <source>No findings at either end</source>
        <translation>Nessuna segnalazione alle due estremità</translation>
    </message>
    <message>
        <source>between the ends</source>
        <translation>tra le estremità</translation>
    </message>
    <message>
        <source>at the destination</source>
        <translation>alla destinazione</translation>
    </message>
    <message>
        <source>at the origin</source>
        <translation>all&apos;origine</translation>
    </message>
    <message>
        <source>1 finding (%1) %2: %3</source>
        <translation>1 segnalazione (%1) %2: %3</translation>
    </message>
    <message>
        <source>%1 findings at the two ends, most severe (%2) %3: %4</source>
        <translation>%1 segnalazioni alle due estremità, la più grave (%2) %3: %4</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1</source>
        <translation>Limitante alla destinazione: %1</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1</source>
        <translation>Limitante all&apos;origine: %1</translation>
    </message>
    <message>
        <source>Not assessable</source>
        <translation>Non valutabile</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Carico %1</translation>
    </message>
    <message>
        <source>LI %1, nominal</source>
        <translation>IS %1, accettabile</translation>
    </message>
    <message>
        <source>LI %1, increased risk</source>
        <translation>IS %1, rischio accresciuto</translation>
    </message>
    <message>
        <source>LI %1, high risk</source>
        <translation>IS %1, rischio elevato</translation>
    </message>
    <message>
        <source>No multiplier lowers the limit</source>
        <translation>Nessun moltiplicatore riduce il limite</translation>
    </message>
    <message>
        <source>Limiting: %1 = %2</source>
        <translation>Limitante: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1 = %2</source>
        <translation>Limitante alla destinazione: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1 = %2</source>
        <translation>Limitante all&apos;origine: %1 = %2</translation>
    </message>
    <message>
        <source>1 finding (%1)</source>
        <translation>1 segnalazione (%1)</translation>
    </message>
    <message>
        <source>%1 findings, most severe: %2</source>
        <translation>%1 segnalazioni, la più grave: %2</translation>
    </message>
</context>
<context>
    <name>TaskTable</name>
    <message>
        <source>%1 has spaces around its value</source>
        <translation>%1 ha spazi attorno al valore</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 non è un numero</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 è oltre l&apos;intervallo di un float a 32 bit</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 non è uno tra %2</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>manca un numero</translation>
    </message>
    <message>
        <source>column %1: %2 has spaces around its name</source>
        <translation>colonna %1: %2 ha spazi attorno al nome</translation>
    </message>
    <message>
        <source>column %1: %2 is not a column name (%3)</source>
        <translation>colonna %1: %2 non è un nome di colonna (%3)</translation>
    </message>
    <message>
        <source>column %1: %2 is named twice</source>
        <translation>colonna %1: %2 compare due volte</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 campi dove l&apos;intestazione ne ha %2</translation>
    </message>
    <message>
        <source>column %1 (%2): %3</source>
        <translation>colonna %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Switch to the 1991 Equation</source>
        <translation>Passa all&apos;equazione del 1991</translation>
    </message>
    <message>
        <source>Switch to the 1981 Guideline</source>
        <translation>Passa alla guida del 1981</translation>
    </message>
    <message>
        <source>Switch to Metric Units</source>
        <translation>Passa alle unità metriche</translation>
    </message>
    <message>
        <source>Switch to Imperial Units</source>
        <translation>Passa alle unità imperiali</translation>
    </message>
    <message>
        <source>Edit the Task</source>
        <translation>Modifica il compito</translation>
    </message>
    <message>
        <source>Add a Task to the Job</source>
        <translation>Aggiungi un compito al lavoro</translation>
    </message>
    <message>
        <source>Remove a Task from the Job</source>
        <translation>Rimuovi un compito dal lavoro</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot; in the Job</source>
        <translation>Modifica «%1» nel lavoro</translation>
    </message>
    <message>
        <source>Reorder the Job</source>
        <translation>Riordina il lavoro</translation>
    </message>
    <message>
        <source>Edit the Job</source>
        <translation>Modifica il lavoro</translation>
    </message>
    <message>
        <source>Edit the Assessment</source>
        <translation>Modifica la valutazione</translation>
    </message>
    <message>
        <source>Edit the Energy Inputs</source>
        <translation>Modifica i dati energetici</translation>
    </message>
    <message>
        <source>Edit the Details</source>
        <translation>Modifica i dettagli</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Sposta %1 a %2</translation>
    </message>
    <message>
        <source>Set %1 to %2</source>
        <translation>Imposta %1 a %2</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 gradi</translation>
    </message>
    <message>
        <source>Set the Load to %1</source>
        <translation>Imposta il carico a %1</translation>
    </message>
    <message>
        <source>Set the Frequency to %1</source>
        <translation>Imposta la frequenza a %1</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 atti/min</translation>
    </message>
    <message>
        <source>Set the Duration to %1</source>
        <translation>Imposta la durata a %1</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Scarsa</translation>
    </message>
    <message>
        <source>Set the Coupling to %1</source>
        <translation>Imposta la presa: %1</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>nominal (LI below 1)</source>
        <translation>accettabile (IS sotto 1)</translation>
    </message>
    <message>
        <source>LI 1 or more: increased risk</source>
        <translation>IS 1 o più: rischio accresciuto</translation>
    </message>
    <message>
        <source>LI 3 or more: high risk</source>
        <translation>IS 3 o più: rischio elevato</translation>
    </message>
    <message>
        <source>below the AL</source>
        <translation>inferiore all&apos;AL</translation>
    </message>
    <message>
        <source>at or above the AL, below the MPL</source>
        <translation>pari o superiore all&apos;AL, inferiore all&apos;MPL</translation>
    </message>
    <message>
        <source>at or above the MPL</source>
        <translation>pari o superiore all&apos;MPL</translation>
    </message>
    <message>
        <source>not assessable by the equation</source>
        <translation>non valutabile con l&apos;equazione</translation>
    </message>
    <message>
        <source>not assessable by the guideline</source>
        <translation>non valutabile con la guida</translation>
    </message>
    <message>
        <source>H beyond %1</source>
        <translation>H oltre %1</translation>
    </message>
    <message>
        <source>V beyond %1</source>
        <translation>V oltre %1</translation>
    </message>
    <message>
        <source>D beyond %1</source>
        <translation>D oltre %1</translation>
    </message>
    <message>
        <source>D beyond %1 - V</source>
        <translation>D oltre %1 - V</translation>
    </message>
    <message>
        <source>A beyond %1 degrees</source>
        <translation>A oltre %1 gradi</translation>
    </message>
    <message>
        <source>Not assessable by the equation: %1, where it gives RWL 0</source>
        <translation>Non valutabile con l&apos;equazione: %1, dove dà PLR 0</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: %1, where it gives no AL</source>
        <translation>Non valutabile con la guida: %1, dove non dà alcun AL</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1, not sustainable under a load</source>
        <translation>Non valutabile con l&apos;equazione: PLR %1, non sostenibile con un carico</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1</source>
        <translation>Non valutabile con l&apos;equazione: PLR %1</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1, not sustainable under a load</source>
        <translation>Non valutabile con la guida: AL %1, non sostenibile con un carico</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1</source>
        <translation>Non valutabile con la guida: AL %1</translation>
    </message>
    <message>
        <source>RWL %1, LI %2: %3</source>
        <translation>PLR %1, IS %2: %3</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is at or above the MPL</source>
        <translation>AL %1, MPL %2: il carico di %3 raggiunge o supera l&apos;MPL</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is below the AL</source>
        <translation>AL %1, MPL %2: il carico di %3 è inferiore all&apos;AL</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 lies between them</source>
        <translation>AL %1, MPL %2: il carico di %3 è compreso tra i due</translation>
    </message>
    <message>
        <source>%1 (cut-offs applied)</source>
        <translation>%1 (soglie applicate)</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1 atto/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 atti/min</translation>
    </message>
    <message>
        <source>1 up to 1 lift/min</source>
        <translation>1 fino a 1 atto/min</translation>
    </message>
    <message>
        <source>1 - F/Fmax, F %1, Fmax %2</source>
        <translation>1 - F/Fmax, F %1, Fmax %2</translation>
    </message>
    <message>
        <source>table: %1, %2, V &gt;= %3</source>
        <translation>tabella: %1, %2, V &gt;= %3</translation>
    </message>
    <message>
        <source>table: %1, %2, V &lt; %3</source>
        <translation>tabella: %1, %2, V &lt; %3</translation>
    </message>
    <message>
        <source>At the destination: %1</source>
        <translation>Alla destinazione: %1</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>il compito %1</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not sustainable, the job is above the limit.</source>
        <translation>Indice di sollevamento composito CLI = %1: non sostenibile, il lavoro supera il limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: 1 or more, the job is at or above the limit.</source>
        <translation>Indice di sollevamento composito CLI = %1: 1 o più, il lavoro raggiunge o supera il limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not assessable as below the limit, for a finding of severity &quot;limit&quot; holds for %2.</source>
        <translation>Indice di sollevamento composito CLI = %1: non valutabile come inferiore al limite, perché una segnalazione di gravità «limite» vale per %2.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: below 1, the job is below the limit.</source>
        <translation>Indice di sollevamento composito CLI = %1: inferiore a 1, il lavoro è entro il limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: undefined, the job cannot be judged.</source>
        <translation>Indice di sollevamento composito CLI = %1: non definito, il lavoro non può essere giudicato.</translation>
    </message>
    <message>
        <source>The task of rank 1 (the highest STLI), where the CLI starts: %1.</source>
        <translation>Il compito in posizione 1 (lo STLI più alto), da cui parte il CLI: %1.</translation>
    </message>
    <message>
        <source>The equation&apos;s cut-offs are applied: HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees.</source>
        <translation>Le soglie dell&apos;equazione sono applicate: HM, VM, DM e AM valgono 0 oltre H 63 cm, V 175 cm, D 175 cm e A 135 gradi.</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>IS = %1</translation>
    </message>
    <message>
        <source>%1, below 1: nominal. The load is below the recommended weight limit for nearly all healthy workers.</source>
        <translation>%1, inferiore a 1: accettabile. Il carico è inferiore al peso limite raccomandato per quasi tutti i lavoratori sani.</translation>
    </message>
    <message>
        <source>%1, 1 or more and below 3: increased risk for some workers. Redesign of the task is advised.</source>
        <translation>%1, 1 o più e inferiore a 3: rischio accresciuto per alcuni lavoratori. Si consiglia di riprogettare il compito.</translation>
    </message>
    <message>
        <source>%1, 3 or more: high risk for most workers. The task should be redesigned.</source>
        <translation>%1, 3 o più: rischio elevato per la maggior parte dei lavoratori. Il compito va riprogettato.</translation>
    </message>
    <message>
        <source>The load is below the action limit (AL): acceptable for most workers.</source>
        <translation>Il carico è inferiore al limite d&apos;azione (AL): accettabile per la maggior parte dei lavoratori.</translation>
    </message>
    <message>
        <source>The load is at or above the action limit (AL) and below the maximum permissible limit (MPL): administrative controls are required.</source>
        <translation>Il carico raggiunge o supera il limite d&apos;azione (AL) ed è inferiore al limite massimo ammissibile (MPL): servono interventi organizzativi.</translation>
    </message>
    <message>
        <source>The load is at or above the maximum permissible limit (MPL): unacceptable, engineering controls are required.</source>
        <translation>Il carico raggiunge o supera il limite massimo ammissibile (MPL): inaccettabile, servono interventi tecnici.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the equation. %1 The equation gives RWL = 0 there: the task must be redesigned or assessed another way.</source>
        <translation>Non valutabile: il compito esce dall&apos;ambito dell&apos;equazione. %1 L&apos;equazione vi dà PLR = 0: il compito deve essere riprogettato o valutato in altro modo.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the guideline. %1 The task must be redesigned or assessed another way.</source>
        <translation>Non valutabile: il compito esce dall&apos;ambito della guida. %1 Il compito deve essere riprogettato o valutato in altro modo.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1 and LI = %2.</source>
        <translation>Solo a titolo indicativo, le formule come sono scritte danno PLR = %1 e IS = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1 and load / AL = %2.</source>
        <translation>Solo a titolo indicativo, le formule come sono scritte danno AL = %1 e carico / AL = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1.</source>
        <translation>Solo a titolo indicativo, le formule come sono scritte danno PLR = %1.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1.</source>
        <translation>Solo a titolo indicativo, le formule come sono scritte danno AL = %1.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Non valutabile: PLR = %1, nessun carico può essere sollevato in queste condizioni: non sostenibile, l&apos;indice è infinito. Il compito deve essere riprogettato o valutato in altro modo.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Non valutabile: PLR = %1, nessun carico può essere sollevato in queste condizioni. Il compito deve essere riprogettato o valutato in altro modo.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Non valutabile: AL = %1, nessun carico può essere sollevato in queste condizioni: non sostenibile, l&apos;indice è infinito. Il compito deve essere riprogettato o valutato in altro modo.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Non valutabile: AL = %1, nessun carico può essere sollevato in queste condizioni. Il compito deve essere riprogettato o valutato in altro modo.</translation>
    </message>
</context>
</TS>
