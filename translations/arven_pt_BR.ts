<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AreaTexts</name>
    <message>
        <source>LOAD = %1 kg</source>
        <translation>CARGA = %1 kg</translation>
    </message>
    <message>
        <source>lifts/minute = %1</source>
        <translation>levant./minuto = %1</translation>
    </message>
    <message>
        <source>hours of work %1</source>
        <translation>duração %1 h</translation>
    </message>
    <message>
        <source>GOOD Coupling</source>
        <translation>Pega BOA</translation>
    </message>
    <message>
        <source>FAIR Coupling</source>
        <translation>Pega REGULAR</translation>
    </message>
    <message>
        <source>POOR Coupling</source>
        <translation>Pega RUIM</translation>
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
        <translation>TABELA</translation>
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
        <translation>dentro do limite</translation>
    </message>
    <message>
        <source>over the limit</source>
        <translation>acima do limite</translation>
    </message>
    <message>
        <source>over the maximum permissible limit</source>
        <translation>acima do limite máximo permissível</translation>
    </message>
    <message>
        <source>over the action limit</source>
        <translation>acima do limite de ação</translation>
    </message>
    <message>
        <source>within the action limit</source>
        <translation>dentro do limite de ação</translation>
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
        <translation>Mostra as informações de versão.</translation>
    </message>
    <message>
        <source>Computes the files given, without a window, and prints one JSON line per assessment file (- reads one from standard input) and CSV for a .csv table of tasks.</source>
        <translation>Calcula os arquivos indicados, sem janela, e escreve uma linha JSON por arquivo de avaliação (- lê um da entrada padrão) e CSV para uma tabela .csv de tarefas.</translation>
    </message>
    <message>
        <source>Writes the report of an assessment file as a PDF document, without a window: --report FILE.arven OUT.pdf.</source>
        <translation>Grava o relatório de um arquivo de avaliação como documento PDF, sem janela: --report ARQUIVO.arven SAIDA.pdf.</translation>
    </message>
    <message>
        <source>Speaks the language given (en, es, pt_BR, de, fr, it) in place of the environment&apos;s.</source>
        <translation>Usa o idioma indicado (en, es, pt_BR, de, fr, it) em lugar do idioma do ambiente.</translation>
    </message>
    <message>
        <source>Assesses a manual lifting task by the 1981 lifting guideline (AL, MPL) or the 1991 revised lifting equation (RWL, LI).</source>
        <translation>Avalia uma tarefa de levantamento manual pela diretriz de levantamento de 1981 (LA, LMP) ou pela equação revisada de levantamento de 1991 (LPR, IL).</translation>
    </message>
    <message>
        <source>An assessment (.arven) to open; with --compute, the assessments and .csv tables to compute; with --report, the assessment and the PDF to write.</source>
        <translation>Uma avaliação (.arven) a abrir; com --compute, as avaliações e as tabelas .csv a calcular; com --report, a avaliação e o PDF a gravar.</translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is not one the program speaks (en, es, pt_BR, de, fr, it)</source>
        <translation>o idioma &quot;%1&quot; não é um dos idiomas do programa (en, es, pt_BR, de, fr, it)</translation>
    </message>
    <message>
        <source>--report and --compute cannot be combined</source>
        <translation>--report e --compute não podem ser combinados</translation>
    </message>
    <message>
        <source>--report needs an assessment file and the PDF file to write</source>
        <translation>--report requer um arquivo de avaliação e o arquivo PDF a gravar</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Use &quot;%1 --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>--compute needs at least one file (- for standard input)</source>
        <translation>--compute requer ao menos um arquivo (- para a entrada padrão)</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>só é possível abrir um arquivo por vez</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[arquivo...]</translation>
    </message>
</context>
<context>
    <name>AssessmentFile</name>
    <message>
        <source>is &quot;%1&quot;, not a date such as &quot;2026-12-22&quot;</source>
        <translation>é &quot;%1&quot;, que não é uma data como &quot;2026-12-22&quot;</translation>
    </message>
    <message>
        <source>is larger than 1 MiB (%1 bytes) and was not read</source>
        <translation>tem mais de 1 MiB (%1 bytes) e não foi lido</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>não é JSON (%1 no byte %2)</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (no JSON object)</source>
        <translation>não é uma avaliação do ARVEN (nenhum objeto JSON)</translation>
    </message>
    <message>
        <source>must be &quot;arven-assessment&quot;</source>
        <translation>deve ser &quot;arven-assessment&quot;</translation>
    </message>
    <message>
        <source>is not an ARVEN assessment (%1)</source>
        <translation>não é uma avaliação do ARVEN (%1)</translation>
    </message>
    <message>
        <source>is %1, not a version of this format</source>
        <translation>é %1, que não é uma versão deste formato</translation>
    </message>
    <message>
        <source>is %1, newer than this program reads (%2)</source>
        <translation>é %1, mais recente do que este programa lê (%2)</translation>
    </message>
    <message>
        <source>is larger than 1 MiB and was not read</source>
        <translation>tem mais de 1 MiB e não foi lido</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>não pode ser aberto: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 não pode ser gravado: %2</translation>
    </message>
</context>
<context>
    <name>AssessmentFileCommands</name>
    <message>
        <source>Open Assessment</source>
        <translation>Abrir avaliação</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven);;All files (*)</source>
        <translation>Avaliações do ARVEN (*.arven);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Assessment As</source>
        <translation>Salvar avaliação como</translation>
    </message>
    <message>
        <source>ARVEN assessments (*.arven)</source>
        <translation>Avaliações do ARVEN (*.arven)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar c&amp;omo...</translation>
    </message>
    <message>
        <source>Assessment &amp;Details...</source>
        <translation>&amp;Detalhes da avaliação...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir recen&amp;tes</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Limpar menu</translation>
    </message>
    <message>
        <source>The assessment &quot;%1&quot; has unsaved changes.</source>
        <translation>A avaliação &quot;%1&quot; tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Deseja salvá-las?</translation>
    </message>
    <message>
        <source>The assessment was not opened. %1</source>
        <translation>A avaliação não foi aberta. %1</translation>
    </message>
    <message>
        <source>The assessment was not saved. %1</source>
        <translation>A avaliação não foi salva. %1</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>Re&amp;carregar</translation>
    </message>
    <message>
        <source>The untitled assessment has unsaved changes.</source>
        <translation>A avaliação sem título tem alterações não salvas.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed by another program since it was opened or saved here.</source>
        <translation>O arquivo &quot;%1&quot; foi alterado por outro programa depois de ter sido aberto ou salvo aqui.</translation>
    </message>
    <message>
        <source>Overwrite that change with the assessment in this window, or save it as another file?</source>
        <translation>Sobrescrever essa alteração com a avaliação desta janela ou salvá-la como outro arquivo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
</context>
<context>
    <name>AssessmentHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
</context>
<context>
    <name>AssessmentJob</name>
    <message>
        <source>is %1, not a number of lifts per minute (0 or more)</source>
        <translation>é %1, que não é um número de levantamentos por minuto (0 ou mais)</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>ARVEN did not end normally while it was open.</source>
        <translation>O ARVEN não foi encerrado normalmente enquanto ela estava aberta.</translation>
    </message>
    <message>
        <source>ARVEN did not end normally while it was open; it was based on &quot;%1&quot;.</source>
        <translation>O ARVEN não foi encerrado normalmente enquanto ela estava aberta; ela se baseava em &quot;%1&quot;.</translation>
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
        <translation>Restaurar a avaliação não salva de %1?</translation>
    </message>
</context>
<context>
    <name>CompositeEndsEditor</name>
    <message>
        <source>No task chosen.</source>
        <translation>Nenhuma tarefa escolhida.</translation>
    </message>
    <message>
        <source>No destination: the origin governs.</source>
        <translation>Sem destino: prevalece a origem.</translation>
    </message>
    <message>
        <source>%1 governs: the end with the lower STRWL.</source>
        <translation>%1 prevalece: a extremidade de menor STRWL.</translation>
    </message>
    <message>
        <source>Origin governs: without significant control the destination is for information.</source>
        <translation>Prevalece a origem: sem controle significativo, o destino é para informação.</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Não é um número: o valor não foi aceito.</translation>
    </message>
    <message>
        <source>Destination of the chosen task</source>
        <translation>Destino da tarefa escolhida</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, coupling and D are shared.</source>
        <translation>Onde a carga é depositada: H, V e A próprios; carga, frequência, pega e D são comuns.</translation>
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
        <translation>Controle significativo no destino</translation>
    </message>
