#!/usr/bin/env bash
# End-to-end tests of the built program under a private X server, driven as a user drives it
# (xdotool), read back from the screen (import) and from an exported PDF (pdftotext).
#   e2e.sh CASE EXECUTABLE ARTIFACT_DIR
# Cases: window, drag, dialog, load, export, tabs. Exits 77 (skipped) when Xvfb or a tool is missing,
# unless ARVEN_REQUIRE_X=1 (CI), where that is a failure. On failure the screenshots and the
# program's log stay in ARTIFACT_DIR/CASE. ARVEN_E2E_DISPLAYS ("90-99" or "90,92") names the X
# display numbers the servers may take; by default each takes any free one.
set -uo pipefail

case_name=$1
exe=$2
artifacts=$3/$case_name
Skip=77

for tool in Xvfb xdotool import convert compare pdftotext; do
    if ! command -v "$tool" >/dev/null; then
        if [ "${ARVEN_REQUIRE_X:-0}" = 1 ]; then
            echo "FAIL: $tool is missing (scripts/setup.sh installs it)"
            exit 1
        fi
        echo "SKIP: $tool is missing"
        exit $Skip
    fi
done

work=$(mktemp -d)
rm -rf "$artifacts"
mkdir -p "$artifacts" "$work/run"
chmod 700 "$work/run"
xpid= apid= wid= passed=0 shots=0

cleanup() {
    [ -n "$apid" ] && kill "$apid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
    if [ $passed = 1 ]; then
        rm -rf "$artifacts"
    else
        cp "$work/app.log" "$artifacts/" 2>/dev/null
        echo "screenshots and the program's log: $artifacts"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*"
    [ -n "$wid" ] && import -window root "$artifacts/failure.png" 2>/dev/null
    exit 1
}

# Polls a command for up to $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}

# The display numbers ARVEN_E2E_DISPLAYS lists ("90-99", "90,92"), or none: Xvfb then picks a
# free one itself.
display_numbers() {
    local part
    for part in ${ARVEN_E2E_DISPLAYS//,/ }; do
        if [[ $part =~ ^([0-9]+)-([0-9]+)$ ]]; then
            seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        elif [[ $part =~ ^[0-9]+$ ]]; then
            echo "$part"
        else
            echo "FAIL: ARVEN_E2E_DISPLAYS=\"$ARVEN_E2E_DISPLAYS\" is not a list of display numbers" >&2
            return 1
        fi
    done
}

# Ready once it has written its display number; a server that ends first found the display taken.
x_settled() { test -s "$work/display" || ! kill -0 "$xpid" 2>/dev/null; }

# Starts Xvfb on the first listed display that is free (cases run side by side take the next),
# or on any free display.
start_x() {
    local numbers=("") list n
    if [ -n "${ARVEN_E2E_DISPLAYS:-}" ]; then
        list=$(display_numbers) || exit 1
        [ -n "$list" ] || fail "ARVEN_E2E_DISPLAYS lists no display"
        mapfile -t numbers <<<"$list"
    fi
    for n in "${numbers[@]}"; do
        : >"$work/display"
        Xvfb ${n:+":$n"} -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" \
            >/dev/null 2>&1 &
        xpid=$!
        if wait_for 10 x_settled && test -s "$work/display"; then
            export DISPLAY=":$(cat "$work/display")"
            return
        fi
        kill "$xpid" 2>/dev/null
        wait "$xpid" 2>/dev/null
        xpid=
    done
    fail "Xvfb did not start${ARVEN_E2E_DISPLAYS:+ on any of the displays $ARVEN_E2E_DISPLAYS}"
}

start_program() {
    HOME=$work XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb "$exe" >"$work/app.log" 2>&1 &
    apid=$!
    find_window() { wid=$(xdotool search --onlyvisible --name '^ARVEN$' 2>/dev/null | head -n 1); [ -n "$wid" ]; }
    wait_for 20 find_window || fail "no ARVEN window appeared"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
    xdotool windowfocus "$wid" 2>/dev/null
    # The first paint follows the window's appearance.
    wait_for 10 has_blue_cursor || fail "the Graphic View was not drawn"
}

# The question before unsaved work is dropped, a box titled "ARVEN" beside the main window.
unsaved_question() {
    xdotool search --onlyvisible --name '^ARVEN$' 2>/dev/null | grep -vx "$wid" | head -n 1
}

# Quits through the menu shortcut; the program must end by itself, cleanly (a sanitizer build
# reports leaks and errors through its exit code). Work that was changed is asked about, once,
# and discarded; unchanged work asks nothing.
quit_program() {
    local modified=$1
    xdotool windowfocus "$wid" 2>/dev/null
    xdotool key ctrl+q
    local end=$((SECONDS + 20)) answered=
    while kill -0 "$apid" 2>/dev/null; do
        [ $SECONDS -ge $end ] && fail "the program did not quit"
        box=$(unsaved_question)
        if [ -n "$box" ]; then
            [ -n "$modified" ] || fail "quitting asked about unchanged work"
            [ -z "$answered" ] || fail "the question came back"
            xdotool windowfocus "$box" 2>/dev/null
            xdotool key alt+d
            answered=1
        fi
        sleep 0.1
    done
    [ -z "$modified" ] || [ -n "$answered" ] || fail "quitting did not ask about the changed work"
    wait "$apid"
    local rc=$?
    apid=
    [ $rc = 0 ] || { cat "$work/app.log"; fail "the program exited with $rc"; }
}

# A screenshot of the main window; coordinates below are relative to it.
shot() {
    shots=$((shots + 1))
    import -window "$wid" "$artifacts/$shots-$1.png" 2>/dev/null || fail "no screenshot"
    last_shot=$artifacts/$shots-$1.png
}

pixel() { convert "$last_shot" -crop "1x1+$1+$2" -format '%[hex:p{0,0}]' info: 2>/dev/null; }

# The first column of pure blue (a curve's cursor) in a window row between two x.
blue_column() {
    convert "$last_shot" -crop "$(($3 - $2))x1+$2+$1" txt:- 2>/dev/null \
        | awk -F'[,:]' '/#0000FF/ { print $1 + '"$2"'; exit }'
}

# The horizontal curve's drawing area is at (1, 27) 208 x 240 in the client area, below the
# menu bar; the curve panel's title strip takes its top. The status bar lies under the client
# area, so its top is found in the last screenshot: the limit chart's frame has its white top
# edge 27 rows below it.
client_y() {
    local edge
    edge=$(convert "$last_shot" -crop "1x200+$((win_w - 20))+0" txt:- 2>/dev/null \
        | awk -F'[,:]' '/#FFFFFF/ { print $2; exit }')
    echo $((${edge:-27} - 27))
}
has_blue_cursor() { shot start; [ -n "$(blue_column $(($(client_y) + 140)) 5 205)" ]; }

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.3; }

