<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AreaTexts</name>
    <message>
        <source>LOAD = %1 kg</source>
        <translation>CHARGE = %1 kg</translation>
    </message>
    <message>
        <source>lifts/minute = %1</source>
        <translation>levages/minute = %1</translation>
    </message>
    <message>
        <source>hours of work %1</source>
        <translation>durée %1 h</translation>
    </message>
    <message>
        <source>GOOD Coupling</source>
        <translation>Prise BONNE</translation>
    </message>
    <message>
        <source>FAIR Coupling</source>
        <translation>Prise MOYENNE</translation>
    </message>
    <message>
        <source>POOR Coupling</source>
        <translation>Prise MAUVAISE</translation>
    </message>
    <message>
        <source>Model - 1991</source>
        <translation>Modèle - 1991</translation>
    </message>
    <message>
        <source>Model - 1981</source>
        <translation>Modèle - 1981</translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation>TABLEAU</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 23 kg)</source>
        <translation>(CONST. CHARGE = 23 kg)</translation>
    </message>
    <message>
        <source>(LOAD CONSTANT = 40 kg)</source>
        <translation>(CONST. CHARGE = 40 kg)</translation>
    </message>
    <message>
        <source>load %1 kg</source>
        <translation>charge %1 kg</translation>
    </message>
    <message>
        <source>RWL %1 kg, %2, LI %3, %4</source>
        <translation>RWL %1 kg, %2, LI %3, %4</translation>
    </message>
    <message>
        <source>within the limit</source>
        <translation>sous la limite</translation>
    </message>
    <message>
        <source>over the limit</source>
        <translation>au-delà de la limite</translation>
    </message>
    <message>
        <source>over the maximum permissible limit</source>
        <translation>au-delà de la limite maximale admissible</translation>
    </message>
    <message>
        <source>over the action limit</source>
        <translation>au-delà de la limite d&apos;action</translation>
    </message>
    <message>
        <source>within the action limit</source>
        <translation>sous la limite d&apos;action</translation>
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
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Computes the files given, without a window, and prints one JSON line per assessment file (- reads one from standard input) and CSV for a .csv table of tasks.</source>
        <translation>Calcule les fichiers donnés, sans fenêtre, et écrit une ligne JSON par fichier d&apos;évaluation (- en lit un sur l&apos;entrée standard) et du CSV pour un tableau de tâches .csv.</translation>
    </message>
    <message>
        <source>Writes the report of an assessment file as a PDF document, without a window: --report FILE.arven OUT.pdf.</source>
        <translation>Écrit le rapport d&apos;un fichier d&apos;évaluation en document PDF, sans fenêtre&#xa0;: --report FICHIER.arven SORTIE.pdf.</translation>
    </message>
    <message>
        <source>Speaks the language given (en, es, pt_BR, de, fr, it) in place of the environment&apos;s.</source>
        <translation>Utilise la langue indiquée (en, es, pt_BR, de, fr, it) au lieu de celle de l&apos;environnement.</translation>
    </message>
    <message>
        <source>Assesses a manual lifting task by the 1981 lifting guideline (AL, MPL) or the 1991 revised lifting equation (RWL, LI).</source>
        <translation>Évalue une tâche de levage manuel selon le guide de levage de 1981 (AL, MPL) ou l&apos;équation de levage révisée de 1991 (RWL, LI).</translation>
    </message>
    <message>
        <source>An assessment (.arven) to open; with --compute, the assessments and .csv tables to compute; with --report, the assessment and the PDF to write.</source>
        <translation>Une évaluation (.arven) à ouvrir&#xa0;; avec --compute, les évaluations et tableaux .csv à calculer&#xa0;; avec --report, l&apos;évaluation et le PDF à écrire.</translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is not one the program speaks (en, es, pt_BR, de, fr, it)</source>
        <translation>la langue «&#xa0;%1&#xa0;» n&apos;est pas une langue du programme (en, es, pt_BR, de, fr, it)</translation>
    </message>
    <message>
        <source>--report and --compute cannot be combined</source>
        <translation>--report et --compute ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>--report needs an assessment file and the PDF file to write</source>
        <translation>--report demande un fichier d&apos;évaluation et le fichier PDF à écrire</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>--compute needs at least one file (- for standard input)</source>
        <translation>--compute demande au moins un fichier (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>un seul fichier peut être ouvert à la fois</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[fichier...]</translation>
    </message>
</context>
<context>
    <name>AssessmentFile</name>
    <message>
        <source>is &quot;%1&quot;, not a date such as &quot;2026-12-22&quot;</source>
        <translation>vaut «&#xa0;%1&#xa0;», qui n&apos;est pas une date comme «&#xa0;2026-12-22&#xa0;»</translation>
    </message>
    <message>
        <source>is larger than 1 MiB (%1 bytes) and was not read</source>
        <translation>dépasse 1 MiB (%1&#xa0;octets) et n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>n&apos;est pas du JSON (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (no JSON object)</source>
        <translation>n&apos;est pas une évaluation ARVEN (aucun objet JSON)</translation>
    </message>
    <message>
        <source>must be &quot;arven-assessment&quot;</source>
        <translation>doit valoir «&#xa0;arven-assessment&#xa0;»</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (%1)</source>
        <translation>n&apos;est pas une évaluation ARVEN (%1)</translation>
    </message>
    <message>
        <source>is %1, not a version of this format</source>
        <translation>vaut %1, qui n&apos;est pas une version de ce format</translation>
    </message>
    <message>
        <source>is %1, newer than this program reads (%2)</source>
        <translation>vaut %1, plus récent que ce que lit ce programme (%2)</translation>
    </message>
    <message>
        <source>is larger than 1 MiB and was not read</source>
        <translation>dépasse 1 MiB et n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>AssessmentFileCommands</name>
    <message>
        <source>Open Assessment</source>
        <translation>Ouvrir une évaluation</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven);;All files (*)</source>
        <translation>Évaluations ARVEN (*.arven);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Assessment As</source>
        <translation>Enregistrer l&apos;évaluation sous</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven)</source>
        <translation>Évaluations ARVEN (*.arven)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Assessment &amp;Details...</source>
        <translation>&amp;Détails de l&apos;évaluation...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>The assessment &quot;%1&quot; has unsaved changes.</source>
        <translation>L&apos;évaluation «&#xa0;%1&#xa0;» comporte des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The assessment was not opened. %1</source>
        <translation>L&apos;évaluation n&apos;a pas été ouverte. %1</translation>
    </message>
    <message>
        <source>The assessment was not saved. %1</source>
        <translation>L&apos;évaluation n&apos;a pas été enregistrée. %1</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>Re&amp;charger</translation>
    </message>
    <message>
        <source>The untitled assessment has unsaved changes.</source>
        <translation>L&apos;évaluation sans titre comporte des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed by another program since it was opened or saved here.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été modifié par un autre programme depuis son ouverture ou son enregistrement ici.</translation>
    </message>
    <message>
        <source>Overwrite that change with the assessment in this window, or save it as another file?</source>
        <translation>Écraser cette modification avec l&apos;évaluation de cette fenêtre, ou l&apos;enregistrer dans un autre fichier&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
</context>
<context>
    <name>AssessmentHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <translation>&amp;Rétablir «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>AssessmentJob</name>
    <message>
        <source>is %1, not a number of lifts per minute (0 or more)</source>
        <translation>vaut %1, qui n&apos;est pas un nombre de levages par minute (0 ou plus)</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>ARVEN did not end normally while it was open.</source>
        <translation>ARVEN ne s&apos;est pas fermé normalement pendant qu&apos;il était ouvert.</translation>
    </message>
    <message>
        <source>ARVEN did not end normally while it was open; it was based on &quot;%1&quot;.</source>
        <translation>ARVEN ne s&apos;est pas fermé normalement pendant qu&apos;il était ouvert&#xa0;; l&apos;évaluation partait de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Restore the unsaved assessment of %1?</source>
        <translation>Restaurer l&apos;évaluation non enregistrée du %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CompositeEndsEditor</name>
    <message>
        <source>No task chosen.</source>
        <translation>Aucune tâche choisie.</translation>
    </message>
    <message>
        <source>No destination: the origin governs.</source>
        <translation>Pas de destination&#xa0;: l&apos;origine est déterminante.</translation>
    </message>
    <message>
        <source>%1 governs: the end with the lower STRWL.</source>
        <translation>%1 est déterminante&#xa0;: l&apos;extrémité au STRWL le plus bas.</translation>
    </message>
    <message>
        <source>Origin governs: without significant control the destination is for information.</source>
        <translation>L&apos;origine est déterminante&#xa0;: sans contrôle significatif, la destination n&apos;est donnée qu&apos;à titre d&apos;information.</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Pas un nombre&#xa0;: la valeur n&apos;a pas été prise.</translation>
    </message>
    <message>
        <source>Destination of the chosen task</source>
        <translation>Destination de la tâche choisie</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, coupling and D are shared.</source>
        <translation>Là où la charge est déposée&#xa0;: ses propres H, V et A&#xa0;; la charge, la fréquence, la préhension et D sont communs.</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destination %1</translation>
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
        <translation>Contrôle significatif à la destination</translation>
    </message>
