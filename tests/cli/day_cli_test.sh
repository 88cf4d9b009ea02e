#!/bin/sh
# andelstipp-cli day from outside: the drawer's report, deposits and withdrawals, the day's
# settlement with its number and difference, the refusals that record nothing, and a
# settlement killed (kill -9) at a random moment, which is either whole or absent.
# Usage: day_cli_test.sh PATH-TO-andelstipp-cli
. "$(dirname "$0")/cli_common.sh"
dir="$work/dir"
mkdir -p "$dir/c" "$dir/pul1lgr"
printf 'DRIVE_C=%s\r\n' "$dir/c" >"$dir/config.kvs"
stored_syndicate "$dir/pul1lgr/LAGRET.TXT" 07.OKT-2008 "" "" 10
run "make-online" 0 make-online LAGRET.TXT --navn "Kari Nordmann" --spillenummer 123456789 --katalog 'C:\NTFILE'
today=$(date +%d.%m.%Y)
# value KEY: the value of a "KEY value" line of the last output.
value() { sed -n "s/^$1 //p" "$work/out" | tr -d '\r'; }

run "Kari buys 1" 0 ledger set 1000 1 --navn "Kari Nordmann"
run "Ola buys 2" 0 ledger set 1000 2 --navn "Ola Hansen"
run "Kari pays" 0 ledger pay 1000 1
run "Ola pays" 0 ledger pay 1000 2
price=$("$cli" --dir "$dir" ledger show 1000 | sed -n 's/^per-share //p' | tr -d '.\r')
run "float" 0 day deposit 500 --merknad "vekselkasse"
run "to the bank" 0 day withdraw 200 --merknad "til banken"
run "report" 0 day report
[ "$(value state)" = open ] || fail "report: state $(value state)"
[ "$(value from)" = "$today" ] || fail "report: from $(value from)"
[ "$(value deposits)" = 500 ] || fail "report: deposits $(value deposits)"
should=$((2 * price + 500 - 200))
[ "$(value expected | tr -d .)" = "$should" ] || fail "report: expected $(value expected), not $should"
grep -q "^in	1000	UKE 10 -2009	" "$work/out" || fail "report: no cash in for 1000"
grep -q "^movement	$today	Uttak	200	til banken$" "$work/out" || fail "report: no withdrawal line"

# Refusals: exit 1 with the books' words, 2 for bad arguments; nothing recorded.
run "more than the drawer" 1 day withdraw 999999 --merknad x
grep -q "^Kassen skal nå inneholde kr " "$work/err" || fail "withdraw: $(cat "$work/err")"
run "no note" 1 day deposit 10
run "a difference without a reason" 1 day close --talt 1
grep -q "skriv grunnen til differansen" "$work/err" || fail "close: $(cat "$work/err")"
run "no count" 2 day close
run "a comma" 2 day close --talt 12,50
run "a note for a close" 2 day close --talt 1 --merknad x
run "no such settlement" 1 day show 7
run "nothing yet" 0 day list
[ -s "$work/out" ] && fail "list before any settlement: $(cat "$work/out")"

counted=$((should - 10))
run "close" 0 day close --talt "$counted" --grunn "en tier for lite"
[ "$(value state)" = "closed 1" ] || fail "close: state $(value state)"
[ "$(value difference)" = -10 ] || fail "close: difference $(value difference)"
run "close again" 1 day close --talt "$counted" --grunn x
grep -q "er alt avsluttet med dagsoppgjør nr 1" "$work/err" || fail "close again: $(cat "$work/err")"
run "list" 0 day list
[ "$(cut -f1,2,3 "$work/out")" = "1	$today	$today" ] || fail "list: $(cat "$work/out")"
run "show" 0 day show 1
cp "$work/out" "$work/show1"
# What is recorded after the close belongs to the next day, which opens with the count.
run "Kari's share undone" 0 ledger undo 1000 1 --betaling --grunn "feil kunde"
run "report of the next day" 0 day report
[ "$(value opening | tr -d .)" = "$counted" ] || fail "next day: opening $(value opening), not $counted"
[ "$(value from)" != "$today" ] || fail "next day: from $(value from)"
run "show again" 0 day show 1
cmp -s "$work/out" "$work/show1" || fail "the closed day changed: $(diff "$work/show1" "$work/out")"
run "books check" 0 books check
tomorrow=$(date -d tomorrow +%d.%m.%Y)
run "a report of tomorrow" 2 day report --dato "$tomorrow"
grep -q "Datoen $tomorrow er etter dagens dato, $today" "$work/err" || fail "tomorrow: $(cat "$work/err")"

# The settlements for a spreadsheet: the fields of `day list`, then the reason.
run "list" 0 day list
want="$(tr '\t' ';' <"$work/out" | tr -d '\r');en tier for lite"
run "list as CSV" 0 day list --csv "$work/oppgjor.csv"
printf '\357\273\277Nr;Fra;Til;Skal være;Talt;Differanse;Avsluttet av;Grunn\r\n' >"$work/want"
head -1 "$work/oppgjor.csv" | cmp -s "$work/want" - || fail "list csv heading: $(head -1 "$work/oppgjor.csv")"
[ "$(sed -n 2p "$work/oppgjor.csv" | tr -d '\r')" = "$want" ] || fail "list csv: $(sed -n 2p "$work/oppgjor.csv"), not $want"
run "list as a workbook" 0 day list --xlsx "$work/oppgjor.xlsx"
/usr/bin/python3 - "$work/oppgjor.xlsx" "$today" <<'PY' || fail "list workbook"
import sys, datetime, openpyxl
rows = list(openpyxl.load_workbook(sys.argv[1])["Dagsoppgjør"].iter_rows(values_only=True))
day = datetime.datetime.strptime(sys.argv[2], "%d.%m.%Y")
assert rows[0][:3] == ("Nr", "Fra", "Til"), rows[0]
assert rows[1][:3] == (1, day, day) and rows[1][5] == -10 and rows[1][7] == "en tier for lite", rows[1]
assert rows[2][0] == "Sum" and rows[2][5] == "=SUM(F2:F2)", rows[2]
PY
run "list to both" 2 day list --csv "$work/a.csv" --xlsx "$work/a.xlsx"
run "a report as CSV" 2 day report --csv "$work/a.csv"

