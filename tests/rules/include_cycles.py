#!/usr/bin/env python3
"""Finds include cycles between the files of the source tree and fails on any.

A unit is a header with the source file of the same name (Foo.h + Foo.cpp); the private half of a
class (FooPrivate.h, FooPrivate.cpp) belongs to the unit Foo, since the two cannot be apart. Unit A
depends on unit B when one of A's files includes B's header. A cycle is a set of units that depend
on each other, directly or through a chain.

usage: include_cycles.py <src folder> [accepted cycles file]

The accepted file names cycles not yet broken, one per line (the units, separated by spaces; "#"
starts a comment). A cycle passes when all of its units are on one such line; a line that no
longer matches a cycle fails too, so the list only ever shrinks.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def unit_of(path):
    stem = os.path.splitext(path)[0]
    folder, name = os.path.split(stem)
    if name.endswith('Private') and len(name) > len('Private'):
        name = name[:-len('Private')]
    return os.path.join(folder, name)


def read_graph(src):
    files = {}
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, src)
                with open(full, encoding='utf-8', errors='replace') as f:
                    files[rel] = [m.group(1) for line in f if (m := INCLUDE.match(line))]
    graph = {}
    evidence = {}
    for path, includes in files.items():
        a = unit_of(path)
        graph.setdefault(a, set())
        for inc in includes:
            if inc not in files:
                continue  # a system or generated header
            b = unit_of(inc)
            if a != b:
                graph[a].add(b)
                evidence.setdefault((a, b), f'{path} includes {inc}')
    return graph, evidence


def strong_components(graph):
    """Tarjan's algorithm without recursion; components of more than one unit."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            v, edges = work[-1]
            pushed = False
            for w in edges:
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on_stack.add(w)
                    work.append((w, iter(sorted(graph[w]))))
                    pushed = True
                    break
                if w in on_stack:
                    low[v] = min(low[v], index[w])
            if pushed:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                comp = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                if len(comp) > 1:
                    out.append(sorted(comp))
    return out


def one_cycle(graph, comp):
    """A shortest chain from the first unit of the component back to itself."""
    members = set(comp)
    start = comp[0]
    previous = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(graph[v]):
            if w == start:
                chain = [v]
                while previous[chain[-1]] is not None:
                    chain.append(previous[chain[-1]])
                return list(reversed(chain)) + [start]
            if w in members and w not in previous:
                previous[w] = v
                queue.append(w)
    return comp


def read_accepted(path):
    groups = []
    if path and os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for line in f:
                units = line.split('#', 1)[0].split()
                if units:
                    groups.append(set(units))
    return groups


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    graph, evidence = read_graph(sys.argv[1])
    accepted = read_accepted(sys.argv[2] if len(sys.argv) > 2 else None)
    status = 0
    used = set()
    for comp in strong_components(graph):
        group = next((i for i, g in enumerate(accepted) if set(comp) <= g), None)
        if group is not None:
            used.add(group)
            continue
        status = 1
        chain = one_cycle(graph, comp)
        print(f'include cycle of {len(comp)} units: {" ".join(comp)}', file=sys.stderr)
        for a, b in zip(chain, chain[1:]):
            print(f'  {evidence[(a, b)]}', file=sys.stderr)
    for i, g in enumerate(accepted):
        if i not in used:
            status = 1
            print(f'accepted include cycle is gone, remove its line: {" ".join(sorted(g))}', file=sys.stderr)
    return status


if __name__ == '__main__':
    sys.exit(main())