</context>
<context>
    <name>CompositeJob</name>
    <message>
        <source>not sustainable</source>
        <translation>não sustentável</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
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
        <translation>Frequência (/min)</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Pega</translation>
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
        <translation>Posição</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Prevalece</translation>
    </message>
    <message>
        <source>Frequency sum (/min)</source>
        <translation>Frequência somada (/min)</translation>
    </message>
    <message>
        <source>FM of sum</source>
        <translation>FM da soma</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Duration (hours)</source>
        <translation>Duração (horas)</translation>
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
        <translation>Cada tarefa é um levantamento próprio: FIRWL é seu limite a qualquer frequência (FM = 1), STRWL seu limite à sua própria frequência, FILI e STLI a carga sobre cada um. As tarefas são ordenadas por STLI, da maior para a menor (as iguais mantêm a ordem). O ILC parte do STLI da posição 1; cada tarefa seguinte soma seu FILI vezes o aumento de 1/FM quando sua frequência entra na soma das anteriores. O FM de uma frequência somada usa a coluna V &gt;= 75 cm apenas enquanto todas as tarefas até ali levantam a 75 cm ou mais, e a coluna V &lt; 75 cm assim que uma levanta mais baixo: essa coluna nunca permite mais, a escolha protetora. Frequências entre as linhas da tabela são interpoladas; acima de 15 levant./min o FM é 0 e o trabalho não é sustentável. Os valores são métricos; o trabalho tem uma só duração.</translation>
    </message>
    <message>
        <source>Composite Job - ARVEN</source>
        <translation>Trabalho composto - ARVEN</translation>
    </message>
    <message>
        <source>&amp;Duration of the job (hours):</source>
        <translation>&amp;Duração do trabalho (horas):</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>&amp;Add Current Task</source>
        <translation>&amp;Adicionar tarefa atual</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para ci&amp;ma</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Edit in Main Window</source>
        <translation>&amp;Editar na janela principal</translation>
    </message>
    <message>
        <source>Update &amp;From Main Window</source>
        <translation>A&amp;tualizar pela janela principal</translation>
    </message>
    <message>
        <source>Findings of the tasks</source>
        <translation>Constatações das tarefas</translation>
    </message>
    <message>
        <source>Steps of the composite lifting index</source>
        <translation>Passos do índice de levantamento composto</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarefa %1</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>nenhuma constatação.</translation>
    </message>
    <message>
        <source>Findings of each task, as a single task gets them:</source>
        <translation>Constatações de cada tarefa, como as de uma tarefa isolada:</translation>
    </message>
    <message>
        <source>CLI = %1</source>
        <translation>ILC = %1</translation>
    </message>
    <message>
        <source>The main window&apos;s task was added as task %1.</source>
        <translation>A tarefa da janela principal foi adicionada como tarefa %1.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>Task %1 is in the main window: change it there (drag its cursors), then Update From Main Window.</source>
        <translation>A tarefa %1 está na janela principal: altere-a lá (arraste seus cursores) e depois use Atualizar pela janela principal.</translation>
    </message>
    <message>
        <source>The main window shows its frequency as &quot;%1&quot; lifts/min.</source>
        <translation>A janela principal mostra sua frequência como &quot;%1&quot; levant./min.</translation>
    </message>
    <message>
        <source>Task %1 was updated from the main window.</source>
        <translation>A tarefa %1 foi atualizada pela janela principal.</translation>
    </message>
    <message>
        <source>The tables were copied as text.</source>
        <translation>As tabelas foram copiadas como texto.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado para %1.</translation>
    </message>
    <message>
        <source>The composite job was not exported to %1. %2</source>
        <translation>O trabalho composto não foi exportado para %1. %2</translation>
    </message>
</context>
<context>
    <name>CompositeTaskModel</name>
    <message>
        <source>An index of this task alone exceeds 1</source>
        <translation>Um índice desta tarefa sozinha ultrapassa 1</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarefa %1</translation>
    </message>
    <message>
        <source>Task %1 (%2)</source>
        <translation>Tarefa %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 not valid: Good, Fair or Poor</source>
        <translation>%1, %2: valor inválido; use Boa, Regular ou Ruim</translation>
    </message>
    <message>
        <source>%1: %2 not valid</source>
        <translation>%1, %2: valor inválido</translation>
    </message>
    <message>
        <source>%1: %2 not valid: lifts per minute cannot be negative</source>
        <translation>%1, %2: valor inválido; os levantamentos por minuto não podem ser negativos</translation>
    </message>
</context>
<context>
    <name>ComputeCommand</name>
    <message>
        <source>%1: cannot be opened: %2
</source>
        <translation>%1: não pode ser aberto: %2
</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2
</source>
        <translation>%1: não pode ser lido: %2
</translation>
    </message>
</context>
<context>
    <name>CutOffsSetting</name>
    <message>
        <source>Apply the Equation&apos;s &amp;Cut-offs</source>
        <translation>Aplicar os valores de &amp;corte da equação</translation>
    </message>
    <message>
        <source>HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees, as the 1991 equation sets them</source>
        <translation>HM, VM, DM e AM são 0 além de H 63 cm, V 175 cm, D 175 cm e A 135 graus, como define a equação de 1991</translation>
    </message>
