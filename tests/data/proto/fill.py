#!/usr/bin/env python3
"""Writes the inputs of make_vectors.sh from the peer schema.

For every message: a text-format record with every field set (full/<Type>.txt), and the same record
for a proto2 form of the schema in which every nested message is a group (group/<Type>.txt). It also
writes the schema variants that make protoc produce the alternative encodings the codec accepts:
packed repeated numbers, four- and eight-byte integers with doubles for floats, eight-byte int32s, and
group-form messages. The values follow from the field number alone, so the C++ tests can build the
same records from the field tables.
"""
import os
import re
import sys

schema_path, out_dir, variant_dir = sys.argv[1:4]

messages = {}  # name -> [(label, type, field, number)]
order = []
current = None
for line in open(schema_path):
    m = re.match(r'^message (\w+) \{', line)
    if m:
        current = m.group(1)
        messages[current] = []
        order.append(current)
        continue
    m = re.match(r'^\s+(repeated |optional )?(\w+) (\w+) = (\d+)', line)
    if m and current:
        messages[current].append(((m.group(1) or '').strip(), m.group(2), m.group(3), int(m.group(4))))

SCALARS = {'int32', 'int64', 'bool', 'float', 'string', 'bytes'}


def int32(n):
    return -(1000 + n) if n % 2 else 100000 * n


def int64(n):
    return -(10**12 + n) if n % 3 == 0 else 5 * 10**11 * n + 7


def quote(data):
    return '"' + ''.join(chr(b) if 32 <= b < 127 and chr(b) not in '"\\' else '\\%03o' % b for b in data) + '"'


def values(label, kind, n):
    """Text-format values of a scalar field."""
    if label == 'repeated':
        return {'int32': [0, int32(n), -1], 'int64': [int64(n), 0, -1], 'float': [n + 0.5, 0, -2.25],
                'string': [quote(b''), quote(b'r%d' % n)]}[kind]
    return {'int32': [int32(n)], 'int64': [int64(n)], 'bool': ['true'], 'string': [quote(('v%d-\u00e4' % n).encode())],
            'bytes': [quote(b'\x00\xffb%d' % n)]}[kind]


def group_name(field):
    return field[0].upper() + field[1:]


def text(name, indent, groups):
    out = []
    pad = '  ' * indent
    for label, kind, field, number in messages[name]:
        if kind in SCALARS:
            out += ['%s%s: %s' % (pad, field, v) for v in values(label, kind, number)]
            continue
        key = group_name(field) if groups else field
        out.append('%s%s {' % (pad, key))
        out += text(kind, indent + 1, groups)
        out.append('%s}' % pad)
        if label == 'repeated':
            out.append('%s%s {' % (pad, key))
            out.append('%s}' % pad)
    return out


def scalar_decl(label, kind, field, number, mapping, unpacked):
    kind = mapping.get((label == 'repeated', kind), kind)
    option = ' [packed = false]' if unpacked and label == 'repeated' and kind not in ('string', 'bytes') else ''
    return '%s%s %s = %d%s;' % (label + ' ' if label else '', kind, field, number, option)


def proto3_variant(mapping, unpacked):
    lines = ['syntax = "proto3";', 'package pbdson;']
    for name in order:
        lines.append('message %s {' % name)
        for label, kind, field, number in messages[name]:
            if kind in SCALARS:
                lines.append('  ' + scalar_decl(label, kind, field, number, mapping, unpacked))
            else:
                lines.append('  %s%s %s = %d;' % (label + ' ' if label else '', kind, field, number))
        lines.append('}')
    return '\n'.join(lines) + '\n'


def group_body(name, indent):
    lines = []
    pad = '  ' * indent
    for label, kind, field, number in messages[name]:
        if kind in SCALARS:
            lines.append(pad + scalar_decl(label or 'optional', kind, field, number, {}, False))
        else:
            lines.append('%s%s group %s = %d {' % (pad, label or 'optional', group_name(field), number))
            lines += group_body(kind, indent + 1)
            lines.append(pad + '}')
    return lines


def group_variant():
    lines = ['syntax = "proto2";', 'package pbdson;']
    for name in order:
        lines.append('message %s {' % name)
        lines += group_body(name, 1)
        lines.append('}')
    return '\n'.join(lines) + '\n'


os.makedirs(os.path.join(out_dir, 'full'), exist_ok=True)
os.makedirs(os.path.join(out_dir, 'group'), exist_ok=True)
for name in order:
    with open(os.path.join(out_dir, 'full', name + '.txt'), 'w') as f:
        f.write('\n'.join(text(name, 0, False)) + '\n')
    with open(os.path.join(out_dir, 'group', name + '.txt'), 'w') as f:
        f.write('\n'.join(text(name, 0, True)) + '\n')

variants = {
    'packed': proto3_variant({}, False),
    'fixed': proto3_variant({(False, 'int32'): 'sfixed32', (False, 'int64'): 'sfixed64', (True, 'int32'): 'sfixed32',
                             (True, 'int64'): 'sfixed64', (True, 'float'): 'double'}, True),
    'wide': proto3_variant({(False, 'int32'): 'sfixed64', (True, 'int32'): 'sfixed64'}, True),
    'group': group_variant(),
}
for variant, body in variants.items():
    os.makedirs(os.path.join(variant_dir, variant), exist_ok=True)
    with open(os.path.join(variant_dir, variant, 'pbdson.proto'), 'w') as f:
        f.write(body)
print(' '.join(order))