# The accountant's period: the settlement's figures once in the CSV, and the workbook's
# totals per account are the sums of its month sheets' postings.
run "books export CSV" 0 books export --csv "$work/periode.csv"
head -1 "$work/periode.csv" | grep -q ';Kredit;Dagsoppgjør nr;Oppgjør fra;Oppgjør til;Skal være;Talt;Differanse;Avsluttet av;Grunn' ||
    fail "books export heading: $(head -1 "$work/periode.csv")"
[ "$(grep -c ";1;$today;$today;.*;-10;.*;en tier for lite" "$work/periode.csv")" = 1 ] || fail "books export: the settlement not once"
run "books export workbook" 0 books export --xlsx "$work/periode.xlsx"
/usr/bin/python3 - "$work/periode.xlsx" <<'PY' || fail "books export workbook"
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
names = book.sheetnames
assert names[:2] == ["Kontoer", "Dagsoppgjør"] and len(names) >= 3, names
months = {}
for name in names[2:]:
    rows = list(book[name].iter_rows(values_only=True))
    assert rows[0][9:12] == ("Konto", "Debet", "Kredit") and rows[-1][0] == "Sum", (name, rows[0], rows[-1])
    for row in rows[1:-1]:
        if row[9]:
            debit, credit = months.get(row[9], (0, 0))
            months[row[9]] = (debit + (row[10] or 0), credit + (row[11] or 0))
totals = {}
for row in book["Kontoer"].iter_rows(min_row=2, values_only=True):
    if row[0] == "Sum": break
    assert row[3] == row[1] - row[2], row
    totals[row[0]] = (row[1], row[2])
assert totals == months and "kasse" in totals, (totals, months)
settled = list(book["Dagsoppgjør"].iter_rows(values_only=True))
assert settled[1][0] == 1 and settled[1][5] == -10, settled
PY
run "books export backwards" 2 books export --xlsx "$work/a.xlsx" --fra 02.01.2026 --til 01.01.2026
run "a workbook of 612 months" 1 books export --xlsx "$work/a.xlsx" --fra 01.01.1950 --til 31.12.2000
grep -q "går over 612 måneder" "$work/err" && [ ! -e "$work/a.xlsx" ] || fail "612 months: $(cat "$work/err")"

# The settlement on paper, A4 and as a receipt printer slip (80 mm = 227 points wide).
if [ -z "${ANDEL_WINDOWS_CLI:-}" ] && command -v pdftotext >/dev/null; then
    run "A4" 0 day show 1 --pdf "$work/oppgjor.pdf"
    pdftotext -layout "$work/oppgjor.pdf" - | grep -q "Dagsoppgjør nr 1" || fail "A4: no title"
    pdftotext -layout "$work/oppgjor.pdf" - | grep -Eq "Differanse +kr -10" || fail "A4: no difference"
    run "slip" 0 day show 1 --pdf "$work/slipp.pdf" --slip
    pdfinfo "$work/slipp.pdf" | grep -Eq "^Page size: +227" || fail "slip: $(pdfinfo "$work/slipp.pdf" | grep 'Page size')"
    pdftotext -layout "$work/slipp.pdf" - | grep -q "Grunn: en tier for lite" || fail "slip: no reason"
    run "a slip without a file" 2 day show 1 --slip
fi

# A settlement killed at a random moment, each time on fresh books: whole or absent.
mkdir -p "$work/template"
cp "$dir/config.kvs" "$work/template/"
"$cli" --dir "$work/template" day deposit 100 --merknad x >/dev/null 2>&1 || fail "template: no deposit"
total=30
[ -n "${ANDEL_WINDOWS_CLI:-}" ] && total=8
runs=0
seed=7
while [ "$runs" -lt "$total" ]; do
    k="$work/k$runs"  # a folder of its own: nothing of an earlier run can touch it
    cp -R "$work/template" "$k"
    "$cli" --dir "$k" day close --talt 100 >/dev/null 2>&1 &
    pid=$!
    seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
    sleep "0.0$(( seed / 65536 % 60 ))" 2>/dev/null || sleep 0
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    settled=$("$cli" --dir "$k" day list | wc -l)
    state=$("$cli" --dir "$k" day report --dato "$today" | sed -n 's/^state //p')
    case "$settled/$state" in
        "0/open" | "1/closed 1") ;;
        *) fail "killed run $runs: $settled settlement(s), the day $state" ;;
    esac
    "$cli" --dir "$k" books check >/dev/null 2>"$work/err" || fail "killed run $runs: $(cat "$work/err")"
    runs=$((runs + 1))
done

finish "day cli: all passed"
