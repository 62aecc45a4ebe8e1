# The loops: name, title, style, meter, tempo, groove and what is laid over it.
# Styles and meters follow the rhythm list's titles.

# Handy extra layers, one bar each.
Z24 = '9.5.7.5.'            # zil on every eighth
J24 = '..4...4.'            # def jingles on the offbeats
C24 = '....8...'            # clap on two
D24 = '9.......'            # def on one
Z44 = '9.5.7.5.7.5.7.5.'
J44 = '..4...4...4...4.'
C44 = '....8.......8...'
RIQ44 = '7.4.5.4.7.4.5.4.'
HH44 = '7.5.7.5.7.5.7.5.'

# ------------------------------------------------------------------ bank A
loop('snd_CarEngine', '2/4', 'Turkish 2/4', '2/4', 120, 'tr24c', extras={'zilli': J24, 'def': D24})
loop('sound1', '2/4', 'Darbuka 2/4', '2/4', 120, 'dar24', mode='busy')
loop('ritim3', '2/4', 'Oriental 2/4 (malfuf) with zils', '2/4', 120, 'malfuf', extras={'zil': '9..7..7.'})
loop('ritim4', '2/4', 'Arabic 2/4 (ayyub) with riq', '2/4', 120, 'ayyub', extras={'zilli': '7.4.5.4.', 'zil': '9...7...'})
loop('ritim5', '2/4', 'Oyun havasi 2/4 with claps and def', '2/4', 120, 'oyun24b', extras={'clap': C24, 'def': D24})
loop('ritim6', '4/4', 'Darbuka 4/4 (maqsum)', '4/4', 100, 'maqsum3', bars=2)
loop('ritim7', '4/4', 'Darbuka 4/4 (baladi), busy', '4/4', 100, 'baladi', bars=2, mode='busy')
loop('ritim8', '4/4', 'Arabic 4/4 (maqsum) with riq and zils', '4/4', 100, 'maqsum', bars=2,
     extras={'zilli': '7343634373436343', 'zil': '9..7..7.9..7..7.'})
loop('ritim9', '4/4', 'Turkish 4/4 on darbuka and def', '4/4', 100, 'tr44c', bars=2, extras={'def': '9.......7.......'})
loop('ritim10', '4/4', 'Turkish 4/4 with def jingles and claps', '4/4', 100, 'tr44b', bars=2,
     extras={'zilli': J44, 'clap': '....8..8....8...'})

# ------------------------------------------------------------------ bank B: vahde
loop('snd_CarEngineb', 'VAHDE 1', 'Turkish vahde on darbuka and def', '4/4', 80, 'vahde2', bars=2,
     extras={'def': '9...............'})
loop('sound1b', 'VAHDE 2', 'Turkish vahde with def jingles', '4/4', 80, 'vahde4', bars=2, extras={'zilli': '....4.4.....4.4.'})
loop('ritim3b', 'VAHDE 3', 'Turkish vahde with claps', '4/4', 80, 'vahde3', bars=2, mode='busy',
     extras={'clap': '....8.......8.8.'})
loop('ritim4b', 'VAHDE 4', 'Arabic vahde with riq and zils', '4/4', 80, 'vahde', bars=2,
     extras={'zilli': RIQ44, 'zil': '9.......7.......'})
loop('ritim5b', 'VAHDE 5', 'Slow vahde over a soft kit', '4/4', 80, 'vahde', bars=2,
     extras={'bkick': '9.........4.....', 'brush': '........8.......', 'swish': HH44})
loop('ritim6b', 'VAHDE 6', 'Damar vahde, heavy, with def and claps', '4/4', 80, 'vahde', bars=2, mode='busy',
     fill_beats=2, double={'kick': ('dum', -2)}, extras={'def': '9.......4...4...', 'clap': '........8.8.....'})
loop('ritim7b', 'VAHDE 7', 'Damar vahde with finger snaps', '4/4', 80, 'vahde3', bars=2,
     double={'kick': ('dum', -3)}, extras={'snap': '..7...7...7...7.'})
