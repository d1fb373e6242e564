#!/usr/bin/env bash
# The teacher's commands on the real binary: a seeded render gives the same bytes twice, a
# batch renders what it can and names the lines it cannot, and sheet writes a PDF or says why.
#
#   teacher-test.sh LUMAVO
set -uo pipefail
source "$(dirname "$0")/common.sh"
[[ $# -eq 1 && -x $1 ]] || { echo "usage: $0 LUMAVO_BINARY" >&2; exit 2; }
lumavo=$(realpath "$1")

work=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-teacher.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work" || exit 1
err=$work/stderr

# The same seeded command twice: the same JSON and the same PNG, in the language asked for.
for run in 1 2; do
  "$lumavo" render -o "photo$run.png" --json --seed 3 --lang de --mode shutter --shutter 1/8 >"json$run" 2>"$err"
  check "render --json run $run exits 0" test $? -eq 0
  sed -i "s/photo$run.png/photo.png/" "json$run"
done
check "the two runs print the same JSON" cmp -s json1 json2
check "the two runs write the same PNG" cmp -s photo1.png photo2.png
check "the JSON is in German" says json1 '"lang": "de"'
check "the JSON has the critique's keys" says json1 '"RANDOM_BAD_PHRASE_'
check "the JSON names the camera's aperture" says json1 '"aperture": 22'

# A hundred lines in one process, then a file with bad lines among good ones.
for i in $(seq 1 100); do
  echo "{\"shutter\": \"1/400\", \"iso\": $(( (i % 3 == 0) ? 400 : 100 )), \"output\": \"many/$i.png\"}"
done >many.jsonl
"$lumavo" render --batch many.jsonl >many.out 2>"$err"
check "a batch of 100 exits 0" test $? -eq 0
check "a batch of 100 prints 100 lines" test "$(wc -l <many.out)" -eq 100
check "a batch of 100 writes 100 photos" test "$(ls many | wc -l)" -eq 100

mkdir folder.png
cat >mixed.jsonl <<'LINES'
{"aperture": 5.6, "mode": "aperture", "output": "good1.png"}
{"aperture": 7, "output": "bad.png"}
not json
{"colour": "red", "output": "bad.png"}

{"shutter": [1, 2], "output": "bad.png"}
{"mode": "manual", "output": "folder.png"}
{"lang": "xx", "output": "bad.png"}
{"aperture": 5.6}
{"tripod": true, "output": "good2.png"}
LINES
"$lumavo" render --batch - <mixed.jsonl >mixed.out 2>"$err"
check "a batch with bad lines exits 1" test $? -eq 1
check "the good lines are rendered" test -s good1.png -a -s good2.png
check "no bad line writes" test ! -e bad.png
check "each good line prints its JSON" test "$(wc -l <mixed.out)" -eq 2
check "each bad line gets one line" test "$(wc -l <"$err")" -eq 7
for reason in "line 2: aperture takes one of" "line 3: not JSON" "line 4: unknown key 'colour'" \
              "line 6: shutter takes a number or a text, not a list" "line 7: cannot write folder.png: is a directory" \
              "line 8: lang takes one of" "line 9: needs an output"; do
  check "says '$reason'" says "$err" "$reason"
done
"$lumavo" render --batch missing.jsonl 2>"$err"
check "a missing batch exits 1" test $? -eq 1
check "a missing batch says so in one line" one_line "$err"

# Refusals on the command line itself.
for args in "render -o p.png --lang xx" "render --batch a.jsonl -o p.png" "sheet -o s.pdf --paper a5" "sheet -o s.png"; do
  "$lumavo" $args 2>"$err"
  check "$args exits 2" test $? -eq 2
  check "$args says why in one line" one_line "$err"
done

# The worksheet of the examples, in Korean: a PDF with its fonts and its text.
"$lumavo" sheet -o sheet.pdf --lang ko --seed 5 2>"$err"
check "sheet exits 0" test $? -eq 0
check "sheet writes a PDF" bash -c "head -c 5 sheet.pdf | grep -q '%PDF-'"
if command -v pdftotext >/dev/null && command -v pdffonts >/dev/null; then
  check "the sheet's text can be read back" bash -c "pdftotext sheet.pdf - | grep -q '예시'"
  check "the sheet embeds its fonts" bash -c "pdffonts sheet.pdf | tail -n +3 | awk '{ if (\$(NF-4) != \"yes\") bad = 1 } END { exit bad }'"
  check "three pages hold the nine examples" bash -c "pdfinfo sheet.pdf | grep -q '^Pages: *3$'"
else
  echo "no poppler-utils: the PDF's text and fonts are not checked"
fi
"$lumavo" sheet -o folder.png/sheet.pdf 2>/dev/null
: >plain
"$lumavo" sheet -o plain/sheet.pdf 2>"$err"
check "an unwritable sheet exits 1" test $? -eq 1
check "an unwritable sheet says why in one line" says "$err" "cannot write plain/sheet.pdf: .*plain is not a directory"
"$lumavo" sheet -o from-batch.pdf --batch mixed.jsonl --paper letter 2>"$err"
check "a sheet of a batch with bad lines exits 1" test $? -eq 1
check "and still lays out the good lines" bash -c "head -c 5 from-batch.pdf | grep -q '%PDF-'"
finish
