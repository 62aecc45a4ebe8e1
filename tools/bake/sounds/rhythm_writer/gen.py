import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from blocks import KIT, blank, clean, ghosts, sparse
from grooves import G

# usage: gen.py RHYTHM_DIR CATALOGUE.tsv
OUT = sys.argv[1]
METERS = {'2/4': (2, 4), '4/4': (4, 4), '9/8': (9, 2), '3/8': (3, 2), '7/8': (7, 2), '5/8': (5, 2),
          '6/8': (6, 2)}
ORDER = ['dum', 'tek', 'ka', 'davul', 'cubuk', 'def', 'slap', 'zilli', 'zil', 'zilc', 'kasik', 'clap', 'snap',
         'kick', 'bkick', 'ekick', 'snare', 'brush', 'esnare', 'eclap', 'tom', 'hh', 'ohh', 'ehh', 'eohh', 'swish',
         'ride', 'crash']
ROLLS = [('tek', 'ka'), ('cubuk', 'cubuk'), ('slap', 'zilli'), ('snare', 'tom'), ('brush', 'brush'),
         ('esnare', 'eclap'), ('kasik', 'kasik')]
DOWN = ('dum', 'davul', 'def', 'kick', 'ekick', 'bkick')


def fill(bar, steps, beats):
    """A roll over the bar's last beats. The groove's dums stay where they are, so the usul's skeleton (and the
    bar's downbeat) holds through the fill; the roll runs around them."""
    out = dict(bar)
    n = len(next(iter(out.values())))
    start = n - steps * beats
    a, b = next(((a, b) for a, b in ROLLS if a in out), (None, None))
    if a is None:
        return out
    for t in {a, b}:
        out.setdefault(t, blank(n))
    ca, cb = list(out[a]), list(out[b])
    for i in range(start, n):
        if any(t in out and out[t][i] not in '.-' for t in DOWN if t not in (a, b)):
            ca[i] = '.'
            if b != a:
                cb[i] = '.'
        elif (i - start) % 2 == 0:
            ca[i] = '8' if i >= n - 2 else '6'
            if b != a:
                cb[i] = '.'
        else:
            cb[i] = '5'
            if b != a:
                ca[i] = '.'
    out[a], out[b] = ''.join(ca), ''.join(cb)
    return out


def arrange(groove, bars, mode, steps, fill_beats):
    out = []
    for i in range(bars):
        bar = dict(groove[i % len(groove)])
        if mode == 'sparse':
            bar = sparse(bar)
        elif mode == 'busy':
            bar = ghosts(bar, busy=True, steps=steps)
        elif mode == 'main' and i % 2 == 1:
            bar = ghosts(bar, busy=False, steps=steps)
        if mode in ('main', 'busy') and i == bars - 1 and fill_beats:
            bar = fill(bar, steps, fill_beats)
        out.append(bar)
    return out


LOOPS = []  # (name, pattern file, title, style, meter, tempo, bars)


def loop(name, title, style, meter, tempo, groove, bars=4, mode='main', fill_beats=1, extras=None, swap=None,
         double=None, sources=None, melodic=None, file=None, crash_end=False, drop=()):
    beats, steps = METERS[meter]
    n = beats * steps
    g = G[groove]
    if swap:
        g = [{swap.get(t, t): c for t, c in bar.items()} for bar in g]
    g = [{t: c for t, c in bar.items() if t not in drop} for bar in g]
    for bar in g:
        for t, c in bar.items():
            assert len(c) == n, (name, t, c, n)
    arranged = arrange(g, bars, mode, steps, fill_beats)
    tracks = {}
    for i, bar in enumerate(arranged):
        for t, c in bar.items():
            tracks.setdefault(t, [blank(n)] * bars)[i] = c
    for t, cells in (extras or {}).items():
        cells = [clean(c) for c in (cells if isinstance(cells, list) else [cells])]
        for c in cells:
            assert len(c) == n, (name, t, c, n)
        tracks[t] = [cells[i % len(cells)] for i in range(bars)]
    for new, (src, scale) in (double or {}).items():
        tracks[new] = [''.join(ch if ch in '.-' else str(max(1, min(9, int(ch) + scale))) for ch in b)
                       for b in tracks[src]]
    if crash_end:
        tracks['crash'] = [blank(n)] * (bars - 1) + [blank(n - 1) + '7']
    srcs = dict(KIT)
    srcs.update(sources or {})
    lines = [f'# {title}: {style}, {meter}, {bars} bars at {tempo} beats a minute.',
             '# Format: assets/rhythms/README.md.',
             f'meter  {meter}', f'tempo  {tempo}', f'steps  {steps}', f'bars   {bars}']
    names = [t for t in ORDER if t in tracks] + sorted(t for t in tracks if t not in ORDER)
    names = [t for t in names if any(ch not in '.-' for b in tracks[t] for ch in b)]
    mel = melodic or {}
    width = max(len(t) for t in names + list(mel))
    for t in names:
        lines.append(f'track  {t.ljust(width)}  {srcs[t]}')
    for t, (src, notes, _) in mel.items():
        lines.append(f'track  {t.ljust(width)}  {src}  {notes}')

    def group(c):
        return ' '.join(c[i:i + steps] for i in range(0, len(c), steps))

    for t in names:
        lines.append(f'cells  {t.ljust(width)}  ' + ' | '.join(group(b) for b in tracks[t]))
    for t, (_, _, cells) in mel.items():
        cells = [clean(c) for c in cells]
        assert len(cells) == bars and all(len(c) == n for c in cells), (name, t)
        lines.append(f'cells  {t.ljust(width)}  ' + ' | '.join(group(b) for b in cells))
    fname = file or name.lower()
    with open(os.path.join(OUT, fname + '.rhythm'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
    LOOPS.append((name, fname, title, style, meter, tempo, bars))


exec(open(os.path.join(os.path.dirname(__file__), 'loops.py')).read())

with open(sys.argv[2], 'w') as f:
    f.write(open(os.path.join(os.path.dirname(__file__), 'header.tsv')).read())
    for name, fname, title, style, meter, tempo, bars in LOOPS:
        f.write(f'{name}\tloop\trhythm\tloop:{fname}\t-\t0\t0\t100\t0\n')
for row in LOOPS:
    print('\t'.join(str(x) for x in row))