loop('ritim8b', 'VAHDE 8', 'Arabic vahde, riq on every sixteenth', '4/4', 80, 'vahde', bars=2, mode='busy',
     extras={'zilli': '7343634373436343', 'clap': '....8.......8...'})
loop('ritim9b', 'VAHDE 9', 'Slow vahde on the kit with darbuka taps', '4/4', 80, 'vahde', bars=2, drop=('tek',),
     extras={'kick': '9.....4...4.....', 'snare': '........8.......', 'hh': '7..57..57..57..5'})
loop('ritim10b', 'VAHDE 10', 'Slow vahde with brushes', '4/4', 80, 'vahde', bars=2, mode='sparse',
     extras={'bkick': '9.......4.......', 'brush': '....7.......8...', 'swish': '5.5.5.5.5.5.5.5.'})

# ------------------------------------------------------------------ bank C: Ankara and halay
loop('snd_CarEnginec', 'ANKARA', 'Ankara oyun havasi 9/8 with def and claps', '9/8', 240, 'ankara98', bars=2,
     extras={'clap': '........8.........', 'def': '9.......7.........'})
loop('sound1c', 'ANKARA 2', 'Ankara 9/8 on the darbuka', '9/8', 240, 'ankara98', bars=2, mode='busy')
loop('ritim3c', 'ANKARA 3', 'Ankara 9/8 on the tef', '9/8', 240, 'ankara98', bars=2,
     swap={'dum': 'def', 'tek': 'slap', 'ka': 'zilli'})
loop('ritim4c', 'ANKARA 4', 'Ankara 9/8 on the davul', '9/8', 240, 'topal98', bars=2)
loop('ritim5c', 'ANKARA 5', 'Ankara 9/8, davul and darbuka', '9/8', 240, 'ankara98', bars=2,
     extras={'davul': '9.......8...8.....', 'cubuk': '....7.......7...7.'})
loop('ritim6c', 'HALAY 1', 'Halay 2/4 on the davul', '2/4', 120, 'halay24')
loop('ritim7c', 'HALAY 2', 'Halay 2/4, davul with the stick running', '2/4', 120, 'halay24b', mode='busy',
     extras={'cubuk': '.57.7577'})
loop('ritim8c', 'HALAY 3', 'Halay 2/4, davul and claps', '2/4', 120, 'halay24c', extras={'clap': '..8...8.'})
loop('ritim9c', 'HALAY 4', 'Slow halay 4/4 on the davul', '4/4', 100, 'halay44', bars=2)
loop('ritim10c', 'HALAY 5', 'Techno halay: four on the floor under the davul', '4/4', 128, 'tekno', bars=2,
     extras={'davul': '9.....8.........', 'cubuk': '..7.7.....7.7...'})

# ------------------------------------------------------------------ bank D: ciftetelli and turku
loop('snd_CarEngined', 'CIFTETELLI 1', 'Ciftetelli oyun havasi with def and claps', '4/4', 100, 'cifte', bars=2,
     extras={'def': ['9...............', '9...7...........'], 'clap': '............8...'})
loop('sound1d', 'CIFTETELLI 2', 'Ciftetelli on the darbuka', '4/4', 100, 'cifte2', bars=2, fill_beats=2)
loop('ritim3d', 'CIFTETELLI 3', 'Ciftetelli on the darbuka, busy', '4/4', 100, 'cifte', bars=2, mode='busy')
loop('ritim4d', 'CIFTETELLI 4', 'Ciftetelli, joyful: claps, zils and def', '4/4', 100, 'cifte', bars=2, mode='busy',
     extras={'clap': '......8.....8...', 'zil': '9..9..9.9..9..9.', 'zilli': J44}, crash_end=True)
loop('ritim5d', 'CIFTETELLI 5', 'Ciftetelli oyun havasi on davul and darbuka', '4/4', 100, 'cifte2', bars=2,
     extras={'davul': ['9...............', '9...8...........'], 'cubuk': '....7.7.....7.77'})
