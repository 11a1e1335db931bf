#!/bin/sh
# velspan-pack build refuses a skin or store catalogue the store cannot use, naming the file and the
# entry, and writes nothing. Usage: <velspan-pack> <assets dir> <work dir>
set -eu
pack="$1"
assets="$2"
dir="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }

# expect <what> <file to edit> <sed script> <message>
expect() {
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -r "$assets" "$dir/assets"
    sed -i "$3" "$dir/assets/$2"
    cmp -s "$assets/$2" "$dir/assets/$2" && fail "$1: the edit changed nothing"
    if "$pack" build --assets "$dir/assets" --out "$dir/out" > "$dir/log.txt" 2>&1; then fail "$1: accepted"; fi
    grep -qF "$4" "$dir/log.txt" || { cat "$dir/log.txt" >&2; fail "$1: no line \"$4\""; }
    [ -e "$dir/out" ] && fail "$1: wrote resources"
    return 0
}

expect "skin 0" catalogues/store.json 's/{"id": 1, "price": 0, "skin": 1,/{"id": 1, "price": 0, "skin": 0,/' \
    'catalogues/store.json: coin_skins[0]: skin 0 is no skin'
expect "skin listed twice" catalogues/store.json 's/"price": 1000, "skin": 3,/"price": 1000, "skin": 2,/' \
    'catalogues/store.json: coin_skins[2]: skin 2 is already listed at catalogues/store.json: coin_skins[1]'
expect "skin id 0 in the skin catalogue" catalogues/skins.json 's/{"id": 1, "red"/{"id": 0, "red"/' \
    'catalogues/skins.json: skins[0]: skin id 0 is 0'
expect "skin name not in the ball's data" catalogues/skins.json 's/"red": "red-frog"/"red": "red-nothing"/' \
    'catalogues/skins.json: skin 2: "red-nothing" is not a skin of skeletons/ball.json'
expect "reserved skin missing" catalogues/store.json '/"skin": 30,/d' \
    'catalogues/store.json: premium_skins: reserved skin 30 is missing'
echo "ok"