# Exports the factor sheet through File > Export PDF... into $sheet (its text).
export_sheet() {
    local pdf=$work/sheet-$RANDOM.pdf
    xdotool windowfocus "$wid" 2>/dev/null
    xdotool key alt+f
    sleep 0.4
    xdotool key e
    dialog_open() { xdotool search --onlyvisible --name '^Export PDF$' >/dev/null 2>&1; }
    wait_for 10 dialog_open || fail "the export dialog did not open"
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 2 "$pdf"
    xdotool key Return
    pdf_ready() { pdftotext "$pdf" - >/dev/null 2>&1; }
    wait_for 20 pdf_ready || fail "no PDF was written"
    pdftotext -layout "$pdf" "$artifacts/sheet.txt"
    sheet=$(cat "$artifacts/sheet.txt")
}

expect_on_sheet() {
    for figure in "$@"; do
        grep -qF -- "$figure" <<<"$sheet" || fail "the exported sheet lacks \"$figure\""
    done
}

# The bar of the limit chart, well inside it.
bar_pixel() { pixel $((win_w - 20)) $(($(client_y) + 300)); }

start_x
start_program
cy=$(client_y)
modified=

case $case_name in
window)
    # The window appears at its size: a 732 x 508 client area under the menu bar.
    [ "$win_w" = 732 ] || fail "window is $win_w wide, not 732"
    [ "$cy" -gt 0 ] && [ "$cy" -lt 60 ] || fail "window is $win_h high: no room for 508 + a menu bar"
    for place in "5 0" "213 0" "5 240" "421 240"; do
        set -- $place
        [ -n "$(blue_column $((cy + 140 + $2)) "$1" $(($1 + 200)))" ] \
            || fail "no curve cursor in the area at x $1, row $(($2 / 240))"
    done
    ;;