loop('ritim6d', 'TURKU 1', 'Turku on the bendir', '4/4', 90, 'turku44', bars=2)
loop('ritim7d', 'TURKU 2', 'Slow turku, def over a soft kick', '4/4', 80, 'turku44', bars=2, mode='sparse',
     extras={'bkick': '9.......7.......'})
loop('ritim8d', 'TURKU 3', 'Slow turku with brushes', '4/4', 80, 'turku44', bars=2,
     extras={'brush': '....7.......7...', 'swish': HH44})
loop('ritim9d', 'TURKU 4', 'Turku in the Arabic style: darbuka maqsum and riq', '4/4', 90, 'maqsum2', bars=2,
     extras={'zilli': '7..5..7.7..5..7.', 'def': '9.......8.......'})
loop('ritim10d', 'TURKU 5', 'Turku in the western style on the kit', '4/4', 100, 'rock', bars=2,
     swap={'hh': 'ride'}, extras={'def': '9.......8.......', 'tom': '..............7.'}, crash_end=True)

# ------------------------------------------------------------------ bank E: Arabic, oriental, roman, 3/8, 7/8
loop('snd_CarEnginee', 'ARABIC 1', 'Oriental maqsum with riq and zils', '4/4', 100, 'maqsum4', bars=2,
     extras={'zilli': '..6...6...6...6.', 'zil': '9.79.79.9.79.79.'})
loop('sound1e', 'ARABIC 2', 'Oriental baladi', '4/4', 90, 'baladi2', bars=2, extras={'zilli': '5.3.5.3.7...5.3.'})
loop('ritim3e', 'ARABIC 3', 'Oriental saidi', '4/4', 120, 'saidi3', bars=2, extras={'zilli': '7.4.4.7.4.4.7.4.'})
loop('ritim4e', 'ARABIC 4', 'Oriental ayyub 2/4', '2/4', 120, 'ayyub2', mode='busy', extras={'zilli': '..5...5.'})
loop('ritim5e', 'ARABIC 5', 'Oriental malfuf 2/4, fast', '2/4', 150, 'malfuf2', extras={'zil': Z24, 'zilli': J24})
loop('ritim6e', 'ORIENTAL', 'Oriental style: maqsum with zils, busy', '4/4', 120, 'maqsum2', bars=2, mode='busy',
     fill_beats=2, extras={'zil': '9.779.779.779.77'})
loop('ritim7e', 'ROMAN', 'Roman 9/8 on the davul', '9/8', 240, 'roman98', bars=2,
     double={'davul': ('dum', 0)}, extras={'cubuk': '..5.7.7.7...5.7.7.'})
loop('ritim8e', 'ROMAN 2', 'Agir roman 9/8, darbuka and claps', '9/8', 160, 'roman98', bars=2,
     extras={'clap': '....8.....8.......', 'def': '9...7...7.........'})
loop('ritim9e', '3/8', 'Turkish 3/8', '3/8', 240, 'r38', bars=4, extras={'zilli': '..4.4.'})
loop('ritim10e', '7/8', 'Karadeniz 7/8', '7/8', 320, 'k78', bars=4, extras={'zilli': '..4...4...4.4.'})

# ------------------------------------------------------------------ the classic variations: sparser, the
# groove itself, busier with a fill
def classic(names, title, style, meter, tempo, groove, bars, sparse_extras=None, busy_extras=None,
            busy_groove=None, busy_fill=2, sparse_drop=(), **kw):
    """The sparse version drops to the backbone with its own light layer; the busy one may take a busier
    relative of the groove, a layer of its own and a two-beat fill."""
    modes = ('sparse', 'main', 'busy')
    for name, mode in zip(names, modes):
        ex = dict(kw)
        g = groove
        if mode == 'sparse' and sparse_extras is not None:
            ex['extras'] = sparse_extras
        if mode == 'sparse' and sparse_drop:
            ex['drop'] = sparse_drop
        if mode == 'busy':
            ex['crash_end'] = True
            ex['fill_beats'] = busy_fill
            if busy_extras is not None:
                ex['extras'] = busy_extras
            g = busy_groove or groove
        loop(name, title, style + {'sparse': ', sparse', 'main': '', 'busy': ', busy with a fill'}[mode], meter,
             tempo, g, bars=bars, mode=mode, **ex)