</context>
<context>
    <name>DetailsDialog</name>
    <message>
        <source>Assessment Details</source>
        <translation>Detalhes da avaliação</translation>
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
        <translation>&amp;Data:</translation>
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
        <translation>Fator horizontal</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Fator vertical</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Fator de distância</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Fator de assimetria</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Carga e fatores tabelados</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>sua pasta não existe</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>sua pasta não permite gravação</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>O arquivo &quot;%1&quot; não pode ser gravado: %2.</translation>
    </message>
    <message>
        <source>permission denied or the disk is full</source>
        <translation>permissão negada ou disco cheio</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Quick Guide</source>
        <translation>&amp;Guia rápido</translation>
    </message>
    <message>
        <source>&amp;About ARVEN</source>
        <translation>&amp;Sobre o ARVEN</translation>
    </message>
    <message>
        <source>About ARVEN</source>
        <translation>Sobre o ARVEN</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;A calculator for the ergonomic assessment of a manual lifting task. For the 1991 revised lifting equation it computes the Recommended Weight Limit (RWL) and the Lifting Index (LI = load / RWL); for the 1981 lifting guideline the Action Limit (AL) and the Maximum Permissible Limit (MPL = 3 &amp;times; AL), each with the multipliers it is made of.&lt;/p&gt;&lt;p&gt;ARVEN supports professional judgement; it does not replace it. Its results are only as sound as the measurements entered, and they mean something only for tasks within the equations&apos; limits (Help &amp;gt; Quick Guide).&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. ARVEN comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;Qt version %2 (built with %3).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ARVEN %1&lt;/h3&gt;&lt;p&gt;Uma calculadora para a avaliação ergonômica de uma tarefa de levantamento manual. Pela equação revisada de levantamento de 1991, calcula o Limite de Peso Recomendado (LPR) e o Índice de Levantamento (IL = carga / LPR); pela diretriz de levantamento de 1981, o Limite de Ação (LA) e o Limite Máximo Permissível (LMP = 3 &amp;times; LA), cada um com os multiplicadores que o compõem.&lt;/p&gt;&lt;p&gt;O ARVEN apoia o julgamento profissional; não o substitui. Seus resultados valem o que valem as medidas informadas, e só têm sentido para tarefas dentro dos limites das equações (Ajuda &amp;gt; Guia rápido).&lt;/p&gt;&lt;p&gt;Licença: GNU General Public License, versão 3 ou posterior. O ARVEN não oferece absolutamente nenhuma garantia.&lt;/p&gt;&lt;p&gt;Qt versão %2 (compilado com %3).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JsonFields</name>
    <message>
        <source>field &quot;%1&quot; %2</source>
        <translation>o campo &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>está ausente</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>deve ser um objeto</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>deve ser um texto</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>deve ser um número</translation>
    </message>
    <message>
        <source>must be a finite number</source>
        <translation>deve ser um número finito</translation>
    </message>
    <message>
        <source>is %1, beyond the range of a 32-bit float</source>
        <translation>é %1, além do alcance de um float de 32 bits</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>deve ser true ou false</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>deve ser uma lista</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; must be an object</source>
        <translation>o campo &quot;%1&quot; deve ser um objeto</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>deve ser um número inteiro</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not one of %2</source>
        <translation>é &quot;%1&quot;, que não está entre %2</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>deve ser um de %1</translation>
    </message>
    <message>
        <source>must be null or one of %1</source>
        <translation>deve ser null ou um de %1</translation>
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
        <translation>Origem</translation>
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
        <translation>Origem e destino</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Where the load is set down: its own H, V and A; the load, frequency, duration, coupling and D are shared.</source>
        <translation>Onde a carga é depositada: H, V e A próprios; carga, frequência, duração, pega e D são comuns.</translation>
    </message>
    <message>
        <source>Significant control at the destination</source>
        <translation>Controle significativo no destino</translation>
    </message>
    <message>
        <source>The worker re-grasps the load at the destination, holds it there momentarily, or positions or guides it: both ends are computed and the one with the greater LI governs.</source>
        <translation>O trabalhador reposiciona as mãos na carga no destino, sustenta-a ali por um momento, ou a posiciona ou guia: as duas extremidades são calculadas e prevalece a de maior IL.</translation>
    </message>
    <message>
        <source>Show in the views:</source>
        <translation>Mostrar nas visões:</translation>
    </message>
    <message>
        <source>Set D From the Ends</source>
        <translation>Calcular D pelas extremidades</translation>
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
        <translation>prevalece</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>não usado pela diretriz de 1981</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>para informação</translation>
    </message>
    <message>
        <source>No destination: the origin is the task.</source>
        <translation>Sem destino: a origem é a tarefa.</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>A diretriz de 1981 não usa o destino.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No findings&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nenhuma constatação&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limiting: %1</source>
        <translation>Limitante: %1</translation>
    </message>
    <message>
        <source>Not a number: the value was not taken.</source>
        <translation>Não é um número: o valor não foi aceito.</translation>
    </message>
    <message>
        <source>views: %1</source>
        <translation>visões: %1</translation>
    </message>
    <message>
        <source>Destination not used by the 1981 guideline · %1</source>
        <translation>Destino não usado pela diretriz de 1981 · %1</translation>
    </message>
    <message>
        <source>%1 LI %2 (governs)</source>
        <translation>%1 IL %2 (prevalece)</translation>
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
        <translation>Limite</translation>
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
        <translation>Com controle significativo, prevalece a extremidade de maior IL: %1 prevalece.</translation>
    </message>
    <message>
        <source>Without significant control the origin governs: %1 governs.</source>
        <translation>Sem controle significativo, prevalece a origem: %1 prevalece.</translation>
    </message>
    <message>
        <source>To reach the limit: %1</source>
        <translation>Para atingir o limite: %1</translation>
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
        <translation>&quot;%1&quot; foi alterado no disco: &lt;a href=&quot;reload&quot;&gt;Arquivo &amp;gt; Recarregar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk; File, Reload reads it again</source>
        <translation>&quot;%1&quot; foi alterado no disco; Arquivo, Recarregar o lê de novo</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>No printer is available.</source>
        <translation>Nenhuma impressora disponível.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Não foi possível iniciar o documento PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the document.</source>
        <translation>A impressora &quot;%1&quot; não conseguiu iniciar o documento.</translation>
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
        <translation>Data</translation>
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
        <translation>equação revisada de levantamento de 1991 (LPR, IL)</translation>
    </message>
    <message>
        <source>1981 lifting guideline (AL, MPL)</source>
        <translation>diretriz de levantamento de 1981 (LA, LMP)</translation>
    </message>
    <message>
        <source>Units entered</source>
        <translation>Unidades informadas</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métricas</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperiais</translation>
    </message>
    <message>
        <source>Equation&apos;s cut-offs</source>
        <translation>Valores de corte da equação</translation>
    </message>
    <message>
        <source>applied: HM, VM, DM and AM are 0 beyond the ranges</source>
        <translation>aplicados: HM, VM, DM e AM são 0 fora das faixas</translation>
    </message>
    <message>
        <source>not applied: the formulas as written</source>
        <translation>não aplicados: as fórmulas tal como escritas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source> (not used by the 1981 guideline)</source>
        <translation> (não usado pela diretriz de 1981)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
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
        <translation>Distância horizontal H</translation>
    </message>
    <message>
        <source>Vertical location V</source>
        <translation>Altura vertical V</translation>
    </message>
    <message>
        <source>Vertical travel distance D</source>
        <translation>Deslocamento vertical D</translation>
    </message>
    <message>
        <source>Asymmetry angle A</source>
        <translation>Ângulo de assimetria A</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> graus</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source> lifts/min</source>
        <translation> levant./min</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Pega</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Horizontal multiplier HM</source>
        <translation>Multiplicador horizontal HM</translation>
    </message>
    <message>
        <source>Vertical multiplier VM</source>
        <translation>Multiplicador vertical VM</translation>
    </message>
    <message>
        <source>Distance multiplier DM</source>
        <translation>Multiplicador de distância DM</translation>
    </message>
    <message>
        <source>Frequency multiplier FM</source>
        <translation>Multiplicador de frequência FM</translation>
    </message>
    <message>
        <source>Coupling multiplier CM</source>
        <translation>Multiplicador de pega CM</translation>
    </message>
    <message>
        <source>Asymmetry multiplier AM</source>
        <translation>Multiplicador de assimetria AM</translation>
    </message>
    <message>
        <source>Horizontal factor HF</source>
        <translation>Fator horizontal HF</translation>
    </message>
    <message>
        <source>Vertical factor VF</source>
        <translation>Fator vertical VF</translation>
    </message>
    <message>
        <source>Distance factor DF</source>
        <translation>Fator de distância DF</translation>
    </message>
    <message>
        <source>Frequency factor FF</source>
        <translation>Fator de frequência FF</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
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
        <translation>Multiplicadores e resultado</translation>
    </message>
    <message>
        <source>Recommended weight limit RWL = </source>
        <translation>Limite de peso recomendado LPR = </translation>
    </message>
    <message>
        <source>Lifting index LI = load / RWL = </source>
        <translation>Índice de levantamento IL = carga / LPR = </translation>
    </message>
    <message>
        <source>Action limit AL = </source>
        <translation>Limite de ação LA = </translation>
    </message>
    <message>
        <source>Maximum permissible limit MPL = 3 x AL = </source>
        <translation>Limite máximo permissível LMP = 3 x LA = </translation>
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
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Task check</source>
        <translation>Verificação da tarefa</translation>
    </message>
    <message>
        <source>No findings: every input lies within the range of the guideline in force.</source>
        <translation>Nenhuma constatação: todas as entradas estão dentro da faixa do método em vigor.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constatação</translation>
    </message>
    <message>
        <source>Limiting factor: </source>
        <translation>Fator limitante: </translation>
    </message>
    <message>
        <source>To bring the task within the limit, any one of these changes alone would do, with everything else unchanged:</source>
        <translation>Para trazer a tarefa para dentro do limite, basta qualquer uma destas mudanças sozinha, com todo o resto inalterado:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Mudança</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <source>Travel distance D</source>
        <translation>Deslocamento D</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Nenhuma constatação.</translation>
    </message>
    <message>
        <source>Composite job</source>
        <translation>Trabalho composto</translation>
    </message>
    <message>
        <source>%1 tasks; duration of the job %2. Computed by the 1991 revised lifting equation; the tasks are ranked by decreasing STLI.</source>
        <translation>%1 tarefas; duração do trabalho %2. Calculado pela equação revisada de levantamento de 1991; as tarefas são ordenadas por STLI decrescente.</translation>
    </message>
    <message>
        <source>The tasks, with their frequency-independent (FI) and single-task (ST) limits and indices:</source>
        <translation>As tarefas, com seus limites e índices independentes da frequência (FI) e de tarefa única (ST):</translation>
    </message>
    <message>
        <source>The steps of the composite lifting index, in rank order: each adds the next task&apos;s FILI times the change of 1/FM as its frequency joins the sum.</source>
        <translation>Os passos do índice de levantamento composto, na ordem de classificação: cada um soma o FILI da tarefa seguinte vezes a variação de 1/FM quando sua frequência entra na soma.</translation>
    </message>
    <message>
        <source>The findings of each task, as the task check gives them for a single task:</source>
        <translation>As constatações de cada tarefa, como a verificação da tarefa as dá para uma tarefa isolada:</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination: the origin&apos;s figures are the task&apos;s, and the destination&apos;s are shown for information only.</source>
        <translation>A diretriz de 1981 não usa o destino: os valores da origem são os da tarefa, e os do destino são mostrados apenas para informação.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater lifting index governs: </source>
        <translation>Com controle significativo no destino, prevalece a extremidade de maior índice de levantamento: </translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs and the destination is shown for information: </source>
        <translation>Sem controle significativo no destino, prevalece a origem, e o destino é mostrado para informação: </translation>
    </message>
    <message>
        <source>Origin and destination</source>
        <translation>Origem e destino</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origem</translation>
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
        <translation>Controle significativo no destino</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>prevalece</translation>
    </message>
    <message>
        <source>not used by the 1981 guideline</source>
        <translation>não usado pela diretriz de 1981</translation>
    </message>
    <message>
        <source>Governing end</source>
        <translation>Extremidade que prevalece</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>para informação</translation>
    </message>
    <message>
        <source>The load, the frequency, the duration, the coupling type and the travel distance D are shared by both ends; each end is computed with its own H, V and A.</source>
        <translation>A carga, a frequência, a duração, o tipo de pega e o deslocamento D são comuns às duas extremidades; cada extremidade é calculada com seus próprios H, V e A.</translation>
    </message>
    <message>
        <source>no findings.</source>
        <translation>nenhuma constatação.</translation>
    </message>
    <message>
        <source>
