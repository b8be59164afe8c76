#!/usr/bin/env bash
# Regenerates the peer vectors of the codec tests with protoc, from tests/net/proto/pbdson.proto:
#   full/<Type>.bin     every field set (full/<Type>.txt), as the schema encodes it
#   packed/, fixed/, wide/, group/<Type>.bin
#                       the same records in the alternative encodings the codec accepts
#   cases/<Type>.<name>.bin   hand-written records (cases/<Type>.<name>.txt)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
schema_dir=$(cd "$here/../../net/proto" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

types=$(python3 "$here/fill.py" "$schema_dir/pbdson.proto" "$here" "$work")

encode() {  # schema dir, type, text file, output file
    protoc -I"$1" --encode="pbdson.$2" "$1/pbdson.proto" <"$3" >"$4"
}

mkdir -p "$here/packed" "$here/fixed" "$here/wide"
for type in $types; do
    encode "$schema_dir" "$type" "$here/full/$type.txt" "$here/full/$type.bin"
    for variant in packed fixed wide; do
        encode "$work/$variant" "$type" "$here/full/$type.txt" "$here/$variant/$type.bin"
    done
    encode "$work/group" "$type" "$here/group/$type.txt" "$here/group/$type.bin"
done

for text in "$here"/cases/*.txt; do
    name=$(basename "$text" .txt)
    encode "$schema_dir" "${name%%.*}" "$text" "$here/cases/$name.bin"
done