classic(('yk1', 'yk2', 'yk3'), '4/4', 'Turkish 4/4', '4/4', 100, 'tr44', 2, extras={'zilli': '7...4...7...4...', 'def': '9.......8.......'},
        sparse_extras={'clap': '....7.......7...', 'kasik': '..7...7...7...7.'}, busy_extras={'kasik': '7.7.7.7.7.7.7.7.', 'clap': '........8...8...'},
        busy_fill=4)
classic(('yeni4a', 'yeni4b', 'yeni4c'), '2/4', 'Turkish 2/4', '2/4', 120, 'tr24b', 4, extras={'def': D24},
        sparse_extras={'zilli': J24}, busy_extras={'def': '9...7...', 'clap': '....8...', 'kasik': '..7...7.'},
        busy_fill=1)
classic(('wah1', 'wah2', 'wah3'), 'VAHDE', 'Turkish vahde', '4/4', 80, 'vahde', 2,
        extras={'zilli': '....4.......4...', 'kasik': '..77..7...77..7.'}, sparse_extras={'def': '9.......4.......'},
        busy_extras={'clap': '........8.......', 'snap': '....7.......7...'}, busy_groove='vahde2')
classic(('buk1', 'buk2', 'buk3'), 'ARABIC', 'Oriental maqsum', '4/4', 100, 'maqsum', 2, extras={'zilli': '..5...5...5...5.', 'def': '9.......8.......'},
        sparse_extras={'zil': '9.......9.......'}, busy_extras={'zil': '9..7..7.9..7..7.', 'clap': '....8.......8...'},
        busy_groove='maqsum4')
classic(('oy1', 'oy3', 'oy2'), '2/4', 'Turkish 2/4 oyun havasi', '2/4', 120, 'oyun24', 4, extras={'kasik': '..7...7.'},
        sparse_extras={'def': D24}, busy_extras={'clap': '....8.8.', 'zilli': '7.4.7.4.'}, busy_groove='oyun24c')
classic(('sira1', 'sira2', 'sira3'), 'SIRA', 'Sira gecesi on the def', '4/4', 100, 'sira', 2, busy_groove='sira2',
        busy_extras={'snap': '..7...7...7...7.'})
classic(('we1', 'we2', 'we3'), 'SLOW', 'Slow in the western style', '4/4', 80, 'slow', 2,
        sparse_extras={'ride': '7...7...7...7...'}, sparse_drop=('hh',), busy_extras={'ohh': '..............7.'}, busy_groove='slow3')
classic(('az1', 'az2', 'az3'), 'AZERI', 'Azeri 6/8', '6/8', 240, 'az68', 4, extras={'def': '9.....7.....'},
        busy_extras={'def': '9.....7.....', 'zilli': '..5.5...5.5.'})
classic(('or1', 'or2', 'or3'), 'ORIENTAL', 'Arabic saidi', '4/4', 120, 'saidi', 2, extras={'zil': '9.7.9.7.9.7.9.7.', 'clap': '......8.......8.'},
        sparse_extras={'clap': '....8.......8...'}, busy_extras={'zilli': '7.4.7.4.7.4.7.4.', 'zil': '9...9...9...9...'},
        busy_groove='saidi2', busy_fill=1)
classic(('cak1', 'cak2', 'cak3'), '4/4', 'Arabic 4/4 with claps', '4/4', 100, 'baladi', 2,
        extras={'clap': C44, 'zilli': J44})