Limiting factor: </source>
        <translation>
Fator limitante: </translation>
    </message>
    <message>
        <source>Lifting assessment</source>
        <translation>Avaliação de levantamento</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interpretação</translation>
    </message>
    <message>
        <source>Factor sheet</source>
        <translation>Folha de fatores</translation>
    </message>
    <message>
        <source> style=&quot;font-size: 7.5pt&quot;</source>
        <translation> style=&quot;font-size: 7.5pt&quot;</translation>
    </message>
    <message>
        <source>%1 governs, %2</source>
        <translation>%1 prevalece, %2</translation>
    </message>
    <message>
        <source>%1 governs. %2</source>
        <translation>%1 prevalece. %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 prevalece; mas há uma constatação de gravidade &quot;limite&quot; no destino (ver abaixo), portanto a tarefa não está dentro do limite. Ali: %2</translation>
    </message>
    <message>
        <source>%1 governs; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %2</source>
        <translation>%1 prevalece; mas há uma constatação de gravidade &quot;limite&quot; na origem (ver abaixo), portanto a tarefa não está dentro do limite. Ali: %2</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the destination (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 prevalece, IL = %2; mas há uma constatação de gravidade &quot;limite&quot; no destino (ver abaixo), portanto a tarefa não está dentro do limite. Ali: %3</translation>
    </message>
    <message>
        <source>%1 governs, LI = %2; yet a finding of severity &quot;limit&quot; holds at the origin (see below), so the task is not within the limit. There: %3</source>
        <translation>%1 prevalece, IL = %2; mas há uma constatação de gravidade &quot;limite&quot; na origem (ver abaixo), portanto a tarefa não está dentro do limite. Ali: %3</translation>
    </message>
    <message>
        <source>Verdict on the job</source>
        <translation>Veredito sobre o trabalho</translation>
    </message>
    <message>
        <source>The main window&apos;s task is task %1 of the job; it is set out in detail after the job.</source>
        <translation>A tarefa da janela principal é a tarefa %1 do trabalho; ela é detalhada depois do trabalho.</translation>
    </message>
    <message>
        <source>The main window&apos;s task is not one of the job&apos;s tasks: it is set out after the job for reference only, and the job&apos;s verdict does not include it.</source>
        <translation>A tarefa da janela principal não é uma das tarefas do trabalho: ela é apresentada depois do trabalho apenas como referência, e o veredito do trabalho não a inclui.</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Expor&amp;t Report...</source>
        <translation>Exportar re&amp;latório...</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>Im&amp;primir relatório...</translation>
    </message>
    <message>
        <source>Copy &amp;Results</source>
        <translation>&amp;Copiar resultados</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report was not exported. %1</source>
        <translation>O relatório não foi exportado. %1</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir relatório</translation>
    </message>
    <message>
        <source>The report was not printed. %1</source>
        <translation>O relatório não foi impresso. %1</translation>
    </message>
    <message>
        <source>Print Report Preview</source>
        <translation>Visualizar impressão do relatório</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>Não foi possível desenhar a visualização. %1</translation>
    </message>
    <message>
        <source>Print Report Previe&amp;w...</source>
        <translation>Vis&amp;ualizar impressão do relatório...</translation>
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
        <translation>A página é pequena demais para o relatório.</translation>
    </message>
    <message>
        <source>The printer or file could not be opened for the report.</source>
        <translation>Não foi possível abrir a impressora ou o arquivo para o relatório.</translation>
    </message>
    <message>
        <source>The printer did not accept a new page.</source>
        <translation>A impressora não aceitou uma nova página.</translation>
    </message>
    <message>
        <source>The printer did not accept the report.</source>
        <translation>A impressora não aceitou o relatório.</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>text after the end of the document</source>
        <translation>texto após o fim do documento</translation>
    </message>
    <message>
        <source>is not JSON (%1 at byte %2)</source>
        <translation>não é JSON (%1 no byte %2)</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>espera-se um valor</translation>
    </message>
    <message>
        <source>a digit is expected before &quot;.&quot;</source>
        <translation>espera-se um dígito antes de &quot;.&quot;</translation>
    </message>
    <message>
        <source>a number has a leading zero</source>
        <translation>um número tem zero à esquerda</translation>
    </message>
    <message>
        <source>a digit is expected</source>
        <translation>espera-se um dígito</translation>
    </message>
    <message>
        <source>a digit is expected after &quot;.&quot;</source>
        <translation>espera-se um dígito depois de &quot;.&quot;</translation>
    </message>
    <message>
        <source>a digit is expected in the exponent</source>
        <translation>espera-se um dígito no expoente</translation>
    </message>
    <message>
        <source>a text is not valid UTF-8</source>
        <translation>um texto não é UTF-8 válido</translation>
    </message>
    <message>
        <source>a text is not closed</source>
        <translation>um texto não foi fechado</translation>
    </message>
    <message>
        <source>a control character (0x%1) inside a text must be written as an escape</source>
        <translation>um caractere de controle (0x%1) dentro de um texto deve ser escrito como escape</translation>
    </message>
    <message>
        <source>&quot;\u&quot; needs four hexadecimal digits</source>
        <translation>&quot;\u&quot; requer quatro dígitos hexadecimais</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is not an escape</source>
        <translation>&quot;\%1&quot; não é um escape</translation>
    </message>
    <message>
        <source>a key in quotes is expected</source>
        <translation>espera-se uma chave entre aspas</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>o campo &quot;%1&quot; aparece duas vezes</translation>
    </message>
    <message>
        <source>&quot;:&quot; is expected</source>
        <translation>espera-se &quot;:&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; is expected</source>
        <translation>espera-se &quot;,&quot; ou &quot;}&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; is expected</source>
        <translation>espera-se &quot;,&quot; ou &quot;]&quot;</translation>
    </message>
    <message>
        <source>values nested deeper than %1 levels</source>
        <translation>valores aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>a &quot;\u&quot; escape is half of a surrogate pair</source>
        <translation>um escape &quot;\u&quot; é só metade de um par substituto</translation>
    </message>
</context>
<context>
    <name>TCFDlg</name>
    <message>
        <source>Coupling Factor</source>
        <translation>Fator de pega</translation>
    </message>
    <message>
        <source>GOOD - good handles or cutouts or comfortable wrapping grips.</source>
        <translation>BOA - alças ou aberturas boas, ou pega envolvente confortável.</translation>
    </message>
    <message>
        <source>FAIR - fair handles or grips with 90 deg hand flexure.</source>
        <translation>REGULAR - alças ou pegas regulares, mão fletida a 90 deg.</translation>
    </message>
    <message>
        <source>POOR - no handles and difficult gripping.</source>
        <translation>RUIM - sem alças e de difícil pega.</translation>
    </message>
