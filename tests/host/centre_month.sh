#!/usr/bin/env bash
# A centre's month, worked through the real program as a person works it, with key presses on a
# display of its own: import the month's results, correct one of them, export them to the
# confederation, print them, write a medical report, declare a discharge and compute the quality
# indicators. Then it reads what came out: the data files, the export and the printouts.
#
# centre_month.sh PROGRAM_FOLDER WORK_FOLDER
#
# The windows are drawn inside the main window, whose title names the one in front once that one
# takes keys, so each step waits for a title and types ahead no further than the program allows.
# On a failure WORK_FOLDER keeps a picture of the screen and the titles that were seen.
set -euo pipefail
shopt -s nullglob

readonly programs=$1 work=$2
readonly data=$work/datos
# Seconds that any one wait may take.
readonly patience=30
readonly main_title=Diálisis

rm -rf "$work"
mkdir -p "$work"
: >"$work/titles.log"

log() { printf '%s\n' "$*" >&2; }

title() { xdotool getwindowname "$window" 2>/dev/null || true; }

fail() {
  log "FAILED: $*"
  if [[ -n ${window:-} ]]; then
    log "In front: $(title)"
    # The display keeps its screen in that file; ImageMagick, where there is one, makes it a PNG.
    if convert "xwd:$work/Xvfb_screen0" "$work/failure.png" 2>/dev/null; then
      log "The screen: $work/failure.png"
    elif cp "$work/Xvfb_screen0" "$work/failure.xwd"; then
      log "The screen: $work/failure.xwd"
    fi
  fi
  log "Titles seen: $work/titles.log"
  log "The program's output: $work/program.log"
  exit 1
}

# eventually DESCRIPTION COMMAND...: retries the command until it succeeds, for so long.
eventually() {
  local what=$1
  shift
  local deadline=$((SECONDS + patience))
  until "$@"; do
    if [[ -n ${program:-} ]] && ! kill -0 "$program" 2>/dev/null; then
      wait "$program" && status=0 || status=$?
      program=
      fail "the program ended with status $status while waiting for $what"
    fi
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.05
  done
}

cleanup() {
  [[ -n ${program:-} ]] && kill "$program" 2>/dev/null
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
  wait
}
trap cleanup EXIT

titled() { [[ $(title) == "$1" ]]; }

# front TITLE: waits until the window of that title is in front and takes keys. A message without a
# title of its own bears the program's name, as the main window does when no window is open.
front() {
  local wanted=$1
  [[ $wanted == "$main_title" ]] || wanted+=" — $main_title"
  eventually "the window \"$1\"" titled "$wanted"
  echo "$1" >>"$work/titles.log"
}

keys() { xdotool key --delay 40 "$@"; }
typed() { xdotool type --delay 25 -- "$1"; }

sql() { sqlite3 -batch -noheader "$data/$1" "$2"; }

# expect DESCRIPTION ACTUAL WANTED
expect() { [[ $2 == "$3" ]] || fail "$1: \"$2\", where \"$3\" was expected"; }

# contains DESCRIPTION TEXT PATTERN: an extended regular expression, one line of TEXT.
contains() { grep -Eq -- "$3" <<<"$2" || fail "$1: no line matches \"$3\""; }