# ------------------------------------------------------------------ bank G
loop('poppo', '2/4', 'Turkish 2/4, darbuka over a kick', '2/4', 120, 'tr24', double={'kick': ('dum', -2)},
     extras={'hh': '7.7.7.7.', 'clap': '....8...'})
loop('pop24', '2/4', 'Pop 2/4', '2/4', 120, 'pop24b', crash_end=True)
loop('ankaram', 'KASIK', 'Ankara kasik havasi 9/8, spoons and darbuka', '9/8', 240, 'ankara98', bars=2,
     extras={'kasik': '9.7.7.7.9.7.7.7.7.'})
loop('azeri68', '6/8', 'Azeri 6/8 with def and claps', '6/8', 240, 'az68b', bars=4, mode='busy',
     extras={'clap': '......8.....', 'def': '9...........'})
loop('agir', 'CIFTETELLI 6', 'Ciftetelli oyun havasi, heavy, davul under the darbuka', '4/4', 90, 'cifte',
     bars=2, mode='sparse', double={'davul': ('dum', 0)}, extras={'clap': '....8.......8...', 'cubuk': '..5...5...5...5.'})
loop('vatte', 'DAMAR', 'Damar vahde', '4/4', 80, 'vahde', bars=2, mode='sparse', double={'kick': ('dum', -2)},
     extras={'def': '9.....4.4.......', 'snap': '........7.......', 'swish': '5.5.5.5.5.5.5.5.'})
loop('topal', 'TOPAL', 'Ankara topal 9/8 on the davul', '9/8', 240, 'topal98', bars=2, mode='busy',
     extras={'zilli': '..4...4...4...4.4.'})
loop('zpop', 'POP', 'Pop 2/4 on the electronic kit', '2/4', 120, 'pop24',
     swap={'kick': 'ekick', 'snare': 'esnare', 'hh': 'ehh'}, extras={'eclap': C24})
loop('turtur', 'TURKU 6', 'Turkish turku 2/4 on the def', '2/4', 120, 'tr24',
     swap={'dum': 'def', 'tek': 'slap', 'ka': 'zilli'})
loop('bayon', 'BAYON', 'Bayon 2/4', '2/4', 120, 'bayon')

# ------------------------------------------------------------------ bank H and the list-only drum rhythms
loop('arabic44', '4/4', 'Arabic 4/4: maqsum, riq, zils and claps', '4/4', 100, 'maqsum2', bars=2, mode='main',
     extras={'zilli': '7.447.4.7.447.4.', 'zil': '9.7.9...9.7.9...', 'clap': '....8.......8.8.'}, crash_end=True)
loop('davul_halayi', 'HALAY 6', 'Halay on the davul, heavy', '2/4', 120, 'halay24', mode='sparse',
     extras={'cubuk': '..7.7.77', 'davul': '9.8...8.'})
loop('grani_ritim', 'GRANI', 'Grani halay 2/4 on the davul', '2/4', 150, 'grani2')
loop('yeni2_4', '2/4', 'Oyun havasi 2/4 with claps', '2/4', 120, 'oyun24b', mode='busy',
     extras={'clap': '..8...8.', 'snap': '....7..7'})
loop('pop2', '2/4', 'Pop 2/4 with claps', '2/4', 120, 'pop24', swap={'hh': 'ohh'}, extras={'clap': '....8..8'})
loop('turku58', 'SLOW 2', 'Romantic slow with brushes', '4/4', 80, 'slow2',
     bars=2, swap={'kick': 'bkick', 'snare': 'brush', 'hh': 'swish'})
loop('kasiko1', '4/4', 'Darbuka 4/4 (maqsum), with a roll', '4/4', 100, 'maqsum', bars=2, mode='busy', fill_beats=4)
loop('oryantal_rit', 'DARBUKA', 'Darbuka show', '4/4', 100, 'show', bars=4, mode='plain')
loop('uzun', 'uzun', 'Long tef roll for the accent pad', '4/4', 120, 'roll', bars=2, mode='plain',
     swap={'def': 'def'})

