# Groove building blocks and arrangement helpers for the rhythm pattern writer.

# Drum sources: General MIDI kit notes layered and filtered towards the instruments they stand for; the drum
# kit's own pieces from the recorded acoustic kit.
KIT = {
    # darbuka and davul: no soundfont holds them, so the baker strikes them from their modes
    # (tools/bake/sounds/modal_drum.cpp): the darbuka's deep, short dum, its high dry tek and the softer ka; the
    # davul's tokmak boom on the bass head and the cubuk's crack on the thin one
    'dum': 'modal:darbuka/dum',
    'tek': 'modal:darbuka/tek',
    'ka': 'modal:darbuka/ka',
    'davul': 'modal:davul/tokmak',
    'cubuk': 'modal:davul/cubuk',
    # def / bendir / tef: frame drum low stroke, slap with jingles, jingles alone
    'def': 'drum:64+drum:45@-9|lp=900',
    'slap': 'drum:62+drum:54@-8|hp=150',
    'zilli': 'drum:54@-2',
    # zil (finger cymbals), open and closed
    'zil': 'drum:81+drum:53@-14',
    'zilc': 'drum:80@-2',
    'clap': 'drum:39',
    'snap': 'drum:75@-5+drum:39@-14|hp=1200',
    'kasik': 'drum:76+drum:75@-6|hp=600',
    # drum kit: the acoustic kit recorded for real (AVL Black Pearl), its kick ringing with the room and its
    # snare with its wires, set to the peaks of the General MIDI kit it replaces
    'kick': 'avl:0/36',
    'snare': 'avl:0/38@2',
    'hh': 'avl:0/42@-9',
    'ohh': 'avl:0/46@-13',
    'ride': 'avl:0/51@-7',
    'crash': 'avl:0/49@-7',
    'brush': 'drum:40/38@-2',
    'bkick': 'drum:40/36',
    'swish': 'drum:40/42@-4',
    # electronic kits
    'ekick': 'drum:25/36',
    'eclap': 'drum:25/39',
    'esnare': 'drum:24/40',
    'ehh': 'drum:25/42@-4',
    'eohh': 'drum:25/46@-6',
    'tom': 'avl:0/45@-3',
}


def clean(s):
    return s.replace(' ', '').replace('|', '')


def blank(n):
    return '.' * n


def ghosts(bars, busy, steps=4, vel='3'):
    """Ka taps on the free off-cells of each bar: where no other darbuka stroke falls."""
    out = dict(bars)
    if 'ka' not in out:
        return out
    n = len(out['ka'])
    ka = list(out['ka'])
    for i in range(n):
        offbeat = i % steps == steps // 2
        if not (offbeat or (busy and i % 2 == 1)):
            continue
        taken = any(t in out and out[t][i] != '.' for t in ('dum', 'tek', 'ka', 'davul'))
        # keep air around the strong dums
        near = i > 0 and 'dum' in out and out['dum'][i - 1] in '89'
        if not taken and not near:
            ka[i] = vel
    out['ka'] = ''.join(ka)
    return out


def sparse(bars):
    """Only the backbone: no ka, nothing softer than a 5."""
    out = {}
    for t, cells in bars.items():
        if t == 'ka':
            out[t] = blank(len(cells))
        else:
            out[t] = ''.join(c if c == '.' or c == '-' or int(c) >= 5 else '.' for c in cells)
    return out