# print_without_preview PREVIEW_TITLE RETURN_TITLE: answers No to the preview question, dismisses
# the notice of where the printout went, and sets `text` to what the new printout says.
print_without_preview() {
  local before=("$data"/IMPRESOS/*.pdf) after new
  local -A old=()
  for new in "${before[@]}"; do old[$new]=1; done
  front "$1"
  keys n
  front Impresión
  after=("$data"/IMPRESOS/*.pdf)
  ((${#after[@]} == ${#before[@]} + 1)) || fail "${#after[@]} printouts after ${#before[@]}"
  for new in "${after[@]}"; do
    [[ -n ${old[$new]:-} ]] || break
  done
  text=$(pdftotext -layout "$new" -) || fail "$new cannot be read"
  keys Return
  front "$2"
}

start_display() {
  unset XAUTHORITY
  # The first free display, unless the number is given.
  Xvfb ${CENTRE_MONTH_DISPLAY:+":$CENTRE_MONTH_DISPLAY"} -displayfd 3 -screen 0 1366x768x24 \
    -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  eventually "Xvfb to start" test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
}

start_program() {
  env -u LC_ALL LANG=C.UTF-8 "$programs/dialisis" --datos "$data" >"$work/program.log" 2>&1 &
  program=$!
  found_window() { window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -1); }
  eventually "the main window" found_window
  front "$main_title"
}

# menu ALT_KEY ITEM_KEY TITLE
menu() {
  keys "alt+$1"
  keys "$2"
  front "$3"
}

"$programs/dialisis-demo" "$data" >"$work/demo.log"
readonly samples=$data/MUESTRAS/resultados-punto-y-coma.txt
readonly centre=105 pami=27
# The month of the sample, MMYYYY.
month_digits=$(head -1 "$samples" | cut -d';' -f4)
readonly period=${month_digits:0:2}/${month_digits:2:4}
readonly period_iso=${month_digits:2:4}-${month_digits:0:2}-01
mapfile -t imported < <(cut -d';' -f3 "$samples")
incentives() { sql PROVLAB.db "SELECT count(*) FROM PROVLAB WHERE Periodo = '$period_iso'"; }
incentives_before=$(incentives)

start_display
start_program

log "Importing the month's results"
menu i i "DIÁLISIS - Integración de datos"
keys alt+r
front "Importación Masiva Incentivos"
typed "$period"
keys alt+a
typed MUESTRAS/resultados-punto-y-coma.txt
keys alt+i
front "$main_title"
expect "records added" "$(incentives)" $((incentives_before + ${#imported[@]}))
keys Return
front "Importación Masiva Incentivos"
keys Escape
front "DIÁLISIS - Integración de datos"
first=${imported[0]}
expect "haemoglobin imported" \
  "$(sql PROVLAB.db "SELECT Hemoglobina FROM PROVLAB WHERE NROAFILIADO = $first AND Periodo = '$period_iso'")" \
  "$(head -1 "$samples" | cut -d';' -f6)"

log "Correcting one of them"
# The list's locator goes to the first name at or after the letters typed. Of the imported
# patients, the first whose name begins with plain letters that lead to it.
in_month="FROM PROVLAB WHERE Periodo = '$period_iso' AND CodigoCentro = $centre AND CodigoMutual = $pami"
for affiliate in "${imported[@]}"; do
  sorted="(SELECT _sort_NOMBREPAC $in_month AND NROAFILIADO = $affiliate)"
  prefix=$(sql PROVLAB.db "SELECT NOMBREPAC $in_month AND NROAFILIADO = $affiliate" |
    LC_ALL=C grep -o '^[A-Z ,]*[A-Z]' || true)
  if [[ -n $prefix ]] && [[ $(sql PROVLAB.db "SELECT count(*) $in_month
      AND _sort_NOMBREPAC >= '$prefix' AND _sort_NOMBREPAC < $sorted") == 0 ]]; then
    corrected=$affiliate
    break
  fi
done
[[ -n ${corrected:-} ]] || fail "no imported patient can be found by the letters of the name"
keys alt+p
typed "$period"
keys alt+f
# From "Filtrar", past the tabs of the orders, the insurer and its pick button, to the list.
keys Tab Tab Tab Tab
typed "$prefix"
keys alt+c
front "Modificando Registro"
# The form opens on the haematocrit; the haemoglobin follows it.
keys Tab
typed 9.4
keys alt+a
# The waiting list is not stated in the semicolon-separated import.
front "ATENCIÓN !!"
keys Return
front "DIÁLISIS - Integración de datos"
expect "corrected haemoglobin" \
  "$(sql PROVLAB.db "SELECT Hemoglobina FROM PROVLAB WHERE NROAFILIADO = $corrected AND Periodo = '$period_iso'")" 9.4

log "Exporting to the confederation"
keys alt+e
front "ATENCIÓN !!"
keys Return
front "$main_title"
keys Return Return
front "DIÁLISIS - Integración de datos"
export_file=$data/PAMI/$centre${month_digits:0:2}${month_digits:4:2}.INC
[[ -f $export_file ]] || fail "no export file $export_file"
exported() { sqlite3 -batch -noheader "file:$export_file?mode=ro" "$1" || fail "the export cannot be read"; }
expect "exported records" "$(exported "SELECT count(*) FROM TEMPRLAB")" \
  "$(sql PROVLAB.db "SELECT count(*) FROM PROVLAB WHERE Periodo = '$period_iso' AND CodigoCentro = $centre AND CodigoMutual = $pami")"
expect "exported correction" \
  "$(exported "SELECT Hemoglobina FROM TEMPRLAB WHERE NROAFILIADO = $corrected")" 9.4
expect "exported periods" "$(exported "SELECT DISTINCT Periodo FROM TEMPRLAB")" "$period_iso"

log "Printing them"
keys alt+i
print_without_preview "VISTA PREVIA" "DIÁLISIS - Integración de datos"
contains "the period report" "$text" "Incentivo 5\.5 - Periodo: $period"
contains "the period report" "$text" "^$corrected .* Hemog\. 9\.40 "
keys Escape
front "$main_title"

log "Writing a medical report"
reported=${imported[0]}
menu s i Vista
keys alt+a
front "Agregando Registro"
typed "$period"
keys Tab
typed "$reported"
# Past the dates of the first dialysis and of the registration.
keys Tab Tab Tab
keys Return
front DIAGNÓSTICOS
keys e Return
front "Agregando Registro"
keys Tab Return
front CAUSAS
keys g Return
front "Agregando Registro"
keys Tab
report_text="Paciente estable, con buena tolerancia al tratamiento."
typed "$report_text"
keys alt+a
front Vista
reports() {
  sql InfMedMen.db "SELECT CodigoDiagnostico, CodigoCausa, InformeMedico FROM InfMedMen WHERE NroAfiliado = $reported AND Periodo = '$period_iso'"
}
expect "the medical report" "$(reports)" \
  "$(sql Diagnosticos.db "SELECT CODIGO FROM Diagnosticos WHERE DIAGNOSTICO LIKE 'E%' ORDER BY DIAGNOSTICO LIMIT 1")|$(sql Causas.db "SELECT CODIGO FROM Causas WHERE CAUSA LIKE 'G%' ORDER BY CAUSA LIMIT 1")|$report_text"
keys alt+i
print_without_preview "Vista Previa" Vista
contains "the printed medical report" "$text" "$report_text"
keys Escape
front "$main_title"

log "Declaring a discharge"
discharged=$(sql Pacientes.db "SELECT NroAfiliado FROM Pacientes WHERE CodigoCentro = $centre AND CodigoMutual = $pami AND Estado = 1 ORDER BY NOMBRE LIMIT 1")
day=$(date +%d)
menu d b "DECLARACIÓN JURADA DE BAJAS"
keys alt+a
front "Agregando Registro"
typed "$period"
keys Tab
typed "$day/$period"
keys Tab
typed "$discharged"
# Past the patient's pick button.
keys Tab Tab
typed 9
keys Tab alt+a
front "DECLARACIÓN JURADA DE BAJAS"
expect "the declared discharge" \
  "$(sql CtrolBajas.db "SELECT Centro, FECHA, MotivoEgreso, MOTEGRESONOMBRE FROM CtrolBajas WHERE NROAFILIADO = $discharged AND Periodo = '$period_iso'")" \
  "$centre|${period_iso:0:8}$day|9|$(sql MotivosEgresos.db "SELECT Motivo FROM MotivosEgresos WHERE Codigo = 9")"
keys Escape
front "$main_title"

log "Computing the quality indicators"
menu d c Estadísticas
keys alt+p
typed "$period"
keys alt+m
front Estadísticas
keys alt+i
print_without_preview "Vista Previa" Estadísticas
# The records of the month that the window counts: chronic patients admitted more than 90 days
# before today, by the calendar: one admitted exactly 90 days ago is left out.
counted="FROM PROVLAB r JOIN p.Pacientes p ON p.CodigoMutual = r.CodigoMutual
  AND p.NroAfiliado = r.NROAFILIADO AND p.Letra = r.Letra AND p.CodigoCentro = r.CodigoCentro
  WHERE r.Periodo = '$period_iso' AND r.CodigoCentro = $centre AND r.CodigoMutual = $pami
  AND p.Cronico = 1 AND (p.FechaIngreso = '' OR julianday(date('now', 'localtime')) > julianday(p.FechaIngreso) + 90)"
# With two decimals, half a hundredth rounded up.
percentage() {
  local hundredths="(20000 * sum($1) + count(*)) / (2 * count(*))"
  echo "printf('%d.%02d', $hundredths / 100, $hundredths % 100)"
}
indicator() {
  sqlite3 -batch -noheader -cmd "ATTACH '$data/Pacientes.db' AS p" "$data/PROVLAB.db" "SELECT $1 $counted"
}
contains "the indicators" "$text" "Reporte Estadístico"
contains "the indicators" "$text" "Informes de laboratorio\.+: +$(indicator "count(*)")\b"
contains "the indicators" "$text" \
  "Hemoglobina >= 10 gr/dl\.+: +$(indicator "$(percentage "r.Hemoglobina >= 10")")\b"
keys Escape
front "$main_title"

log "Leaving"
keys alt+a s
wait "$program" && status=0 || status=$?
program=
expect "the program's status" "$status" 0
log "A centre's month went through"