</context>
<context>
    <name>TDataDlg</name>
    <message>
        <source>Enter values for the lift parameters in the above edit boxes.  </source>
        <translation>Digite os valores dos parâmetros do levantamento nos campos acima.  </translation>
    </message>
    <message>
        <source>Horizontal location of the hands from midpoint between the ankles.  Measure at the origin and the destination of the lift (cm or in).</source>
        <translation>Distância horizontal das mãos ao ponto médio entre os tornozelos.  Meça na origem e no destino do levantamento (cm ou in).</translation>
    </message>
    <message>
        <source>Vertical location of the hands from the floor.  Measure at the origin and destination of the lift (cm or in)</source>
        <translation>Altura vertical das mãos em relação ao piso.  Meça na origem e no destino do levantamento (cm ou in)</translation>
    </message>
    <message>
        <source>Vertical travel distance between the origin and the destination of the lift (cm or in)</source>
        <translation>Deslocamento vertical entre a origem e o destino do levantamento (cm ou in)</translation>
    </message>
    <message>
        <source>Angle of asymmetry - angular displacement of the load from the sagital plane.  Measure at the origin and destination of the lift (degrees).</source>
        <translation>Ângulo de assimetria - deslocamento angular da carga em relação ao plano sagital.  Meça na origem e no destino do levantamento (graus).</translation>
    </message>
    <message>
        <source>Average frequency rate of lifting measured in lifts per minute</source>
        <translation>Frequência média de levantamento, medida em levantamentos por minuto</translation>
    </message>
    <message>
        <source>Duration refers to continous lifting for the period set followed by appropiate recovery periods</source>
        <translation>A duração é o levantamento contínuo durante o período definido, seguido de períodos de recuperação adequados</translation>
    </message>
    <message>
        <source>Hand-to-container coupling. Good coupling generally refers to good handles or cutouts, or comfortable wrapping grips.  Fair coupling refers to fair handles or grips with 90 deg hand flexure.  Poor coupling is with no handles and difficult gripping.</source>
        <translation>Pega mão-objeto. Pega boa: em geral alças ou aberturas boas, ou pega envolvente confortável.  Pega regular: alças ou pegas regulares, com a mão fletida a 90 deg.  Pega ruim: sem alças e de difícil pega.</translation>
    </message>
    <message>
        <source>Load weight in (Kg or lb).</source>
        <translation>Peso da carga (Kg ou lb).</translation>
    </message>
    <message>
        <source>Edit Lift Parameters</source>
        <translation>Parâmetros do levantamento</translation>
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
        <translation>Distância (cm)</translation>
    </message>
    <message>
        <source>Asymmetry (deg)</source>
        <translation>Assimetria (deg)</translation>
    </message>
    <message>
        <source>Frequency (lifts /min)</source>
        <translation>Frequência (levant. /min)</translation>
    </message>
    <message>
        <source>Duration (hr)</source>
        <translation>Duração (hr)</translation>
    </message>
    <message>
        <source>Coupling Factor</source>
        <translation>Fator de pega</translation>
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
        <translation>Boa</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Ruim</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>%1 not valid</source>
        <translation>%1: valor inválido</translation>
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
        <translation>Distância</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Assimetria</translation>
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
        <translation>Distância (in)</translation>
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
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Exportar PDF...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Task Check</source>
        <translation>Verificação da &amp;tarefa</translation>
    </message>
    <message>
        <source>&amp;Composite Job...</source>
        <translation>Trabalho &amp;composto...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Origin and Destination...</source>
        <translation>&amp;Origem e destino...</translation>
    </message>
    <message>
        <source>Print Factor Sheet</source>
        <translation>Imprimir folha de fatores</translation>
    </message>
    <message>
        <source>The factor sheet was not printed. %1</source>
        <translation>A folha de fatores não foi impressa. %1</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>The preview could not be drawn. %1</source>
        <translation>Não foi possível desenhar a visualização. %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The factor sheet was not exported. %1</source>
        <translation>A folha de fatores não foi exportada. %1</translation>
    </message>
    <message>
        <source>Dialog View</source>
        <translation>Visão de diálogo</translation>
    </message>
    <message>
        <source>Graphic View</source>
        <translation>Visão gráfica</translation>
    </message>
    <message>
        <source>Composite Summary</source>
        <translation>Resumo composto</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Load &amp; Tabular Factors</source>
        <translation>Carga e fatores tabelados</translation>
    </message>
    <message>
        <source>Summary of Factors</source>
        <translation>Resumo dos fatores</translation>
    </message>
    <message>
        <source>Not constructed as yet</source>
        <translation>Ainda não construído</translation>
    </message>
    <message>
        <source>Horizontal Factor</source>
        <translation>Fator horizontal</translation>
    </message>
    <message>
        <source>Vertical Factor</source>
        <translation>Fator vertical</translation>
    </message>
    <message>
        <source>Distance Factor</source>
        <translation>Fator de distância</translation>
    </message>
    <message>
        <source>Asymmetry Factor</source>
        <translation>Fator de assimetria</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The printer did not accept the document.</source>
        <translation>A impressora não aceitou o documento.</translation>
    </message>
    <message>
        <source>Drag the blue cursor, or focus and use the arrow keys</source>
        <translation>Arraste o cursor azul, ou dê o foco e use as setas</translation>
    </message>
    <message>
        <source>Limit Chart</source>
        <translation>Gráfico do limite</translation>
    </message>
    <message>
        <source>Click to edit the load (Enter)</source>
        <translation>Clique para editar a carga (Enter)</translation>
    </message>
    <message>
        <source>Click to change the duration and frequency (F)</source>
        <translation>Clique para alterar a duração e a frequência (F)</translation>
    </message>
    <message>
        <source>Click to change the coupling (C)</source>
        <translation>Clique para alterar a pega (C)</translation>
    </message>
    <message>
        <source>Click to switch between the 1981 and 1991 guidelines (Enter)</source>
        <translation>Clique para alternar entre os métodos de 1981 e 1991 (Enter)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sentado</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>Em pé</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Levantar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Abaixar</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Caminhar</translation>
    </message>
    <message>
        <source>Carrying</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Push/Pull</source>
        <translation>Emp./puxar</translation>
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
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Mass of Body (Kg)</source>
        <translation>Massa corporal (Kg)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mulher</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homem</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Lift Height (m): Lower</source>
        <translation>Altura (m): mín.</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>máx.</translation>
    </message>
    <message>
        <source>Squat</source>
        <translation>Agach.</translation>
    </message>
    <message>
        <source>Stoop</source>
        <translation>Curvar</translation>
    </message>
    <message>
        <source>Horizontal movement (m)</source>
        <translation>Deslocamento horizontal (m)</translation>
    </message>
    <message>
        <source>Force Applied(Kg)</source>
        <translation>Força aplicada (Kg)</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>veloc. (m/s)</translation>
    </message>
    <message>
        <source>Grade (%)</source>
        <translation>incl. (%)</translation>
    </message>
    <message>
        <source>time. min</source>
        <translation>t. min</translation>
    </message>
    <message>
        <source>ARVEN factor sheet</source>
        <translation>Folha de fatores do ARVEN</translation>
    </message>
</context>
<context>
    <name>TFreqDlg</name>
    <message>
        <source>Duration and Frequency</source>
        <translation>Duração e frequência</translation>
    </message>
    <message>
        <source>Frequency per minute</source>
        <translation>Freq. por minuto</translation>
    </message>
    <message>
        <source>Duration hr</source>
        <translation>Duração hr</translation>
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
        <translation>Carga inválida</translation>
    </message>
</context>
<context>
    <name>TQuickGuide</name>
    <message>
        <source>ARVEN Quick Guide</source>
        <translation>Guia rápido do ARVEN</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guia rápido</translation>
    </message>