# ------------------------------------------------------------------ chord rhythms: drums, a bass line and chord
# stabs. They always play at 1.13 times their base rate, about two semitones up: each is written two semitones
# under the key it is heard in.
CH = {
    'Gm': ('G3,Bb3,D4', 'G1'), 'Cm': ('C4,Eb4,G4', 'C2'), 'D7': ('D4,Gb4,A4,C5', 'D2'), 'Eb': ('Eb4,G4,Bb4', 'Eb2'),
    'F': ('F3,A3,C4', 'F1'), 'Bb': ('Bb3,D4,F4', 'Bb1'), 'C': ('C4,E4,G4', 'C2'), 'Db': ('Db4,F4,Ab4', 'Db2'),
    'Bbm': ('Bb3,Db4,F4', 'Bb1'), 'D5': ('D3,A3,D4', 'D2'), 'C5': ('C3,G3,C4', 'C2'), 'Bb5': ('Bb2,F3,Bb3', 'Bb1'),
    'Dm': ('D4,F4,A4', 'D2'),
}
BASS = 'gm:0/33|lp=1800'


def chordloop(name, title, style, meter, tempo, groove, chords, chord_src, stab, bassline, bass_src=BASS, **kw):
    melodic = {}
    for chord in dict.fromkeys(chords):
        notes, root = CH[chord]
        cells = [stab if c == chord else '.' * len(clean(stab)) for c in chords]
        melodic['c_' + chord.lower()] = (chord_src, notes, cells)
    for chord in dict.fromkeys(chords):
        root = CH[chord][1]
        cells = [bassline if c == chord else '.' * len(clean(bassline)) for c in chords]
        key = 'b_' + root.lower().replace('#', 's')
        if key in melodic:
            old = melodic[key][2]
            cells = [o if o.strip('.') else c for o, c in zip(old, cells)]
        melodic[key] = (bass_src, root, cells)
    loop(name, title, style, meter, tempo, groove, bars=len(chords), melodic=melodic, **kw)


STRINGS = 'gm:0/48+gm:0/45@-5|lp=6000'
chordloop('ritim_2_4_80', 'ARABESK', 'Damar 2/4 with strings and bass', '2/4', 72, 'vahde24',
          ['Gm', 'Gm', 'Cm', 'D7'], STRINGS, '7---- ---', '8-..7-..', mode='main')
chordloop('arkara_1', 'GRANI1', 'Grani halay with bass and organ stabs', '2/4', 128, 'grani',
          ['Gm', 'F', 'Gm', 'F'], 'gm:0/16@-2|lp=5000', '..7...7.', '8-..8-..')
chordloop('rock_90_kisa', 'ROCK', 'Rock with power chords and bass', '4/4', 80, 'rock',
          ['D5', 'D5', 'C5', 'Bb5'], 'gm:0/30@-3|lp=4500', '7-------7-----7-', '8-8-8-8-8-8-8-8-', crash_end=True)
chordloop('ritim_4_4_kisa', '4/4 BATARI', '4/4 on the kit and darbuka, hicaz chords', '4/4', 100, 'maqsum',
          ['C', 'Db', 'C', 'Bbm'], 'gm:0/4@-2', '..7...7...7...7.', '8-....8-8-......',
          extras={'kick': '9.......8.......', 'snare': '....8.......8...', 'hh': HH44})
chordloop('slow_90_kisa', 'SLOW', 'Slow ballad with piano and bass', '4/4', 80, 'slow',
          ['Bb', 'Gm', 'Eb', 'F'], 'gm:0/0@-3', '7---..7-7---....', '8-------7---..7-')
chordloop('super_halay', 'HALAY!', 'Super halay: davul, bass and string stabs', '2/4', 120, 'halay24',
          ['Gm', 'F', 'Eb', 'F'], STRINGS, '..7...7.', '8-..8-..', mode='busy', extras={'clap': C24})