</context>
<context>
    <name>CompositeJob</name>
    <message>
        <source>not sustainable</source>
        <translation>intenable</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Charge (kg)</translation>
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
        <translation>Fréq. (/min)</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Préhension</translation>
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
        <translation>Déterminante</translation>
    </message>
    <message>
        <source>Frequency sum (/min)</source>
        <translation>Somme des fréquences (/min)</translation>
    </message>
    <message>
        <source>FM of sum</source>
        <translation>FM de la somme</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mauvaise</translation>
    </message>
    <message>
        <source>Duration (hours)</source>
        <translation>Durée (heures)</translation>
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
        <translation>Chaque tâche est un levage à part entière&#xa0;: FIRWL est sa limite à toute fréquence (FM = 1), STRWL sa limite à sa fréquence, FILI et STLI la charge rapportée à chacune. Les tâches sont triées par STLI décroissant (à égalité, l&apos;ordre reste). Le CLI part du STLI du rang 1&#xa0;; chaque tâche suivante ajoute son FILI fois la hausse de 1/FM quand sa fréquence rejoint la somme des précédentes. Le FM d&apos;une fréquence cumulée prend la colonne V &gt;= 75 cm tant que toutes les tâches jusque-là lèvent à 75 cm ou plus, la colonne V &lt; 75 cm dès que l&apos;une lève plus bas&#xa0;: elle ne permet jamais plus, c&apos;est le choix protecteur. Entre les lignes du tableau, on interpole&#xa0;; au-delà de 15&#xa0;levages/min, FM vaut 0 et le poste est intenable. Valeurs métriques&#xa0;; une seule durée pour le poste.</translation>
    </message>
    <message>
        <source>Composite Job - ARVEN</source>
        <translation>Poste multitâche - ARVEN</translation>
    </message>
    <message>
        <source>&amp;Duration of the job (hours):</source>
        <translation>&amp;Durée du poste (heures)&#xa0;:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>&amp;Add Current Task</source>
        <translation>&amp;Ajouter la tâche</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;pliquer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>De&amp;scendre</translation>
    </message>
    <message>
        <source>&amp;Edit in Main Window</source>
        <translation>Modi&amp;fier dans les vues</translation>
    </message>
    <message>
        <source>Update &amp;From Main Window</source>
        <translation>Me&amp;ttre à jour depuis les vues</translation>
    </message>
    <message>
        <source>Findings of the tasks</source>
        <translation>Constatations des tâches</translation>
    </message>
    <message>
        <source>Steps of the composite lifting index</source>
        <translation>Étapes de l&apos;indice de levage composite</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copier en texte</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tâche %1</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1&#xa0;: </translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>aucune constatation.</translation>
    </message>
    <message>
        <source>Findings of each task, as a single task gets them:</source>
        <translation>Constatations de chaque tâche, telles qu&apos;une tâche seule les reçoit&#xa0;:</translation>
    </message>
    <message>
        <source>CLI = %1</source>
        <translation>CLI = %1</translation>
    </message>
    <message>
        <source>The main window&apos;s task was added as task %1.</source>
        <translation>La tâche de la fenêtre principale a été ajoutée comme tâche %1.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>Task %1 is in the main window: change it there (drag its cursors), then Update From Main Window.</source>
        <translation>La tâche %1 est dans la fenêtre principale&#xa0;: modifiez-la là-bas (faites glisser ses curseurs), puis Mettre à jour depuis les vues.</translation>
    </message>
    <message>
        <source>The main window shows its frequency as &quot;%1&quot; lifts/min.</source>
        <translation>La fenêtre principale affiche sa fréquence comme «&#xa0;%1&#xa0;»&#xa0;levages/min.</translation>
    </message>
    <message>
        <source>Task %1 was updated from the main window.</source>
        <translation>La tâche %1 a été mise à jour depuis la fenêtre principale.</translation>
    </message>
    <message>
        <source>The tables were copied as text.</source>
        <translation>Les tableaux ont été copiés en texte.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté dans %1.</translation>
    </message>
    <message>
        <source>The composite job was not exported to %1. %2</source>
        <translation>Le poste multitâche n&apos;a pas été exporté dans %1. %2</translation>
    </message>
</context>
<context>
    <name>CompositeTaskModel</name>
    <message>
        <source>An index of this task alone exceeds 1</source>
        <translation>Un indice de cette tâche seule dépasse 1</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tâche %1</translation>
    </message>
    <message>
        <source>Task %1 (%2)</source>
        <translation>Tâche %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 not valid: Good, Fair or Poor</source>
        <translation>%1&#xa0;: %2 non valide&#xa0;: Bonne, Moyenne ou Mauvaise</translation>
    </message>
    <message>
        <source>%1: %2 not valid</source>
        <translation>%1&#xa0;: %2 non valide</translation>
    </message>
    <message>
        <source>%1: %2 not valid: lifts per minute cannot be negative</source>
        <translation>%1&#xa0;: %2 non valide&#xa0;: les levages par minute ne peuvent pas être négatifs</translation>
    </message>
</context>
<context>
    <name>ComputeCommand</name>
    <message>
        <source>%1: cannot be opened: %2
</source>
        <translation>%1&#xa0;: ouverture impossible&#xa0;: %2
</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2
</source>
        <translation>%1&#xa0;: lecture impossible&#xa0;: %2
</translation>
    </message>
</context>
<context>
    <name>CutOffsSetting</name>
    <message>
        <source>Apply the Equation&apos;s &amp;Cut-offs</source>
        <translation>Appliquer les &amp;bornes de l&apos;équation</translation>
    </message>
    <message>
        <source>HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees, as the 1991 equation sets them</source>
        <translation>HM, VM, DM et AM valent 0 au-delà de H 63 cm, V 175 cm, D 175 cm et A 135 degrés, comme le fixe l&apos;équation de 1991</translation>
    </message>
</context>
<context>
    <name>DetailsDialog</name>
    <message>
        <source>Assessment Details</source>
        <translation>Détails de l&apos;évaluation</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Analyst:</source>
        <translation>&amp;Analyste&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FactorSheet</name>
    <message>
        <source>Horizontal Factor</source>
        <translation>Facteur horizontal</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Facteur vertical</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Facteur de distance</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Facteur d&apos;asymétrie</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Charge &amp; facteurs tabulés</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>son dossier n&apos;est pas accessible en écriture</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>permission denied or the disk is full</source>
        <translation>permission refusée ou disque plein</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Quick Guide</source>
        <translation>&amp;Guide rapide</translation>
    </message>
    <message>
        <source>&amp;About ARVEN</source>
        <translation>À &amp;propos d&apos;ARVEN</translation>
    </message>
    <message>
        <source>About ARVEN</source>
        <translation>À propos d&apos;ARVEN</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;A calculator for the ergonomic assessment of a manual lifting task. For the 1991 revised lifting equation it computes the Recommended Weight Limit (RWL) and the Lifting Index (LI = load / RWL); for the 1981 lifting guideline the Action Limit (AL) and the Maximum Permissible Limit (MPL = 3 &amp;times; AL), each with the multipliers it is made of.&lt;/p&gt;&lt;p&gt;ARVEN supports professional judgement; it does not replace it. Its results are only as sound as the measurements entered, and they mean something only for tasks within the equations&apos; limits (Help &amp;gt; Quick Guide).&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. ARVEN comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;Qt version %2 (built with %3).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;Un calculateur pour l&apos;évaluation ergonomique d&apos;une tâche de levage manuel. Pour l&apos;équation de levage révisée de 1991, il calcule la limite de poids recommandée (RWL) et l&apos;indice de levage (LI = charge / RWL)&#xa0;; pour le guide de levage de 1981, la limite d&apos;action (AL) et la limite maximale admissible (MPL = 3 &amp;times; AL), chacune avec les multiplicateurs qui la composent.&lt;/p&gt;&lt;p&gt;ARVEN aide le jugement professionnel&#xa0;; il ne le remplace pas. Ses résultats ne valent que ce que valent les mesures saisies, et n&apos;ont de sens que pour des tâches dans le domaine de validité des équations (Aide &amp;gt; Guide rapide).&lt;/p&gt;&lt;p&gt;Licence&#xa0;: GNU General Public License, version 3 ou ultérieure. ARVEN est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;Qt version %2 (compilé avec %3).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JsonFields</name>
    <message>
        <source>field &quot;%1&quot; %2</source>
        <translation>le champ «&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>est absent</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>doit être un objet</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>doit être un texte</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>doit être un nombre</translation>
    </message>
    <message>
        <source>must be a finite number</source>
        <translation>doit être un nombre fini</translation>
    </message>
    <message>
        <source>is %1, beyond the range of a 32-bit float</source>
        <translation>vaut %1, hors du domaine d&apos;un flottant 32&#xa0;bits</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>doit être true ou false</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>doit être une liste</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; must be an object</source>
        <translation>le champ «&#xa0;%1&#xa0;» doit être un objet</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>doit être un nombre entier</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not one of %2</source>
        <translation>vaut «&#xa0;%1&#xa0;», qui n&apos;est pas l&apos;une des valeurs %2</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>doit être l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>must be null or one of %1</source>
        <translation>doit être null ou l&apos;une des valeurs %1</translation>
    </message>