</context>
<context>
    <name>TaskCheck</name>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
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
        <translation>%1 levant./min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 levant./min</translation>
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
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>Beyond %1 (%2 = %3)</source>
        <translation>Além de %1 (%2 = %3)</translation>
    </message>
    <message>
        <source>the cut-offs are applied; the formula as written would give %1 = %2, for reference only.</source>
        <translation>os valores de corte estão aplicados; a fórmula tal como escrita daria %1 = %2, apenas como referência.</translation>
    </message>
    <message>
        <source>the computed %1 (%2) is shown for reference only.</source>
        <translation>o %1 calculado (%2) é mostrado apenas como referência.</translation>
    </message>
    <message>
        <source>%1 the task lies outside the 1981 guideline&apos;s range; %2</source>
        <translation>%1, a tarefa está fora da faixa da diretriz de 1981; %2</translation>
    </message>
    <message>
        <source>Hands closer than %1 (H = %2) are taken as %1: HM stays 1.</source>
        <translation>Mãos a menos de %1 (H = %2) são tomadas como a %1: HM fica em 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; the curve&apos;s %2/H value (%3) is shown for reference only.</source>
        <translation>%1, a equação define HM como 0: o objeto está longe demais para ser levantado com segurança; o valor %2/H da curva (%3) é mostrado apenas como referência.</translation>
    </message>
    <message>
        <source>%1 the equation sets HM to 0: the object is too far to lift safely at all; %2</source>
        <translation>%1, a equação define HM como 0: o objeto está longe demais para ser levantado com segurança; %2</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the equation assumes.</source>
        <translation>As mãos (V = %1) estão abaixo do nível do piso que a equação pressupõe.</translation>
    </message>
    <message>
        <source>The hands (V = %1) are below the floor level the guideline assumes.</source>
        <translation>As mãos (V = %1) estão abaixo do nível do piso que a diretriz pressupõe.</translation>
    </message>
    <message>
        <source>%1 the equation sets VM to 0; %2</source>
        <translation>%1, a equação define VM como 0; %2</translation>
    </message>
    <message>
        <source>Travel under %1 (D = %2) is taken as %1: DM stays 1.</source>
        <translation>Um deslocamento menor que %1 (D = %2) é tomado como %1: DM fica em 1.</translation>
    </message>
    <message>
        <source>%1 the equation sets DM to 0; %2</source>
        <translation>%1, a equação define DM como 0; %2</translation>
    </message>
    <message>
        <source>D = %1 is beyond %2 - V = %3: the lift would end above %2 and the task lies outside the 1981 guideline&apos;s range; %4</source>
        <translation>D = %1 ultrapassa %2 - V = %3: o levantamento terminaria acima de %2 e a tarefa está fora da faixa da diretriz de 1981; %4</translation>
    </message>
    <message>
        <source>The angle is a magnitude: enter it without a sign (A = %1 makes AM %2, more than 1).</source>
        <translation>O ângulo é uma magnitude: digite-o sem sinal (A = %1 dá AM = %2, maior que 1).</translation>
    </message>
    <message>
        <source>%1 the equation sets AM to 0; %2</source>
        <translation>%1, a equação define AM como 0; %2</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands at or above %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Esta frequência não pode ser mantida por esta duração (%1 por %2 com as mãos a %3 ou mais): a célula zero da tabela dá FM = 0.</translation>
    </message>
    <message>
        <source>This frequency cannot be sustained for this duration (%1 for %2 with the hands below %3): the table&apos;s zero cell gives FM = 0.</source>
        <translation>Esta frequência não pode ser mantida por esta duração (%1 por %2 com as mãos abaixo de %3): a célula zero da tabela dá FM = 0.</translation>
    </message>
    <message>
        <source>The frequency (%1) reaches the guideline&apos;s maximum of %2 lifts/min for this height and duration (%3): FM is %4 and the AL is 0 or less.</source>
        <translation>A frequência (%1) atinge o máximo da diretriz, de %2 levantamentos/min, para esta altura e duração (%3): FM é %4 e o LA é 0 ou menos.</translation>
    </message>
    <message>
        <source>A negative load (%1) has no meaning.</source>
        <translation>Uma carga negativa (%1) não tem sentido.</translation>
    </message>
    <message>
        <source>%1 = %2: no load may be lifted under these conditions.</source>
        <translation>%1 = %2: nenhuma carga pode ser levantada nestas condições.</translation>
    </message>
    <message>
        <source>LI = %1, 3 or more: high risk for most workers.</source>
        <translation>IL = %1, 3 ou mais: risco alto para a maioria dos trabalhadores.</translation>
    </message>
    <message>
        <source>LI = %1, 1 or more: the load (%2) is at or above the recommended weight limit (%3): increased risk for some workers.</source>
        <translation>IL = %1, 1 ou mais: a carga (%2) atinge ou ultrapassa o limite de peso recomendado (%3): risco aumentado para alguns trabalhadores.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the MPL (%2 = 3 AL): unacceptable; engineering controls are called for.</source>
        <translation>A carga (%1) atinge ou ultrapassa o LMP (%2 = 3 LA): inaceitável; são necessários controles de engenharia.</translation>
    </message>
    <message>
        <source>The load (%1) is at or above the AL (%2): administrative controls are called for.</source>
        <translation>A carga (%1) atinge ou ultrapassa o LA (%2): são necessários controles administrativos.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 coupling</source>
        <translation>pega %1</translation>
    </message>
    <message>
        <source>%1 = %2 with %3</source>
        <translation>%1 = %2 com %3</translation>
    </message>
    <message>
        <source>%1 = %2 at %3</source>
        <translation>%1 = %2 em %3</translation>
    </message>
    <message>
        <source>not reachable by this factor alone</source>
        <translation>inatingível só com este fator</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1, the end of the range the equation covers, gives %2.</source>
        <translation>%1, o extremo da faixa que a equação abrange, dá %2.</translation>
    </message>
    <message>
        <source>%1, the end of the range the guideline covers, gives %2.</source>
        <translation>%1, o extremo da faixa que a diretriz abrange, dá %2.</translation>
    </message>
    <message>
        <source>%1 would %2 with everything else unchanged.</source>
        <translation>%1 bastaria para %2, com todo o resto inalterado.</translation>
    </message>
    <message>
        <source>The %1 is 0 or less: no load is within it.</source>
        <translation>O %1 é 0 ou menos: nenhuma carga fica dentro dele.</translation>
    </message>
    <message>
        <source>load = %1</source>
        <translation>carga = %1</translation>
    </message>
    <message>
        <source>A load of %1, below the %2 (%3), would %4.</source>
        <translation>Uma carga de %1, abaixo do %2 (%3), bastaria para %4.</translation>
    </message>
    <message>
        <source>The 1981 guideline has no asymmetry factor.</source>
        <translation>A diretriz de 1981 não tem fator de assimetria.</translation>
    </message>
    <message>
        <source>bring LI below 1</source>
        <translation>levar o IL abaixo de 1</translation>
    </message>
    <message>
        <source>raise the AL above the load</source>
        <translation>elevar o LA acima da carga</translation>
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
        <translation>%1 já é 1: só com %2 não é possível %3.</translation>
    </message>
    <message>
        <source>The other multipliers leave no limit above 0: %1 alone cannot %2.</source>
        <translation>Os outros multiplicadores não deixam limite acima de 0: só com %1 não é possível %2.</translation>
    </message>
    <message>
        <source>Even at %1 = %2, where %3 is 1, %4: %1 alone cannot %5.</source>
        <translation>Mesmo com %1 = %2, onde %3 é 1, %4: só com %1 não é possível %5.</translation>
    </message>
    <message>
        <source>D = %1 differs by more than %2 from the travel between the ends (|V destination - V origin| = %3).</source>
        <translation>D = %1 difere em mais de %2 do deslocamento entre as extremidades (|V destino - V origem| = %3).</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>alerta</translation>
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
        <translation>Verificação da tarefa</translation>
    </message>
    <message>
        <source>The task as last computed.</source>
        <translation>A tarefa tal como calculada por último.</translation>
    </message>
    <message>
        <source>While dragging: %1 = %2 %3, applied when the mouse is released.</source>
        <translation>Ao arrastar: %1 = %2 %3, aplicado ao soltar o mouse.</translation>
    </message>
    <message>
        <source>As typed in the Dialog View, before Compute.</source>
        <translation>Como digitado na Visão de diálogo, antes de Calcular.</translation>
    </message>
    <message>
        <source>Not a number yet, so taken as last applied: %1.</source>
        <translation>Ainda não é um número; vale o último valor aplicado: %1.</translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation>Constatações (%1)</translation>
    </message>
    <message>
        <source>Limiting factor</source>
        <translation>Fator limitante</translation>
    </message>
    <message>
        <source>Every multiplier is 1: no factor lowers the %1.</source>
        <translation>Todos os multiplicadores são 1: nenhum fator reduz o %1.</translation>
    </message>
    <message>
        <source>The smallest multiplier, the one that lowers the %1 most.</source>
        <translation>O menor multiplicador, o que mais reduz o %1.</translation>
    </message>
    <message>
        <source>To reach the limit</source>
        <translation>Para atingir o limite</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>The load is below the %1: nothing needs to change.</source>
        <translation>A carga está abaixo do %1: nada precisa mudar.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the equation was made for, and the load is below the %1.</source>
        <translation>Nenhuma: todas as entradas estão dentro da faixa para a qual a equação foi feita, e a carga está abaixo do %1.</translation>
    </message>
    <message>
        <source>None: every input lies within the range the guideline was made for, and the load is below the %1.</source>
        <translation>Nenhuma: todas as entradas estão dentro da faixa para a qual a diretriz foi feita, e a carga está abaixo do %1.</translation>
    </message>
    <message>
        <source>The equation does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>A equação não avalia esta tarefa: primeiro traga as entradas que ela indica para dentro de suas faixas.</translation>
    </message>
    <message>
        <source>The guideline does not assess this task: bring the inputs it names within its ranges first.</source>
        <translation>A diretriz não avalia esta tarefa: primeiro traga as entradas que ela indica para dentro de suas faixas.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>governs</source>
        <translation>prevalece</translation>
    </message>
    <message>
        <source>the lower LI, does not govern</source>
        <translation>o menor IL, não prevalece</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>para informação</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Destination (not used)</source>
        <translation>Destino (não usado)</translation>
    </message>
    <message>
        <source>The 1981 guideline does not use the destination.</source>
        <translation>A diretriz de 1981 não usa o destino.</translation>
    </message>