drag)
    # Dragging the horizontal cursor right changes the summary, on screen and on paper.
    shot before
    before=$last_shot
    x=$(blue_column $((cy + 140)) 5 205)
    xdotool mousemove --window "$wid" "$x" $((cy + 140)) mousedown 1
    for step in 10 20 30 40 50; do
        xdotool mousemove --window "$wid" $((x + step)) $((cy + 140))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.5
    shot after
    # The summary's value boxes: x 417 to 625, below its caption strip.
    changed=$(compare -metric AE -crop 200x160+420+$((cy + 60)) "$before" "$last_shot" null: 2>&1)
    [ "${changed%% *}" != 0 ] || fail "the summary did not change"
    export_sheet
    grep -qF "H = 1.00" <<<"$sheet" && fail "the exported summary still shows H = 1.00"
    expect_on_sheet "H = 0." "V = 1.00"
    [ "$(xdotool getwindowname "$wid")" = "ARVEN*" ] || fail "the title shows no modified mark"
    modified=1
    ;;
dialog)
    # A load typed in the Dialog View reaches the chart: its bar turns from green to red.
    shot before
    [ "$(bar_pixel)" = 008000 ] || fail "the chart's bar is $(bar_pixel), not green"
    click 46 $((cy + 13))
    click 136 $((cy + 26 + 162))
    xdotool key ctrl+a
    xdotool type 30
    click 145 $((cy + 13))
    red_bar() { shot after; [ "$(bar_pixel)" = FF0000 ]; }
    wait_for 5 red_bar || fail "the chart's bar is $(bar_pixel), not red"
    export_sheet
    expect_on_sheet "LOAD = 30.0 kg" "LI = 1.48" "RWL = 20.2"
    modified=1
    ;;
load)
    # The load dialog, opened from the upper third of the load panel, takes a load.
    click 313 $((cy + 300))
    load_dialog() { xdotool search --onlyvisible --name '^Edit Load$' 2>/dev/null | head -n 1; }
    opened() { dlg=$(load_dialog); [ -n "$dlg" ]; }
    wait_for 10 opened || fail "the load dialog did not open"
    xdotool mousemove --window "$dlg" 128 27 click 1
    xdotool key ctrl+a
    xdotool type 12.5
    xdotool key Return
    closed() { [ -z "$(load_dialog)" ]; }
    wait_for 10 closed || fail "the load dialog did not close on Return"
    shot after
    export_sheet
    expect_on_sheet "LOAD = 12.5 kg" "LI = 0.62"
    modified=1
    ;;
export)
    # The exported sheet holds every figure of the default task.
    export_sheet
    expect_on_sheet "Horizontal Factor" "Vertical Factor" "Distance Factor" \
        "Asymmetry Factor" "Load & Tabular Factors" "Model - 1991" "H = 1.00" "V = 1.00" \
        "D = 1.00" "F = 0.88" "C = 1.00" "A = 1.00" "RWL = 20.2" "LI = 0.00" "LOAD = 0.0 kg" \
        "lifts/minute = 1" "hours of work <= 2" "GOOD Coupling"
    ;;
tabs)
    # Ctrl+Shift+Tab, pressed on a real keyboard, goes to the previous tab, one tab a press:
    # the Dialog View's labels appear as they do after a click on its tab, and three more
    # presses (round the end) come back to the Graphic View.
    labels() { convert "$last_shot" -crop "90x130+20+$((cy + 81))" +repage "$artifacts/$1.png"; }
    xdotool key ctrl+shift+Tab
    sleep 0.5
    shot keyed
    labels keyed
    click 145 $((cy + 13))
    click 46 $((cy + 13))
    sleep 0.3
    shot clicked
    labels clicked
    same=$(compare -metric AE "$artifacts/keyed.png" "$artifacts/clicked.png" null: 2>&1)
    [ "${same%% *}" = 0 ] || fail "Ctrl+Shift+Tab did not show the Dialog View ($same pixels differ)"
    for _ in 1 2 3; do
        xdotool key ctrl+shift+Tab
        sleep 0.3
    done
    back() { shot back; [ -n "$(blue_column $((cy + 140)) 5 205)" ]; }
    wait_for 5 back || fail "three more presses did not come back to the Graphic View"
    ;;
*)
    fail "no such case"
    ;;
esac

quit_program "$modified"
passed=1
echo "PASS ($case_name)"