</context>
<context>
    <name>LiftEnds</name>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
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
        <translation>Poids</translation>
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
        <translation>Origine et destination</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, duration, coupling and D are shared.</source>
        <translation>Là où la charge est déposée&#xa0;: ses propres H, V et A&#xa0;; la charge, la fréquence, la durée, la préhension et D sont communs.</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Contrôle significatif à la destination</translation>
    </message>
    <message>
        <source>The worker re-grasps the load at the destination, holds it there momentarily, or positions or guides it: both ends are computed and the one with the greater LI governs.</source>
        <translation>L&apos;opérateur reprend la charge à la destination, l&apos;y maintient un instant, ou la positionne ou la guide&#xa0;: les deux extrémités sont calculées et celle au LI le plus élevé est déterminante.</translation>
    </message>
    <message>
        <source>Show in the views:</source>
        <translation>Montrer dans les vues&#xa0;:</translation>
    </message>
    <message>
        <source>Set D From the Ends</source>
        <translation>D d&apos;après les extrémités</translation>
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
        <translation>déterminante</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>non utilisée par le guide de 1981</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>pour information</translation>
    </message>
    <message>
        <source>No destination: the origin is the task.</source>
        <translation>Pas de destination&#xa0;: l&apos;origine est la tâche.</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>Le guide de 1981 n&apos;utilise pas la destination.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No findings&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune constatation&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Facteur limitant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Pas un nombre&#xa0;: la valeur n&apos;a pas été prise.</translation>
    </message>
    <message>
        <source>views: %1</source>
        <translation>vues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Destination not used by the 1981 guideline · %1</source>
        <translation>Destination non utilisée par le guide de 1981 · %1</translation>
    </message>
    <message>
        <source>%1 LI %2 (governs)</source>
        <translation>%1 LI %2 (déterminante)</translation>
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
        <translation>Limite</translation>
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
        <translation>Avec contrôle significatif, l&apos;extrémité au LI le plus élevé est déterminante&#xa0;: %1 est déterminante.</translation>
    </message>
    <message>
        <source>Without significant control the origin governs: %1 governs.</source>
        <translation>Sans contrôle significatif, l&apos;origine est déterminante&#xa0;: %1 est déterminante.</translation>
    </message>
    <message>
        <source>To reach the limit: %1</source>
        <translation>Pour atteindre la limite&#xa0;: %1</translation>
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
        <translation>«&#xa0;%1&#xa0;» a été modifié sur le disque&#xa0;: &lt;a href=&quot;reload&quot;&gt;Fichier &amp;gt; Recharger&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk; File, Reload reads it again</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié sur le disque&#xa0;; Fichier, Recharger le relit</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No printer is available.</source>
        <translation>Aucune imprimante n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Le document PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the document.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas pu commencer le document.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source> hour</source>
        <translation> heure</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Analyst</source>
        <translation>Analyste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>1991 revised lifting equation (RWL, LI)</source>
        <translation>Équation de levage révisée de 1991 (RWL, LI)</translation>
    </message>
    <message>
        <source>1981 lifting guideline (AL, MPL)</source>
        <translation>Guide de levage de 1981 (AL, MPL)</translation>
    </message>
    <message>
        <source>Units entered</source>
        <translation>Unités saisies</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métriques</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>impériales</translation>
    </message>
    <message>
        <source>Equation&apos;s cut-offs</source>
        <translation>Bornes de l&apos;équation</translation>
    </message>
    <message>
        <source>applied: HM, VM, DM and AM are 0 beyond the ranges</source>
        <translation>appliquées&#xa0;: HM, VM, DM et AM valent 0 hors des domaines</translation>
    </message>
    <message>
        <source>not applied: the formulas as written</source>
        <translation>non appliquées&#xa0;: les formules telles qu&apos;écrites</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source> (not used by the 1981 guideline)</source>
        <translation> (non utilisée par le guide de 1981)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Horizontal location H</source>
        <translation>Distance horizontale H</translation>
    </message>
    <message>
        <source>Vertical location V</source>
        <translation>Hauteur verticale V</translation>
    </message>
    <message>
        <source>Vertical travel distance D</source>
        <translation>Déplacement vertical D</translation>
    </message>
    <message>
        <source>Asymmetry angle A</source>
        <translation>Angle d&apos;asymétrie A</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> degrés</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source> lifts/min</source>
        <translation> levages/min</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Préhension</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Horizontal multiplier HM</source>
        <translation>Multiplicateur horizontal HM</translation>
    </message>
    <message>
        <source>Vertical multiplier VM</source>
        <translation>Multiplicateur vertical VM</translation>
    </message>
    <message>
        <source>Distance multiplier DM</source>
        <translation>Multiplicateur de distance DM</translation>
    </message>
    <message>
        <source>Frequency multiplier FM</source>
        <translation>Multiplicateur de fréquence FM</translation>
    </message>
    <message>
        <source>Coupling multiplier CM</source>
        <translation>Multiplicateur de préhension CM</translation>
    </message>
    <message>
        <source>Asymmetry multiplier AM</source>
        <translation>Multiplicateur d&apos;asymétrie AM</translation>
    </message>
    <message>
        <source>Horizontal factor HF</source>
        <translation>Facteur horizontal HF</translation>
    </message>
    <message>
        <source>Vertical factor VF</source>
        <translation>Facteur vertical VF</translation>
    </message>
    <message>
        <source>Distance factor DF</source>
        <translation>Facteur de distance DF</translation>
    </message>
    <message>
        <source>Frequency factor FF</source>
        <translation>Facteur de fréquence FF</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Multipliers and result</source>
        <translation>Multiplicateurs et résultat</translation>
    </message>
    <message>
        <source>Recommended weight limit RWL = </source>
        <translation>Limite de poids recommandée RWL = </translation>
    </message>
    <message>
        <source>Lifting index LI = load / RWL = </source>
        <translation>Indice de levage LI = charge / RWL = </translation>
    </message>
    <message>
        <source>Action limit AL = </source>
        <translation>Limite d&apos;action AL = </translation>
    </message>
    <message>
        <source>Maximum permissible limit MPL = 3 x AL = </source>
        <translation>Limite maximale admissible MPL = 3 x AL = </translation>
    </message>
    <message>
        <source>Load = </source>
        <translation>Charge = </translation>
    </message>
    <message>
        <source>; load / AL = </source>
        <translation>&#xa0;; charge / AL = </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Task check</source>
        <translation>Vérification de la tâche</translation>
    </message>
    <message>
        <source>No findings: every input lies within the range of the guideline in force.</source>
        <translation>Aucune constatation&#xa0;: chaque donnée est dans le domaine de la méthode appliquée.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constatation</translation>
    </message>
    <message>
        <source>Limiting factor: </source>
        <translation>Facteur limitant&#xa0;: </translation>
    </message>
    <message>
        <source>To bring the task within the limit, any one of these changes alone would do, with everything else unchanged:</source>
        <translation>Pour ramener la tâche sous la limite, l&apos;une quelconque de ces modifications suffirait à elle seule, tout le reste inchangé&#xa0;:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Travel distance D</source>
        <translation>Déplacement D</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Aucune constatation.</translation>
    </message>
    <message>
        <source>Composite job</source>
        <translation>Poste multitâche</translation>
    </message>
    <message>
        <source>%1 tasks; duration of the job %2. Computed by the 1991 revised lifting equation; the tasks are ranked by decreasing STLI.</source>
        <translation>%1 tâches&#xa0;; durée du poste %2. Calculé selon l&apos;équation de levage révisée de 1991&#xa0;; les tâches sont classées par STLI décroissant.</translation>
    </message>
    <message>
        <source>The tasks, with their frequency-independent (FI) and single-task (ST) limits and indices:</source>
        <translation>Les tâches, avec leurs limites et indices indépendants de la fréquence (FI) et de tâche unique (ST)&#xa0;:</translation>
    </message>
    <message>
        <source>The steps of the composite lifting index, in rank order: each adds the next task&apos;s FILI times the change of 1/FM as its frequency joins the sum.</source>
        <translation>Les étapes de l&apos;indice de levage composite, dans l&apos;ordre du classement&#xa0;: chacune ajoute le FILI de la tâche suivante multiplié par la variation de 1/FM quand sa fréquence entre dans la somme.</translation>
    </message>
    <message>
        <source>The findings of each task, as the task check gives them for a single task:</source>
        <translation>Les constatations de chaque tâche, telles que la vérification les donne pour une tâche seule&#xa0;:</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s, and the destination&apos;s are shown for information only.</source>
        <translation>Le guide de 1981 n&apos;utilise pas la destination&#xa0;: les valeurs de l&apos;origine sont celles de la tâche, et celles de la destination ne sont données qu&apos;à titre d&apos;information.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater lifting index governs: </source>
        <translation>Avec un contrôle significatif à la destination, l&apos;extrémité à l&apos;indice de levage le plus élevé est déterminante&#xa0;: </translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs and the destination is shown for information: </source>
        <translation>Sans contrôle significatif à la destination, l&apos;origine est déterminante et la destination est donnée à titre d&apos;information&#xa0;: </translation>
    </message>
    <message>
        <source>Origin and destination</source>
        <translation>Origine et destination</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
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
        <translation>Charge / AL</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Contrôle significatif à la destination</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>déterminante</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>non utilisée par le guide de 1981</translation>
    </message>
    <message>
        <source>Governing end</source>
        <translation>Extrémité déterminante</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>pour information</translation>
    </message>
    <message>
        <source>The load, the frequency, the duration, the coupling type and the travel distance D are shared by both ends; each end is computed with its own H, V and A.</source>
        <translation>La charge, la fréquence, la durée, le type de préhension et le déplacement D sont communs aux deux extrémités&#xa0;; chaque extrémité est calculée avec ses propres H, V et A.</translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>aucune constatation.</translation>
    </message>
    <message>
        <source>