</context>
<context>
    <name>TaskStatusBar</name>
    <message>
        <source>No multiplier lowers the limit: each is 1</source>
        <translation>Nenhum multiplicador reduz o limite: todos são 1</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Sem constatações</translation>
    </message>
    <message>
        <source>1 finding (%1): %2</source>
        <translation>1 constatação (%1): %2</translation>
    </message>
    <message>
        <source>%1 findings, most severe (%2): %3</source>
        <translation>%1 constatações, a mais grave (%2): %3</translation>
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
        <translation>A diretriz de 1981 não usa o destino: os valores da origem são os da tarefa.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the destination.</source>
        <translation>Com controle significativo no destino, prevalece a extremidade de maior IL: o destino.</translation>
    </message>
    <message>
        <source>With significant control at the destination, the end with the greater LI governs: the origin.</source>
        <translation>Com controle significativo no destino, prevalece a extremidade de maior IL: a origem.</translation>
    </message>
    <message>
        <source>Without significant control at the destination, the origin governs; the destination is shown for information.</source>
        <translation>Sem controle significativo no destino, prevalece a origem; o destino é mostrado para informação.</translation>
    </message>
    <message>
        <source>No findings at either end</source>
        <translation>Sem constatações nas extremidades</translation>
    </message>
    <message>
        <source>between the ends</source>
        <translation>entre as extremidades</translation>
    </message>
    <message>
        <source>at the destination</source>
        <translation>no destino</translation>
    </message>
    <message>
        <source>at the origin</source>
        <translation>na origem</translation>
    </message>
    <message>
        <source>1 finding (%1) %2: %3</source>
        <translation>1 constatação (%1) %2: %3</translation>
    </message>
    <message>
        <source>%1 findings at the two ends, most severe (%2) %3: %4</source>
        <translation>%1 constatações nas duas extremidades, a mais grave (%2) %3: %4</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1</source>
        <translation>Limitante no destino: %1</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1</source>
        <translation>Limitante na origem: %1</translation>
    </message>
    <message>
        <source>Not assessable</source>
        <translation>Não avaliável</translation>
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
        <translation>IL %1, risco aumentado</translation>
    </message>
    <message>
        <source>LI %1, high risk</source>
        <translation>IL %1, risco alto</translation>
    </message>
    <message>
        <source>No multiplier lowers the limit</source>
        <translation>Nenhum fator reduz o limite</translation>
    </message>
    <message>
        <source>Limiting: %1 = %2</source>
        <translation>Limitante: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the destination: %1 = %2</source>
        <translation>Limitante no destino: %1 = %2</translation>
    </message>
    <message>
        <source>Limiting at the origin: %1 = %2</source>
        <translation>Limitante na origem: %1 = %2</translation>
    </message>
    <message>
        <source>1 finding (%1)</source>
        <translation>1 constatação (%1)</translation>
    </message>
    <message>
        <source>%1 findings, most severe: %2</source>
        <translation>%1 constatações, a mais grave: %2</translation>
    </message>
