#!/bin/sh
# velspan-pack encrypt | velspan-pack decrypt gives back the very bytes, with the built-in setting and
# with a pass phrase file; damaged input fails with one line on stderr. Usage: <velspan-pack> <work dir>
set -eu
pack="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'small payload\000with a NUL,\nlines\r\nand \377 high bytes' > "$dir/payload.bin"

"$pack" encrypt < "$dir/payload.bin" > "$dir/default.txt" 2> "$dir/err.txt"
[ -s "$dir/err.txt" ] && fail "encrypt wrote to stderr"
"$pack" decrypt < "$dir/default.txt" > "$dir/default.bin"
cmp "$dir/payload.bin" "$dir/default.bin" || fail "round trip with the build setting"
grep -q '^[A-Za-z0-9+/=]*$' "$dir/default.txt" || fail "resource text is not a single Base64 line"

printf 'a phrase from a file\n' > "$dir/phrase.txt"
"$pack" encrypt --passphrase-file "$dir/phrase.txt" < "$dir/payload.bin" > "$dir/file.txt"
"$pack" decrypt --passphrase-file "$dir/phrase.txt" < "$dir/file.txt" > "$dir/file.bin"
cmp "$dir/payload.bin" "$dir/file.bin" || fail "round trip with a pass phrase file"
cmp -s "$dir/default.txt" "$dir/file.txt" && fail "two encryptions gave the same text"

if "$pack" decrypt < "$dir/file.txt" > /dev/null 2> "$dir/err.txt"; then fail "decrypted with the wrong pass phrase"; fi
grep -q 'a phrase from a file' "$dir/err.txt" && fail "pass phrase printed"

if printf 'not a resource!' | "$pack" decrypt > /dev/null 2> "$dir/err.txt"; then fail "accepted damaged input"; fi
[ "$(wc -l < "$dir/err.txt")" -eq 1 ] || fail "damaged input did not give exactly one error line"
echo "ok"