Limiting factor: </source>
        <translation>
Facteur limitant&#xa0;: </translation>
    </message>
    <message>
        <source>Lifting assessment</source>
        <translation>Évaluation du levage</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interprétation</translation>
    </message>
    <message>
        <source>Factor sheet</source>
        <translation>Fiche des facteurs</translation>
    </message>
    <message>
        <source> style=&quot;font-size: 7.5pt&quot;</source>
        <translation> style=&quot;font-size: 7.5pt&quot;</translation>
    </message>
    <message>
        <source>%1 governs, %2</source>
        <translation>%1 est déterminante, %2</translation>
    </message>
    <message>
        <source>%1 governs. %2</source>
        <translation>%1 est déterminante. %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 est déterminante&#xa0;; mais une constatation de gravité «&#xa0;limite&#xa0;» vaut à la destination (voir ci-dessous)&#xa0;: la tâche n&apos;est donc pas sous la limite. Là&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 est déterminante&#xa0;; mais une constatation de gravité «&#xa0;limite&#xa0;» vaut à l&apos;origine (voir ci-dessous)&#xa0;: la tâche n&apos;est donc pas sous la limite. Là&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 est déterminante, LI = %2&#xa0;; mais une constatation de gravité «&#xa0;limite&#xa0;» vaut à la destination (voir ci-dessous)&#xa0;: la tâche n&apos;est donc pas sous la limite. Là&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 est déterminante, LI = %2&#xa0;; mais une constatation de gravité «&#xa0;limite&#xa0;» vaut à l&apos;origine (voir ci-dessous)&#xa0;: la tâche n&apos;est donc pas sous la limite. Là&#xa0;: %3</translation>
    </message>
    <message>
        <source>Verdict on the job</source>
        <translation>Conclusion sur le poste</translation>
    </message>
    <message>
        <source>The main window&apos;s task is task %1 of the job; it is set out in detail after the job.</source>
        <translation>La tâche de la fenêtre principale est la tâche %1 du poste&#xa0;; elle est détaillée après le poste.</translation>
    </message>
    <message>
        <source>The main window&apos;s task is not one of the job&apos;s tasks: it is set out after the job for reference only, and the job&apos;s verdict does not include it.</source>
        <translation>La tâche de la fenêtre principale ne fait pas partie des tâches du poste&#xa0;: elle est présentée après le poste à titre indicatif seulement, et la conclusion sur le poste ne la prend pas en compte.</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Expor&amp;t Report...</source>
        <translation>Exporter le rappor&amp;t...</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>Imprimer &amp;le rapport...</translation>
    </message>
    <message>
        <source>Copy &amp;Results</source>
        <translation>&amp;Copier les résultats</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report was not exported. %1</source>
        <translation>Le rapport n&apos;a pas été exporté. %1</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>The report was not printed. %1</source>
        <translation>Le rapport n&apos;a pas été imprimé. %1</translation>
    </message>
    <message>
        <source>Print Report Preview</source>
        <translation>Aperçu du rapport avant impression</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>L&apos;aperçu n&apos;a pas pu être dessiné. %1</translation>
    </message>
    <message>
        <source>Print Report Previe&amp;w...</source>
        <translation>Aperç&amp;u du rapport avant impression...</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The page is too small for the report.</source>
        <translation>La page est trop petite pour le rapport.</translation>
    </message>
    <message>
        <source>The printer or file could not be opened for the report.</source>
        <translation>L&apos;imprimante ou le fichier n&apos;a pas pu être ouvert pour le rapport.</translation>
    </message>
    <message>
        <source>The printer did not accept a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté de nouvelle page.</translation>
    </message>
    <message>
        <source>The printer did not accept the report.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté le rapport.</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>text after the end of the document</source>
        <translation>du texte après la fin du document</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>n&apos;est pas du JSON (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>une valeur est attendue</translation>
    </message>
    <message>
        <source>a digit is expected before &quot;.&quot;</source>
        <translation>un chiffre est attendu avant «&#xa0;.&#xa0;»</translation>
    </message>
    <message>
        <source>a number has a leading zero</source>
        <translation>un nombre commence par un zéro superflu</translation>
    </message>
    <message>
        <source>a digit is expected</source>
        <translation>un chiffre est attendu</translation>
    </message>
    <message>
        <source>a digit is expected after &quot;.&quot;</source>
        <translation>un chiffre est attendu après «&#xa0;.&#xa0;»</translation>
    </message>
    <message>
        <source>a digit is expected in the exponent</source>
        <translation>un chiffre est attendu dans l&apos;exposant</translation>
    </message>
    <message>
        <source>a text is not valid UTF-8</source>
        <translation>un texte n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>a text is not closed</source>
        <translation>un texte n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>a control character (0x%1) inside a text must be written as an escape</source>
        <translation>un caractère de contrôle (0x%1) dans un texte doit être écrit en séquence d&apos;échappement</translation>
    </message>
    <message>
        <source>&quot;\u&quot; needs four hexadecimal digits</source>
        <translation>«&#xa0;\u&#xa0;» demande quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is not an escape</source>
        <translation>«&#xa0;\%1&#xa0;» n&apos;est pas une séquence d&apos;échappement</translation>
    </message>
    <message>
        <source>a key in quotes is expected</source>
        <translation>une clé entre guillemets est attendue</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>le champ «&#xa0;%1&#xa0;» est donné deux fois</translation>
    </message>
    <message>
        <source>&quot;:&quot; is expected</source>
        <translation>«&#xa0;:&#xa0;» est attendu</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; is expected</source>
        <translation>«&#xa0;,&#xa0;» ou «&#xa0;}&#xa0;» est attendu</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; is expected</source>
        <translation>«&#xa0;,&#xa0;» ou «&#xa0;]&#xa0;» est attendu</translation>
    </message>
    <message>
        <source>values nested deeper than %1 levels</source>
        <translation>des valeurs imbriquées sur plus de %1&#xa0;niveaux</translation>
    </message>
    <message>
        <source>a &quot;\u&quot; escape is half of a surrogate pair</source>
        <translation>un échappement «&#xa0;\u&#xa0;» n’est que la moitié d’une paire de substitution</translation>
    </message>
</context>
<context>
    <name>TCFDlg</name>
    <message>
        <source>Coupling Factor</source>
        <translation>Facteur de préhension</translation>
    </message>
    <message>
        <source>GOOD - good handles or cutouts or comfortable wrapping grips.</source>
        <translation>BONNE - poignées, découpes ou prise enveloppante confortable.</translation>
    </message>
    <message>
        <source>FAIR - fair handles or grips with 90 deg hand flexure.</source>
        <translation>MOYENNE - poignées ou prises moyennes, main fléchie à 90 deg.</translation>
    </message>
    <message>
        <source>POOR - no handles and difficult gripping.</source>
        <translation>MAUVAISE - sans poignées, prise difficile.</translation>
    </message>
</context>
<context>
    <name>TDataDlg</name>
    <message>
        <source>Enter values for the lift parameters in the above edit boxes.  </source>
        <translation>Saisissez les paramètres du levage dans les champs ci-dessus.  </translation>
    </message>
    <message>
        <source>Horizontal location of the hands from midpoint between the ankles.  Measure at the origin and the destination of the lift (cm or in).</source>
        <translation>Distance horizontale des mains au point milieu entre les chevilles.  À mesurer à l&apos;origine et à la destination du levage (cm ou in).</translation>
    </message>
    <message>
        <source>Vertical location of the hands from the floor.  Measure at the origin and destination of the lift (cm or in)</source>
        <translation>Hauteur verticale des mains au-dessus du sol.  À mesurer à l&apos;origine et à la destination du levage (cm ou in)</translation>
    </message>
    <message>
        <source>Vertical travel distance between the origin and the destination of the lift (cm or in)</source>
        <translation>Déplacement vertical entre l&apos;origine et la destination du levage (cm ou in)</translation>
    </message>
    <message>
        <source>Angle of asymmetry - angular displacement of the load from the sagital plane.  Measure at the origin and destination of the lift (degrees).</source>
        <translation>Angle d&apos;asymétrie - déviation angulaire de la charge par rapport au plan sagittal.  À mesurer à l&apos;origine et à la destination du levage (degrés).</translation>
    </message>
    <message>
        <source>Average frequency rate of lifting measured in lifts per minute</source>
        <translation>Fréquence moyenne de levage, mesurée en levages par minute</translation>
    </message>
    <message>
        <source>Duration refers to continous lifting for the period set followed by appropiate recovery periods</source>
        <translation>La durée est celle d&apos;un levage continu pendant la période choisie, suivi de périodes de récupération suffisantes</translation>
    </message>
    <message>
        <source>Hand-to-container coupling. Good coupling generally refers to good handles or cutouts, or comfortable wrapping grips.  Fair coupling refers to fair handles or grips with 90 deg hand flexure.  Poor coupling is with no handles and difficult gripping.</source>
        <translation>Préhension main-objet. Bonne&#xa0;: poignées ou découpes adaptées, ou prise enveloppante confortable.  Moyenne&#xa0;: poignées ou prises moyennes, main fléchie à 90 deg.  Mauvaise&#xa0;: sans poignées, prise difficile.</translation>
    </message>
    <message>
        <source>Load weight in (Kg or lb).</source>
        <translation>Poids de la charge (kg ou lb).</translation>
    </message>
    <message>
        <source>Edit Lift Parameters</source>
        <translation>Paramètres du levage</translation>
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
        <translation>Distance (cm)</translation>
    </message>
    <message>
        <source>Asymmetry (deg)</source>
        <translation>Asymétrie (deg)</translation>
    </message>
    <message>
        <source>Frequency (lifts /min)</source>
        <translation>Fréquence (lev./min)</translation>
    </message>
    <message>
        <source>Duration (hr)</source>
        <translation>Durée (h)</translation>
    </message>
    <message>
        <source>Coupling Factor</source>
        <translation>Préhension</translation>
    </message>
    <message>
        <source>Load (kg)</source>
        <translation>Charge (kg)</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métrique</translation>
    </message>
    <message>
        <source>empirial</source>
        <translation>impérial</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mauvaise</translation>
    </message>
    <message>
        <source>RWL &amp; LI</source>
        <translation>RWL &amp; LI</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1 not valid</source>
        <translation>%1 non valide</translation>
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
        <translation>Distance</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>RWL = %1;  LI = %2</source>
        <translation>RWL = %1&#xa0;;  LI = %2</translation>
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
        <translation>Distance (in)</translation>
    </message>
    <message>
        <source>Load (lb)</source>
        <translation>Charge (lb)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>A&amp;perçu avant impression...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Task Check</source>
        <translation>&amp;Vérification de la tâche</translation>
    </message>
    <message>
        <source>&amp;Composite Job...</source>
        <translation>&amp;Poste multitâche...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Origin and Destination...</source>
        <translation>&amp;Origine et destination...</translation>
    </message>
    <message>
        <source>Print Factor Sheet</source>
        <translation>Imprimer la fiche des facteurs</translation>
    </message>
    <message>
        <source>The factor sheet was not printed. %1</source>
        <translation>La fiche des facteurs n&apos;a pas été imprimée. %1</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>L&apos;aperçu n&apos;a pas pu être dessiné. %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The factor sheet was not exported. %1</source>
        <translation>La fiche des facteurs n&apos;a pas été exportée. %1</translation>
    </message>
    <message>
        <source>Dialog View</source>
        <translation>Vue formulaire</translation>
    </message>
    <message>
        <source>Graphic View</source>
        <translation>Vue graphique</translation>
    </message>
    <message>
        <source>Composite Summary</source>
        <translation>Synthèse composite</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Charge &amp; facteurs tabulés</translation>
    </message>
    <message>
        <source>Summary of Factors</source>
        <translation>Récapitulatif des facteurs</translation>
    </message>
    <message>
        <source>Not constructed as yet</source>
        <translation>Pas encore réalisé</translation>
    </message>
    <message>
        <source>Horizontal Factor</source>
        <translation>Facteur horizontal</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Facteur vertical</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Facteur de distance</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Facteur d&apos;asymétrie</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The printer did not accept the document.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté le document.</translation>
    </message>
    <message>
        <source>Drag the blue cursor, or focus and use the arrow keys</source>
        <translation>Faites glisser le curseur bleu, ou donnez-lui le focus et utilisez les flèches</translation>
    </message>
    <message>
        <source>Limit Chart</source>
        <translation>Graphique des limites</translation>
    </message>
    <message>
        <source>Click to edit the load (Enter)</source>
        <translation>Cliquez pour modifier la charge (Entrée)</translation>
    </message>
    <message>
        <source>Click to change the duration and frequency (F)</source>
        <translation>Cliquez pour changer la durée et la fréquence (F)</translation>
    </message>
    <message>
        <source>Click to change the coupling (C)</source>
        <translation>Cliquez pour changer la préhension (C)</translation>
    </message>
    <message>
        <source>Click to switch between the 1981 and 1991 guidelines (Enter)</source>
        <translation>Cliquez pour basculer entre les méthodes de 1981 et de 1991 (Entrée)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Assis</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>Debout</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Levage</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dépose</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Carrying</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Push/Pull</source>
        <translation>Pousser/tirer</translation>
    </message>
    <message>
        <source>Energy Rate</source>
        <translation>Dépense énergétique</translation>
    </message>
    <message>
        <source>Kcal/min</source>
        <translation>Kcal/min</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Mass of Body (Kg)</source>
        <translation>Masse corporelle (kg)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Lift Height (m): Lower</source>
        <translation>Hauteur (m)&#xa0;: min</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Squat</source>
        <translation>Squat</translation>
    </message>
    <message>
        <source>Stoop</source>
        <translation>Penché</translation>
    </message>
    <message>
        <source>Horizontal movement (m)</source>
        <translation>Déplacement horizontal (m)</translation>
    </message>
    <message>
        <source>Force Applied(Kg)</source>
        <translation>Force exercée (kg)</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>vitesse (m/s)</translation>
    </message>
    <message>
        <source>Grade (%)</source>
        <translation>Pente (%)</translation>
    </message>
    <message>
        <source>time. min</source>
        <translation>durée min</translation>
    </message>
    <message>
        <source>ARVEN factor sheet</source>
        <translation>Fiche des facteurs ARVEN</translation>
    </message>
</context>
<context>
    <name>TFreqDlg</name>
    <message>
        <source>Duration and Frequency</source>
        <translation>Durée et fréquence</translation>
    </message>
    <message>
        <source>Frequency per minute</source>
        <translation>Fréquence par minute</translation>
    </message>
    <message>
        <source>Duration hr</source>
        <translation>Durée h</translation>
    </message>
</context>
<context>
    <name>TLoadDlg</name>
    <message>
        <source>Edit Load</source>
        <translation>Modifier la charge</translation>
    </message>
    <message>
        <source>Load (Kg)</source>
        <translation>Charge (kg)</translation>
    </message>
    <message>
        <source>Load (Kg):</source>
        <translation>Charge (kg)&#xa0;:</translation>
    </message>
    <message>
        <source>Load (lb):</source>
        <translation>Charge (lb)&#xa0;:</translation>
    </message>
    <message>
        <source>Load not valid</source>
        <translation>Charge non valide</translation>
    </message>
</context>
<context>
    <name>TQuickGuide</name>
    <message>
        <source>ARVEN Quick Guide</source>
        <translation>Guide rapide d&apos;ARVEN</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guide rapide</translation>
    </message>
</context>
<context>
    <name>TaskCheck</name>
    <message>
        <source>Fair</source>
        <translation>prise moyenne</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>mauvaise prise</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>bonne prise</translation>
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
        <translation>%1&#xa0;levage/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1&#xa0;levages/min</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1&#xa0;heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1&#xa0;heures</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1&#xa0;degrés</translation>
    </message>
    <message>
        <source>Beyond %1 (%2 = %3)</source>
        <translation>Au-delà de %1 (%2 = %3)</translation>
    </message>
    <message>
        <source>the cut-offs are applied; the formula as written would give %1 = %2, for reference only.</source>
        <translation>les bornes sont appliquées&#xa0;; la formule telle qu&apos;écrite donnerait %1 = %2, à titre indicatif seulement.</translation>
    </message>
    <message>
        <source>the computed %1 (%2) is shown for reference only.</source>
        <translation>le %1 calculé (%2) n&apos;est donné qu&apos;à titre indicatif.</translation>
    </message>
    <message>
        <source>%1 the task lies outside the 1981 guideline&apos;s range; %2</source>
        <translation>%1, la tâche sort du domaine du guide de 1981&#xa0;; %2</translation>
    </message>
    <message>
        <source>Hands closer than %1 (H = %2) are taken as %1: HM stays 1.</source>
        <translation>Des mains à moins de %1 (H = %2) sont comptées à %1&#xa0;: HM reste 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; the curve&apos;s %2/H value (%3) is shown for reference only.</source>
        <translation>%1, l&apos;équation fixe HM à 0&#xa0;: l&apos;objet est trop éloigné pour être levé sans risque&#xa0;; la valeur %2/H de la courbe (%3) n&apos;est donnée qu&apos;à titre indicatif.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; %2</source>
        <translation>%1, l&apos;équation fixe HM à 0&#xa0;: l&apos;objet est trop éloigné pour être levé sans risque&#xa0;; %2</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the equation assumes.</source>
        <translation>Les mains (V = %1) sont sous le niveau du sol que suppose l&apos;équation.</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the guideline assumes.</source>
        <translation>Les mains (V = %1) sont sous le niveau du sol que suppose le guide.</translation>
    </message>
    <message>
        <source>%1 the equation sets VM to 0; %2</source>
        <translation>%1, l&apos;équation fixe VM à 0&#xa0;; %2</translation>
    </message>
    <message>
        <source>Travel under %1 (D = %2) is taken as %1: DM stays 1.</source>
        <translation>Un déplacement inférieur à %1 (D = %2) est compté à %1&#xa0;: DM reste 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets DM to 0; %2</source>
        <translation>%1, l&apos;équation fixe DM à 0&#xa0;; %2</translation>
    </message>
    <message>
        <source>D = %1 is beyond %2 - V = %3: the lift would end above %2 and the task lies outside the 1981 guideline&apos;s range; %4</source>
        <translation>D = %1 dépasse %2 - V = %3&#xa0;: le levage finirait au-dessus de %2 et la tâche sort du domaine du guide de 1981&#xa0;; %4</translation>
    </message>
    <message>
        <source>The angle is a magnitude: enter it without a sign (A = %1 makes AM %2, more than 1).</source>
        <translation>L&apos;angle est une valeur absolue&#xa0;: saisissez-le sans signe (A = %1 donne AM = %2, plus que 1).</translation>
    </message>
    <message>
        <source>%1 the equation sets AM to 0; %2</source>
        <translation>%1, l&apos;équation fixe AM à 0&#xa0;; %2</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands at or above %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Cette fréquence ne peut pas être tenue pendant cette durée (%1 pendant %2, mains à %3 ou plus haut)&#xa0;: la case nulle du tableau donne FM = 0.</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands below %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Cette fréquence ne peut pas être tenue pendant cette durée (%1 pendant %2, mains sous %3)&#xa0;: la case nulle du tableau donne FM = 0.</translation>
    </message>
    <message>
        <source>The frequency (%1) reaches the guideline&apos;s maximum of %2 lifts/min for this height and duration (%3): FM is %4 and the AL is 0 or less.</source>
        <translation>La fréquence (%1) atteint le maximum du guide, %2 levages/min pour cette hauteur et cette durée (%3)&#xa0;: FM vaut %4 et l&apos;AL vaut 0 ou moins.</translation>
    </message>
    <message>
        <source>A negative load (%1) has no meaning.</source>
        <translation>Une charge négative (%1) n&apos;a pas de sens.</translation>
    </message>
    <message>
        <source>%1 = %2: no load may be lifted under these conditions.</source>
        <translation>%1 = %2&#xa0;: aucune charge ne peut être levée dans ces conditions.</translation>
    </message>
    <message>
        <source>LI = %1, 3 or more: high risk for most workers.</source>
        <translation>LI = %1, 3 ou plus&#xa0;: risque élevé pour la plupart des travailleurs.</translation>
    </message>
    <message>
        <source>LI = %1, 1 or more: the load (%2) is at or above the recommended weight limit (%3): increased risk for some workers.</source>
        <translation>LI = %1, 1 ou plus&#xa0;: la charge (%2) atteint ou dépasse la limite de poids recommandée (%3)&#xa0;: risque accru pour certains travailleurs.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the MPL (%2 = 3 AL): unacceptable; engineering controls are called for.</source>
        <translation>La charge (%1) atteint ou dépasse la MPL (%2 = 3 AL)&#xa0;: inacceptable&#xa0;; des mesures techniques s&apos;imposent.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the AL (%2): administrative controls are called for.</source>
        <translation>La charge (%1) atteint ou dépasse l&apos;AL (%2)&#xa0;: des mesures organisationnelles s&apos;imposent.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pendant %2</translation>
    </message>
    <message>
        <source>%1 coupling</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 = %2 with %3</source>
        <translation>%1 = %2 avec une %3</translation>
    </message>
    <message>
        <source>%1 = %2 at %3</source>
        <translation>%1 = %2 à %3</translation>
    </message>
    <message>
        <source>not reachable by this factor alone</source>
        <translation>inaccessible par ce seul facteur</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1, the end of the range the equation covers, gives %2.</source>
        <translation>%1, la limite du domaine de l&apos;équation, donne %2.</translation>
    </message>
    <message>
        <source>%1, the end of the range the guideline covers, gives %2.</source>
        <translation>%1, la limite du domaine du guide, donne %2.</translation>
    </message>
    <message>
        <source>%1 would %2 with everything else unchanged.</source>
        <translation>%1 permettrait de %2, tout le reste inchangé.</translation>
    </message>
    <message>
        <source>The %1 is 0 or less: no load is within it.</source>
        <translation>La %1 vaut 0 ou moins&#xa0;: aucune charge ne la respecte.</translation>
    </message>
    <message>
        <source>load = %1</source>
        <translation>charge = %1</translation>
    </message>
    <message>
        <source>A load of %1, below the %2 (%3), would %4.</source>
        <translation>Une charge de %1, inférieure à la %2 (%3), permettrait de %4.</translation>
    </message>
    <message>
        <source>The 1981 guideline has no asymmetry factor.</source>
        <translation>Le guide de 1981 n&apos;a pas de facteur d&apos;asymétrie.</translation>
    </message>
    <message>
        <source>bring LI below 1</source>
        <translation>ramener le LI sous 1</translation>
    </message>
    <message>
        <source>raise the AL above the load</source>
        <translation>porter l&apos;AL au-dessus de la charge</translation>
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
        <translation>%1 vaut déjà 1&#xa0;: %2 seul ne permet pas de %3.</translation>
    </message>
    <message>
        <source>The other multipliers leave no limit above 0: %1 alone cannot %2.</source>
        <translation>Les autres multiplicateurs ne laissent aucune limite au-dessus de 0&#xa0;: %1 seul ne permet pas de %2.</translation>
    </message>
    <message>
        <source>Even at %1 = %2, where %3 is 1, %4: %1 alone cannot %5.</source>
        <translation>Même à %1 = %2, où %3 vaut 1, %4&#xa0;: %1 seul ne permet pas de %5.</translation>
    </message>
    <message>
        <source>D = %1 differs by more than %2 from the travel between the ends (|V destination - V origin| = %3).</source>
        <translation>D = %1 s&apos;écarte de plus de %2 du déplacement entre les extrémités (|V destination - V origine| = %3).</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>info</source>
        <translation>remarque</translation>
    </message>
</context>
<context>
    <name>TaskCheckWindow</name>
    <message>
        <source>Task Check</source>
        <translation>Vérification de la tâche</translation>
    </message>
    <message>
        <source>The task as last computed.</source>
        <translation>La tâche telle que calculée en dernier.</translation>
    </message>
    <message>
        <source>While dragging: %1 = %2 %3, applied when the mouse is released.</source>
        <translation>Pendant le glissement&#xa0;: %1 = %2 %3, appliqué au relâchement de la souris.</translation>
    </message>
    <message>
        <source>As typed in the Dialog View, before Compute.</source>
        <translation>Telle que saisie dans la vue formulaire, avant Calculer.</translation>
    </message>
    <message>
        <source>Not a number yet, so taken as last applied: %1.</source>
        <translation>Pas encore un nombre, donc pris à la dernière valeur appliquée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation>Constatations (%1)</translation>
    </message>
    <message>
        <source>Limiting factor</source>
        <translation>Facteur limitant</translation>
    </message>
    <message>
        <source>Every multiplier is 1: no factor lowers the %1.</source>
        <translation>Chaque multiplicateur vaut 1&#xa0;: aucun facteur n&apos;abaisse la %1.</translation>
    </message>
    <message>
        <source>The smallest multiplier, the one that lowers the %1 most.</source>
        <translation>Le plus petit multiplicateur, celui qui abaisse le plus la %1.</translation>
    </message>
    <message>
        <source>To reach the limit</source>
        <translation>Pour atteindre la limite</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>The load is below the %1: nothing needs to change.</source>
        <translation>La charge est sous la %1&#xa0;: rien ne doit changer.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the equation was made for, and the load is below the %1.</source>
        <translation>Aucune&#xa0;: chaque donnée est dans le domaine prévu par l&apos;équation, et la charge est sous la %1.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the guideline was made for, and the load is below the %1.</source>
        <translation>Aucune&#xa0;: chaque donnée est dans le domaine prévu par le guide, et la charge est sous la %1.</translation>
    </message>
    <message>
        <source>The equation does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>Cette tâche n&apos;est pas évaluable par l&apos;équation&#xa0;: ramenez d&apos;abord les données signalées dans leurs domaines.</translation>
    </message>
    <message>
        <source>The guideline does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>Cette tâche n&apos;est pas évaluable par le guide&#xa0;: ramenez d&apos;abord les données signalées dans leurs domaines.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>déterminante</translation>
    </message>
    <message>
        <source>the lower LI, does not govern</source>
        <translation>LI le plus bas, non déterminante</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>pour information</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Destination (not used)</source>
        <translation>Destination (non utilisée)</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>Le guide de 1981 n&apos;utilise pas la destination.</translation>
    </message>
</context>
<context>
    <name>TaskStatusBar</name>
    <message>
        <source>No multiplier lowers the limit: each is 1</source>
        <translation>Aucun multiplicateur n&apos;abaisse la limite&#xa0;: tous valent 1</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Rien à signaler</translation>
    </message>
    <message>
        <source>1 finding (%1): %2</source>
        <translation>1 constatation (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 findings, most severe (%2): %3</source>
        <translation>%1 constatations, la plus grave (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Limitant&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an end and its verdict</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s.</source>
        <translation>Le guide de 1981 n&apos;utilise pas la destination&#xa0;: les valeurs de l&apos;origine sont celles de la tâche.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the destination.</source>
        <translation>Avec un contrôle significatif à la destination, l&apos;extrémité au LI le plus élevé est déterminante&#xa0;: la destination.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the origin.</source>
        <translation>Avec un contrôle significatif à la destination, l&apos;extrémité au LI le plus élevé est déterminante&#xa0;: l&apos;origine.</translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs; the destination is shown for information.</source>
        <translation>Sans contrôle significatif à la destination, l&apos;origine est déterminante&#xa0;; la destination est donnée à titre d&apos;information.</translation>
    </message>
    <message>
        <source>No findings at either end</source>
        <translation>Rien à signaler aux extrémités</translation>
    </message>
    <message>
        <source>between the ends</source>
        <translation>entre les extrémités</translation>
    </message>
    <message>
        <source>at the destination</source>
        <translation>à la destination</translation>
    </message>
    <message>
        <source>at the origin</source>
        <translation>à l&apos;origine</translation>
    </message>
    <message>
        <source>1 finding (%1) %2: %3</source>
        <translation>1 constatation (%1) %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 findings at the two ends, most severe (%2) %3: %4</source>
        <translation>%1 constatations aux deux extrémités, la plus grave (%2) %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1</source>
        <translation>Limitant à la destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1</source>
        <translation>Limitant à l&apos;origine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not assessable</source>
        <translation>Non évaluable</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Charge %1</translation>
    </message>
    <message>
        <source>LI %1, nominal</source>
        <translation>LI %1, nominal</translation>
    </message>
    <message>
        <source>LI %1, increased risk</source>
        <translation>LI %1, risque accru</translation>
    </message>
    <message>
        <source>LI %1, high risk</source>
        <translation>LI %1, risque élevé</translation>
    </message>
    <message>
        <source>No multiplier lowers the limit</source>
        <translation>Aucun multiplicateur n&apos;abaisse la limite</translation>
    </message>
    <message>
        <source>Limiting: %1 = %2</source>
        <translation>Limitant&#xa0;: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1 = %2</source>
        <translation>Limitant à la destination&#xa0;: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1 = %2</source>
        <translation>Limitant à l&apos;origine&#xa0;: %1 = %2</translation>
    </message>
    <message>
        <source>1 finding (%1)</source>
        <translation>1 constatation (%1)</translation>
    </message>
    <message>
        <source>%1 findings, most severe: %2</source>
        <translation>%1 constatations, la plus grave&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TaskTable</name>
    <message>
        <source>%1 has spaces around its value</source>
        <translation>%1 a des espaces autour de sa valeur</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 dépasse le domaine d&apos;un flottant 32&#xa0;bits</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 n&apos;est pas l&apos;une des valeurs %2</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>un nombre manque</translation>
    </message>
    <message>
        <source>column %1: %2 has spaces around its name</source>
        <translation>colonne %1&#xa0;: %2 a des espaces autour de son nom</translation>
    </message>
    <message>
        <source>column %1: %2 is not a column name (%3)</source>
        <translation>colonne %1&#xa0;: %2 n&apos;est pas un nom de colonne (%3)</translation>
    </message>
    <message>
        <source>column %1: %2 is named twice</source>
        <translation>colonne %1&#xa0;: %2 est nommée deux fois</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1&#xa0;champs là où l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <source>column %1 (%2): %3</source>
        <translation>colonne %1 (%2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Switch to the 1991 Equation</source>
        <translation>Passer à l&apos;équation de 1991</translation>
    </message>
    <message>
        <source>Switch to the 1981 Guideline</source>
        <translation>Passer au guide de 1981</translation>
    </message>
    <message>
        <source>Switch to Metric Units</source>
        <translation>Passer aux unités métriques</translation>
    </message>
    <message>
        <source>Switch to Imperial Units</source>
        <translation>Passer aux unités impériales</translation>
    </message>
    <message>
        <source>Edit the Task</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>Add a Task to the Job</source>
        <translation>Ajouter une tâche au poste</translation>
    </message>
    <message>
        <source>Remove a Task from the Job</source>
        <translation>Retirer une tâche du poste</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot; in the Job</source>
        <translation>Modifier «&#xa0;%1&#xa0;» dans le poste</translation>
    </message>
    <message>
        <source>Reorder the Job</source>
        <translation>Réordonner le poste</translation>
    </message>
    <message>
        <source>Edit the Job</source>
        <translation>Modifier le poste</translation>
    </message>
    <message>
        <source>Edit the Assessment</source>
        <translation>Modifier l&apos;évaluation</translation>
    </message>
    <message>
        <source>Edit the Energy Inputs</source>
        <translation>Modifier les données d&apos;énergie</translation>
    </message>
    <message>
        <source>Edit the Details</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Déplacer %1 à %2</translation>
    </message>
    <message>
        <source>Set %1 to %2</source>
        <translation>Régler %1 sur %2</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1&#xa0;degrés</translation>
    </message>
    <message>
        <source>Set the Load to %1</source>
        <translation>Régler la charge sur %1</translation>
    </message>
    <message>
        <source>Set the Frequency to %1</source>
        <translation>Régler la fréquence sur %1</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1&#xa0;levages/min</translation>
    </message>
    <message>
        <source>Set the Duration to %1</source>
        <translation>Régler la durée sur %1</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1&#xa0;heures</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mauvaise</translation>
    </message>
    <message>
        <source>Set the Coupling to %1</source>
        <translation>Régler la préhension sur %1</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>nominal (LI below 1)</source>
        <translation>nominal (LI sous 1)</translation>
    </message>
    <message>
        <source>LI 1 or more: increased risk</source>
        <translation>LI de 1 ou plus&#xa0;: risque accru</translation>
    </message>
    <message>
        <source>LI 3 or more: high risk</source>
        <translation>LI de 3 ou plus&#xa0;: risque élevé</translation>
    </message>
    <message>
        <source>below the AL</source>
        <translation>sous l&apos;AL</translation>
    </message>
    <message>
        <source>at or above the AL, below the MPL</source>
        <translation>à l&apos;AL ou au-delà, sous la MPL</translation>
    </message>
    <message>
        <source>at or above the MPL</source>
        <translation>à la MPL ou au-delà</translation>
    </message>
    <message>
        <source>not assessable by the equation</source>
        <translation>non évaluable par l&apos;équation</translation>
    </message>
    <message>
        <source>not assessable by the guideline</source>
        <translation>non évaluable par le guide</translation>
    </message>
    <message>
        <source>H beyond %1</source>
        <translation>H au-delà de %1</translation>
    </message>
    <message>
        <source>V beyond %1</source>
        <translation>V au-delà de %1</translation>
    </message>
    <message>
        <source>D beyond %1</source>
        <translation>D au-delà de %1</translation>
    </message>
    <message>
        <source>D beyond %1 - V</source>
        <translation>D au-delà de %1 - V</translation>
    </message>
    <message>
        <source>A beyond %1 degrees</source>
        <translation>A au-delà de %1&#xa0;degrés</translation>
    </message>
    <message>
        <source>Not assessable by the equation: %1, where it gives RWL 0</source>
        <translation>Non évaluable par l&apos;équation&#xa0;: %1, où elle donne RWL 0</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: %1, where it gives no AL</source>
        <translation>Non évaluable par le guide&#xa0;: %1, où il ne donne aucune AL</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1, not sustainable under a load</source>
        <translation>Non évaluable par l&apos;équation&#xa0;: RWL %1, intenable sous une charge</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1</source>
        <translation>Non évaluable par l&apos;équation&#xa0;: RWL %1</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1, not sustainable under a load</source>
        <translation>Non évaluable par le guide&#xa0;: AL %1, intenable sous une charge</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1</source>
        <translation>Non évaluable par le guide&#xa0;: AL %1</translation>
    </message>
    <message>
        <source>RWL %1, LI %2: %3</source>
        <translation>RWL %1, LI %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is at or above the MPL</source>
        <translation>AL %1, MPL %2&#xa0;: la charge de %3 atteint ou dépasse la MPL</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is below the AL</source>
        <translation>AL %1, MPL %2&#xa0;: la charge de %3 est sous l&apos;AL</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 lies between them</source>
        <translation>AL %1, MPL %2&#xa0;: la charge de %3 est entre les deux</translation>
    </message>
    <message>
        <source>%1 (cut-offs applied)</source>
        <translation>%1 (bornes appliquées)</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1&#xa0;levage/min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1&#xa0;levages/min</translation>
    </message>
    <message>
        <source>1 up to 1 lift/min</source>
        <translation>1 jusqu&apos;à 1&#xa0;levage/min</translation>
    </message>
    <message>
        <source>1 - F/Fmax, F %1, Fmax %2</source>
        <translation>1 - F/Fmax, F %1, Fmax %2</translation>
    </message>
    <message>
        <source>table: %1, %2, V &gt;= %3</source>
        <translation>tableau&#xa0;: %1, %2, V &gt;= %3</translation>
    </message>
    <message>
        <source>table: %1, %2, V &lt; %3</source>
        <translation>tableau&#xa0;: %1, %2, V &lt; %3</translation>
    </message>
    <message>
        <source>At the destination: %1</source>
        <translation>À la destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>tâche %1</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not sustainable, the job is above the limit.</source>
        <translation>Indice de levage composite CLI = %1&#xa0;: intenable, le poste dépasse la limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: 1 or more, the job is at or above the limit.</source>
        <translation>Indice de levage composite CLI = %1&#xa0;: 1 ou plus, le poste atteint ou dépasse la limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not assessable as below the limit, for a finding of severity &quot;limit&quot; holds for %2.</source>
        <translation>Indice de levage composite CLI = %1&#xa0;: non évaluable comme inférieur à la limite, car une constatation de gravité «&#xa0;limite&#xa0;» vaut pour %2.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: below 1, the job is below the limit.</source>
        <translation>Indice de levage composite CLI = %1&#xa0;: inférieur à 1, le poste est sous la limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: undefined, the job cannot be judged.</source>
        <translation>Indice de levage composite CLI = %1&#xa0;: indéfini, le poste ne peut pas être jugé.</translation>
    </message>
    <message>
        <source>The task of rank 1 (the highest STLI), where the CLI starts: %1.</source>
        <translation>La tâche de rang 1 (le STLI le plus élevé), d&apos;où part le CLI&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The equation&apos;s cut-offs are applied: HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees.</source>
        <translation>Les bornes de l&apos;équation sont appliquées&#xa0;: HM, VM, DM et AM valent 0 au-delà de H 63 cm, V 175 cm, D 175 cm et A 135&#xa0;degrés.</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>LI = %1</translation>
    </message>
    <message>
        <source>%1, below 1: nominal. The load is below the recommended weight limit for nearly all healthy workers.</source>
        <translation>%1, inférieur à 1&#xa0;: nominal. La charge est sous la limite de poids recommandée pour presque tous les travailleurs en bonne santé.</translation>
    </message>
    <message>
        <source>%1, 1 or more and below 3: increased risk for some workers. Redesign of the task is advised.</source>
        <translation>%1, 1 ou plus et inférieur à 3&#xa0;: risque accru pour certains travailleurs. Un réaménagement de la tâche est conseillé.</translation>
    </message>
    <message>
        <source>%1, 3 or more: high risk for most workers. The task should be redesigned.</source>
        <translation>%1, 3 ou plus&#xa0;: risque élevé pour la plupart des travailleurs. La tâche devrait être réaménagée.</translation>
    </message>
    <message>
        <source>The load is below the action limit (AL): acceptable for most workers.</source>
        <translation>La charge est sous la limite d&apos;action (AL)&#xa0;: acceptable pour la plupart des travailleurs.</translation>
    </message>
    <message>
        <source>The load is at or above the action limit (AL) and below the maximum permissible limit (MPL): administrative controls are required.</source>
        <translation>La charge atteint ou dépasse la limite d&apos;action (AL) et reste sous la limite maximale admissible (MPL)&#xa0;: des mesures organisationnelles sont requises.</translation>
    </message>
    <message>
        <source>The load is at or above the maximum permissible limit (MPL): unacceptable, engineering controls are required.</source>
        <translation>La charge atteint ou dépasse la limite maximale admissible (MPL)&#xa0;: inacceptable, des mesures techniques sont requises.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the equation. %1 The equation gives RWL = 0 there: the task must be redesigned or assessed another way.</source>
        <translation>Non évaluable&#xa0;: la tâche sort du domaine de l&apos;équation. %1 L&apos;équation y donne RWL = 0&#xa0;: la tâche doit être réaménagée ou évaluée autrement.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the guideline. %1 The task must be redesigned or assessed another way.</source>
        <translation>Non évaluable&#xa0;: la tâche sort du domaine du guide. %1 La tâche doit être réaménagée ou évaluée autrement.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1 and LI = %2.</source>
        <translation>À titre indicatif seulement, les formules telles qu&apos;écrites donnent RWL = %1 et LI = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1 and load / AL = %2.</source>
        <translation>À titre indicatif seulement, les formules telles qu&apos;écrites donnent AL = %1 et charge / AL = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1.</source>
        <translation>À titre indicatif seulement, les formules telles qu&apos;écrites donnent RWL = %1.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1.</source>
        <translation>À titre indicatif seulement, les formules telles qu&apos;écrites donnent AL = %1.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Non évaluable&#xa0;: RWL = %1, aucune charge ne peut être levée dans ces conditions&#xa0;: intenable, l&apos;indice est infini. La tâche doit être réaménagée ou évaluée autrement.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Non évaluable&#xa0;: RWL = %1, aucune charge ne peut être levée dans ces conditions. La tâche doit être réaménagée ou évaluée autrement.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Non évaluable&#xa0;: AL = %1, aucune charge ne peut être levée dans ces conditions&#xa0;: intenable, l&apos;indice est infini. La tâche doit être réaménagée ou évaluée autrement.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Non évaluable&#xa0;: AL = %1, aucune charge ne peut être levée dans ces conditions. La tâche doit être réaménagée ou évaluée autrement.</translation>
    </message>
</context>
</TS>