</context>
<context>
    <name>TaskTable</name>
    <message>
        <source>%1 has spaces around its value</source>
        <translation>%1 tem espaços em volta do valor</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 está além do alcance de um float de 32 bits</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 não está entre %2</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>falta um número</translation>
    </message>
    <message>
        <source>column %1: %2 has spaces around its name</source>
        <translation>coluna %1: %2 tem espaços em volta do nome</translation>
    </message>
    <message>
        <source>column %1: %2 is not a column name (%3)</source>
        <translation>coluna %1: %2 não é um nome de coluna (%3)</translation>
    </message>
    <message>
        <source>column %1: %2 is named twice</source>
        <translation>coluna %1: %2 aparece duas vezes</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 campos onde o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>column %1 (%2): %3</source>
        <translation>coluna %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Switch to the 1991 Equation</source>
        <translation>Mudar para a equação de 1991</translation>
    </message>
    <message>
        <source>Switch to the 1981 Guideline</source>
        <translation>Mudar para a diretriz de 1981</translation>
    </message>
    <message>
        <source>Switch to Metric Units</source>
        <translation>Mudar para unidades métricas</translation>
    </message>
    <message>
        <source>Switch to Imperial Units</source>
        <translation>Mudar para unidades imperiais</translation>
    </message>
    <message>
        <source>Edit the Task</source>
        <translation>Editar a tarefa</translation>
    </message>
    <message>
        <source>Add a Task to the Job</source>
        <translation>Adicionar uma tarefa ao trabalho</translation>
    </message>
    <message>
        <source>Remove a Task from the Job</source>
        <translation>Remover uma tarefa do trabalho</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot; in the Job</source>
        <translation>Editar &quot;%1&quot; no trabalho</translation>
    </message>
    <message>
        <source>Reorder the Job</source>
        <translation>Reordenar o trabalho</translation>
    </message>
    <message>
        <source>Edit the Job</source>
        <translation>Editar o trabalho</translation>
    </message>
    <message>
        <source>Edit the Assessment</source>
        <translation>Editar a avaliação</translation>
    </message>
    <message>
        <source>Edit the Energy Inputs</source>
        <translation>Editar as entradas de energia</translation>
    </message>
    <message>
        <source>Edit the Details</source>
        <translation>Editar os detalhes</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Mover %1 para %2</translation>
    </message>
    <message>
        <source>Set %1 to %2</source>
        <translation>Definir %1 como %2</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>Set the Load to %1</source>
        <translation>Definir a carga como %1</translation>
    </message>
    <message>
        <source>Set the Frequency to %1</source>
        <translation>Definir a frequência como %1</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 levant./min</translation>
    </message>
    <message>
        <source>Set the Duration to %1</source>
        <translation>Definir a duração como %1</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Set the Coupling to %1</source>
        <translation>Definir a pega como %1</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>nominal (LI below 1)</source>
        <translation>nominal (IL abaixo de 1)</translation>
    </message>
    <message>
        <source>LI 1 or more: increased risk</source>
        <translation>IL 1 ou mais: risco aumentado</translation>
    </message>
    <message>
        <source>LI 3 or more: high risk</source>
        <translation>IL 3 ou mais: risco alto</translation>
    </message>
    <message>
        <source>below the AL</source>
        <translation>abaixo do LA</translation>
    </message>
    <message>
        <source>at or above the AL, below the MPL</source>
        <translation>no LA ou acima, abaixo do LMP</translation>
    </message>
    <message>
        <source>at or above the MPL</source>
        <translation>no LMP ou acima</translation>
    </message>
    <message>
        <source>not assessable by the equation</source>
        <translation>não avaliável pela equação</translation>
    </message>
    <message>
        <source>not assessable by the guideline</source>
        <translation>não avaliável pela diretriz</translation>
    </message>
    <message>
        <source>H beyond %1</source>
        <translation>H além de %1</translation>
    </message>
    <message>
        <source>V beyond %1</source>
        <translation>V além de %1</translation>
    </message>
    <message>
        <source>D beyond %1</source>
        <translation>D além de %1</translation>
    </message>
    <message>
        <source>D beyond %1 - V</source>
        <translation>D além de %1 - V</translation>
    </message>
    <message>
        <source>A beyond %1 degrees</source>
        <translation>A além de %1 graus</translation>
    </message>
    <message>
        <source>Not assessable by the equation: %1, where it gives RWL 0</source>
        <translation>Não avaliável pela equação: %1, onde ela dá LPR 0</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: %1, where it gives no AL</source>
        <translation>Não avaliável pela diretriz: %1, onde ela não dá LA</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1, not sustainable under a load</source>
        <translation>Não avaliável pela equação: LPR %1, não sustentável com carga</translation>
    </message>
    <message>
        <source>Not assessable by the equation: RWL %1</source>
        <translation>Não avaliável pela equação: LPR %1</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1, not sustainable under a load</source>
        <translation>Não avaliável pela diretriz: LA %1, não sustentável com carga</translation>
    </message>
    <message>
        <source>Not assessable by the guideline: AL %1</source>
        <translation>Não avaliável pela diretriz: LA %1</translation>
    </message>
    <message>
        <source>RWL %1, LI %2: %3</source>
        <translation>LPR %1, IL %2: %3</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is at or above the MPL</source>
        <translation>LA %1, LMP %2: a carga de %3 atinge ou ultrapassa o LMP</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 is below the AL</source>
        <translation>LA %1, LMP %2: a carga de %3 está abaixo do LA</translation>
    </message>
    <message>
        <source>AL %1, MPL %2: the load of %3 lies between them</source>
        <translation>LA %1, LMP %2: a carga de %3 está entre os dois</translation>
    </message>
    <message>
        <source>%1 (cut-offs applied)</source>
        <translation>%1 (valores de corte aplicados)</translation>
    </message>
    <message>
        <source>%1 lift/min</source>
        <translation>%1 levant./min</translation>
    </message>
    <message>
        <source>%1 lifts/min</source>
        <translation>%1 levant./min</translation>
    </message>
    <message>
        <source>1 up to 1 lift/min</source>
        <translation>1 até 1 levant./min</translation>
    </message>
    <message>
        <source>1 - F/Fmax, F %1, Fmax %2</source>
        <translation>1 - F/Fmax, F %1, Fmax %2</translation>
    </message>
    <message>
        <source>table: %1, %2, V &gt;= %3</source>
        <translation>tabela: %1, %2, V &gt;= %3</translation>
    </message>
    <message>
        <source>table: %1, %2, V &lt; %3</source>
        <translation>tabela: %1, %2, V &lt; %3</translation>
    </message>
    <message>
        <source>At the destination: %1</source>
        <translation>No destino: %1</translation>
    </message>
    <message>
        <source>task %1</source>
        <translation>tarefa %1</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not sustainable, the job is above the limit.</source>
        <translation>Índice de levantamento composto ILC = %1: não sustentável, o trabalho está acima do limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: 1 or more, the job is at or above the limit.</source>
        <translation>Índice de levantamento composto ILC = %1: 1 ou mais, o trabalho atinge ou ultrapassa o limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: not assessable as below the limit, for a finding of severity &quot;limit&quot; holds for %2.</source>
        <translation>Índice de levantamento composto ILC = %1: não pode ser avaliado como abaixo do limite, pois há uma constatação de gravidade &quot;limite&quot; para %2.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: below 1, the job is below the limit.</source>
        <translation>Índice de levantamento composto ILC = %1: abaixo de 1, o trabalho está abaixo do limite.</translation>
    </message>
    <message>
        <source>Composite lifting index CLI = %1: undefined, the job cannot be judged.</source>
        <translation>Índice de levantamento composto ILC = %1: indefinido, o trabalho não pode ser julgado.</translation>
    </message>
    <message>
        <source>The task of rank 1 (the highest STLI), where the CLI starts: %1.</source>
        <translation>A tarefa da posição 1 (o maior STLI), de onde o ILC parte: %1.</translation>
    </message>
    <message>
        <source>The equation&apos;s cut-offs are applied: HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm and A 135 degrees.</source>
        <translation>Os valores de corte da equação estão aplicados: HM, VM, DM e AM são 0 além de H 63 cm, V 175 cm, D 175 cm e A 135 graus.</translation>
    </message>
    <message>
        <source>LI = %1</source>
        <translation>IL = %1</translation>
    </message>
    <message>
        <source>%1, below 1: nominal. The load is below the recommended weight limit for nearly all healthy workers.</source>
        <translation>%1, abaixo de 1: nominal. A carga está abaixo do limite de peso recomendado para quase todos os trabalhadores saudáveis.</translation>
    </message>
    <message>
        <source>%1, 1 or more and below 3: increased risk for some workers. Redesign of the task is advised.</source>
        <translation>%1, 1 ou mais e abaixo de 3: risco aumentado para alguns trabalhadores. Recomenda-se redesenhar a tarefa.</translation>
    </message>
    <message>
        <source>%1, 3 or more: high risk for most workers. The task should be redesigned.</source>
        <translation>%1, 3 ou mais: risco alto para a maioria dos trabalhadores. A tarefa deve ser redesenhada.</translation>
    </message>
    <message>
        <source>The load is below the action limit (AL): acceptable for most workers.</source>
        <translation>A carga está abaixo do limite de ação (LA): aceitável para a maioria dos trabalhadores.</translation>
    </message>
    <message>
        <source>The load is at or above the action limit (AL) and below the maximum permissible limit (MPL): administrative controls are required.</source>
        <translation>A carga atinge ou ultrapassa o limite de ação (LA) e está abaixo do limite máximo permissível (LMP): são necessários controles administrativos.</translation>
    </message>
    <message>
        <source>The load is at or above the maximum permissible limit (MPL): unacceptable, engineering controls are required.</source>
        <translation>A carga atinge ou ultrapassa o limite máximo permissível (LMP): inaceitável, são necessários controles de engenharia.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the equation. %1 The equation gives RWL = 0 there: the task must be redesigned or assessed another way.</source>
        <translation>Não avaliável: a tarefa está fora da equação. %1 A equação dá LPR = 0 ali: a tarefa precisa ser redesenhada ou avaliada de outra forma.</translation>
    </message>
    <message>
        <source>Not assessable: the task lies outside the guideline. %1 The task must be redesigned or assessed another way.</source>
        <translation>Não avaliável: a tarefa está fora da diretriz. %1 A tarefa precisa ser redesenhada ou avaliada de outra forma.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1 and LI = %2.</source>
        <translation>Apenas como referência, as fórmulas tal como escritas dão LPR = %1 e IL = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1 and load / AL = %2.</source>
        <translation>Apenas como referência, as fórmulas tal como escritas dão LA = %1 e carga / LA = %2.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give RWL = %1.</source>
        <translation>Apenas como referência, as fórmulas tal como escritas dão LPR = %1.</translation>
    </message>
    <message>
        <source>For reference only, the formulas as written give AL = %1.</source>
        <translation>Apenas como referência, as fórmulas tal como escritas dão LA = %1.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Não avaliável: LPR = %1, nenhuma carga pode ser levantada nestas condições: não sustentável, o índice é infinito. A tarefa precisa ser redesenhada ou avaliada de outra forma.</translation>
    </message>
    <message>
        <source>Not assessable: RWL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Não avaliável: LPR = %1, nenhuma carga pode ser levantada nestas condições. A tarefa precisa ser redesenhada ou avaliada de outra forma.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions: not sustainable, the index is infinite. The task must be redesigned or assessed another way.</source>
        <translation>Não avaliável: LA = %1, nenhuma carga pode ser levantada nestas condições: não sustentável, o índice é infinito. A tarefa precisa ser redesenhada ou avaliada de outra forma.</translation>
    </message>
    <message>
        <source>Not assessable: AL = %1, no load may be lifted under these conditions. The task must be redesigned or assessed another way.</source>
        <translation>Não avaliável: LA = %1, nenhuma carga pode ser levantada nestas condições. A tarefa precisa ser redesenhada ou avaliada de outra forma.</translation>
    </message>
</context>
</TS>