chordloop('ritim_4_4_arabesk_kisa', 'ARABESK 2', 'Damar 4/4 with strings and bass', '4/4', 80, 'vahde',
          ['Gm', 'Cm', 'D7', 'Gm'], STRINGS, '7-------7-------', '8---....8-..7-..', double={'kick': ('dum', -2)})
chordloop('ritim_2_4_kisa', '2/4 OYUN', 'Oyun havasi 2/4 with bass and accordion', '2/4', 120, 'oyun24',
          ['Gm', 'Gm', 'Cm', 'D7'], 'gm:0/21@-3', '..7...7.', '8-..7-..', extras={'clap': C24})
chordloop('ritim_5_8_kisa', '5/8 THM', 'Folk 5/8 with bass and saz strums', '5/8', 300, 't58',
          ['Gm', 'F', 'Gm', 'F'], 'gm:0/106@-2', '7.7...7.7.', '8-..8-....')
chordloop('ritim_4_4_duble_kisa', '4/4 DUBLE', 'Double-time 4/4: busy darbuka, kit and bass', '4/4', 100, 'maqsum',
          ['Gm', 'Eb', 'Cm', 'D7'], 'gm:0/4@-2', '7-..7-..7-..7-..', '8-8-8-8-8-8-8-8-', mode='busy',
          extras={'kick': '9...9...9...9...', 'snare': '....8.......8...', 'hh': '7575757575757575'})
chordloop('ritim_slow_2', 'SLOW 2', 'Slow ballad with electric piano and bass', '4/4', 72, 'slow',
          ['Eb', 'Cm', 'Gm', 'F'], 'gm:0/4@-2', '7-------7-------', '8-------8---7-..',
          swap={'kick': 'bkick', 'snare': 'brush', 'hh': 'swish'})
chordloop('ciftetelli_kisa', 'CIFTETELLI', 'Ciftetelli with bass and string stabs', '4/4', 100, 'cifte',
          ['C', 'Db', 'C', 'Bbm'], STRINGS, '7-....7-....7-..', '8-....8-....8-..',
          extras={'def': ['9...............', '9...7...........']})
chordloop('ritim_oryantal', 'ARABIC', 'Oriental maqsum with bass and strings', '4/4', 100, 'maqsum',
          ['C', 'C', 'Db', 'C'], STRINGS, '7-..7-......7-..', '8-..8-..8-......', extras={'zilli': RIQ44})
chordloop('ritim_2_4_tr_kisa', '2/4 TURK', 'Turkish 2/4 with bass and piano', '2/4', 120, 'tr24',
          ['Gm', 'Cm', 'D7', 'Gm'], 'gm:0/0@-3', '..7...7.', '8-..7-..', extras={'def': D24})
chordloop('ritim_halay_2', 'HALAY 2', 'Halay with bass and organ', '2/4', 120, 'halay24b',
          ['Dm', 'C', 'Dm', 'C'], 'gm:0/16@-2|lp=5000', '..7...7.', '8-..8-..')
chordloop('ritim_grani_2', 'GRANI 2', 'Grani halay with bass and zurna-like stabs', '2/4', 128, 'grani3',
          ['Gm', 'F', 'Eb', 'F'], 'gm:0/111@-4|lp=5000', '7-..7-..', '8-..8-..', mode='busy')
chordloop('ritim_cifte_2', 'CIFTETELLI 2', 'Ciftetelli with bass and accordion', '4/4', 100, 'cifte',
          ['Gm', 'Cm', 'D7', 'Gm'], 'gm:0/21@-3', '..7...7...7...7.', '8-....8-....8-..', mode='busy')
chordloop('elektro_pop', "POP 90's", 'Electro pop with synth bass and stabs', '4/4', 120, 'tekno',
          ['Gm', 'Eb', 'Bb', 'F'], 'gm:0/81@-6|lp=4000', '..7-..7-..7-..7-', '8.8.8.8.8.8.8.8.',
          bass_src='gm:0/38|lp=2000')
