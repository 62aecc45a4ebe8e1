# Core grooves: for each style, a few bars of cells per track (one character a cell).
# Grids: x/4 meters 4 cells a beat (sixteenths), x/8 meters 2 cells a beat.

G = {}

# ---- 2/4, 8 cells a bar -------------------------------------------------------------------------
G['tr24'] = [  # Turkish 2/4: dum on one, tek on two, the pickup dum before the next bar
    {'dum': '9.....7.', 'tek': '....8...', 'ka': '..4...4.'},
    {'dum': '9.......', 'tek': '..6.8.6.', 'ka': '...4...4'},
]
G['dar24'] = [  # darbuka 2/4: dum-dum tek, ka answering
    {'dum': '9..7....', 'tek': '....8..6', 'ka': '.4...4..'},
    {'dum': '9..7....', 'tek': '....8.7.', 'ka': '.4.4.4..'},
]
G['malfuf'] = [  # oriental 2/4 (malfuf): dum, then two teks pushing ahead
    {'dum': '9.......', 'tek': '...8..8.', 'ka': '.4...4.4'},
]
G['ayyub'] = [  # Arabic 2/4 (ayyub): dum . ka dum tek .
    {'dum': '9...8...', 'tek': '......8.', 'ka': '...4...4'},
]
G['oyun24'] = [  # oyun havasi 2/4: dum, tek-tek, dum tek, driving
    {'dum': '9.....8.', 'tek': '..7.8...', 'ka': '.4.....4'},
    {'dum': '9.......', 'tek': '..7.8.8.', 'ka': '.4.4....'},
]
G['halay24'] = [  # halay on the davul: big beater on one and the "and" of two, the stick in between
    {'davul': '9.....8.', 'cubuk': '..7.7..5'},
    {'davul': '9...8...', 'cubuk': '..7...7.'},
]
G['halay44'] = [  # slow halay: dum . tek dum . tek . .
    {'davul': '9.....8.....8...', 'cubuk': '....7.....7...5.'},
    {'davul': '9.....8.8.......', 'cubuk': '....7.....7.7.7.'},
]
G['grani'] = [  # grani: fast halay, beater on both beats, stick double strokes
    {'davul': '9...8...', 'cubuk': '..77..77'},
    {'davul': '9...8.8.', 'cubuk': '..77....'},
]
G['pop24'] = [  # Turkish pop 2/4
    {'kick': '9..7....', 'snare': '....9...', 'hh': '7575757 5'.replace(' ', '')},
    {'kick': '9..7..7.', 'snare': '....9...', 'hh': '75757575'},
]
G['bayon'] = [  # bayon 2/4: the dotted kick, the snare answering late, a ringing triangle
    {'kick': '9..7....', 'snare': '......7.', 'zilc': '5.7.5.7.', 'dum': '....7...'},
]

G['vahde24'] = [  # damar in 2/4: heavy dum, tek on two
    {'dum': '9.......', 'tek': '....8...', 'ka': '..4...4.'},
    {'dum': '9.....7.', 'tek': '....8...', 'ka': '..4.....'},
]

# ---- 4/4, 16 cells a bar ------------------------------------------------------------------------
G['maqsum'] = [  # D T . T D . T .
    {'dum': '9.......8.......', 'tek': '..8...8.....8...', 'ka': '....4.....4...4.'},
]
G['baladi'] = [  # D D . T D . T .
    {'dum': '9.8.....8.......', 'tek': '......8.....8...', 'ka': '....4.....4...4.'},
]
G['saidi'] = [  # D T . D D . T .
    {'dum': '9.....8.8.......', 'tek': '..8.........8...', 'ka': '....4.....4...4.'},
]
G['tr44'] = [  # Turkish 4/4: dum . tek tek dum . tek .
    {'dum': '9.........8.....', 'tek': '....8...7.....8.', 'ka': '..4...4.....4...'},
    {'dum': '9.......8.8.....', 'tek': '....8.........8.', 'ka': '..4...4.....4...'},
]
G['vahde'] = [  # vahde: one heavy dum, the tek on three, quiet taps between
    {'dum': '9...............', 'tek': '........8.......', 'ka': '....4.....4.4...'},
    {'dum': '9...............', 'tek': '........8.7...6.', 'ka': '....4.......4...'},
]
G['cifte'] = [  # ciftetelli over two bars, in eighths: D . . T . . T . | D . D . T . . .
    {'dum': '9...............', 'tek': '......8.....8...', 'ka': '..4.....4.....4.'},
    {'dum': '9...8...........', 'tek': '........8.......', 'ka': '..4.......4.4.4.'},
]
G['turku44'] = [  # turku on the bendir: dum . . tek dum . tek .
    {'def': '9.......8.......', 'slap': '......7.....8...', 'zilli': '....4.......4...'},
    {'def': '9.......8...8...', 'slap': '......7.........', 'zilli': '....4.......4.4.'},
]
G['sira'] = [  # sira gecesi: soft def, claps on two and four
    {'def': '9.......7.......', 'slap': '....7.......7...', 'clap': '....7.......7...', 'zilli': '..3...3...3...3.'},
]
G['slow'] = [  # western ballad
    {'kick': '9.......7.7.....', 'snare': '....9.......9...', 'hh': '7.5.7.5.7.5.7.5.'},
    {'kick': '9.....7.7.......', 'snare': '....9.......9..5', 'hh': '7.5.7.5.7.5.7.5.'},
]
G['rock'] = [
    {'kick': '9.....7.9.......', 'snare': '....9.......9...', 'hh': '7.7.7.7.7.7.7.7.'},
    {'kick': '9.....7.9.7.....', 'snare': '....9.......9...', 'hh': '7.7.7.7.7.7.7.7.'},
]
G['tekno'] = [
    {'ekick': '9...9...9...9...', 'eclap': '....9.......9...', 'eohh': '..7...7...7...7.',
     'ehh': '5.5.5.5.5.5.5.5.'},
]
G['show'] = [  # darbuka show: a maqsum torn apart by rolls
    {'dum': '9.......8.......', 'tek': '..8.7.8.....8.7.', 'ka': '.4.4...4.4.4...4'},
    {'dum': '9.8.....8.8.....', 'tek': '......8.....8...', 'ka': '.4.44.4..4..4.44'},
    {'dum': '9.......8.......', 'tek': '..8...8.7.8.8.8.', 'ka': '.4..4.4.........'},
    {'dum': '9.....8.........', 'tek': '..8.........7.8.', 'ka': '....5555.5555...'},
]
G['roll'] = [  # a long tremolo on the tef, swelling over two bars, the jingles shimmering
    {'ka': '3434343434343434', 'zilli': '3.3.4.4.4.4.5.5.', 'def': '5...............'},
    {'ka': '4545454545455656', 'zilli': '5.5.5.5.6.6.6.6.', 'def': '6.......5.......'},
]

# ---- x/8, 2 cells an eighth ---------------------------------------------------------------------
G['ankara98'] = [  # 9/8, 2+2+2+3: dum . tek . dum . tek . tek
    {'dum': '9.......8.........', 'tek': '....8.......8...7.', 'ka': '..4.....4.....4...'},
    {'dum': '9...7...8.........', 'tek': '....8.......8...7.', 'ka': '..4...........4.4.'},
]
G['topal98'] = [  # topal: the limp of the last long group leaned on
    {'davul': '9.......8...8.....', 'cubuk': '....7.......7...7.'},
    {'davul': '9.......8.........', 'cubuk': '..7.7...7...7.7.7.'},
]
G['roman98'] = [  # roman 9/8, 2+2+2+3: dums on the short groups' starts, teks leading into the long one
    {'dum': '9...8...8.........', 'tek': '..........8...7.7.', 'ka': '..4...4.....4.....'},
    {'dum': '9...8.......8.....', 'tek': '......7...8.....7.', 'ka': '..4.....4.....4...'},
]
G['r38'] = [  # 3/8: dum tek tek
    {'dum': '9.....', 'tek': '..7.7.', 'ka': '.4...4'},
    {'dum': '9.....', 'tek': '..7.6.', 'ka': '.4.4..'},
]
G['k78'] = [  # Karadeniz 7/8, 2+2+3
    {'dum': '9.......7.....', 'tek': '....8.....7.7.', 'ka': '..4...4.......'},
]
G['t58'] = [  # 5/8, 2+3: dum . tek . tek
    {'dum': '9.........', 'tek': '....8...7.', 'ka': '..4...4...'},
    {'dum': '9.....7...', 'tek': '....8...7.', 'ka': '..4.......'},
]
G['az68'] = [  # Azeri 6/8: dum . ka tek . tek
    {'dum': '9...........', 'tek': '......8...7.', 'ka': '..4.....4...'},
    {'dum': '9.....7.....', 'tek': '....7.....7.', 'ka': '..4.....4...'},
]

# ---- variants: the same style as a different drummer plays it, so that no two loops share a groove ----------
G['tr24b'] = [  # Turkish 2/4, the dum doubled and the tek running into the bar line
    {'dum': '9..7....', 'tek': '....8.7.', 'ka': '.4....4.'},
    {'dum': '9..7..7.', 'tek': '....8...', 'ka': '.4.4...4'},
]
G['tr24c'] = [  # Turkish 2/4 on the off-beats: the tek leads, the dum answers late
    {'dum': '9.....8.', 'tek': '..8.....', 'ka': '....4.44'},
    {'dum': '9...7...', 'tek': '..8...8.', 'ka': '.4...4..'},
]
G['oyun24b'] = [  # oyun havasi, the skipping kind: dum-dum, a tek pair on the and of two
    {'dum': '9..8....', 'tek': '....7.88', 'ka': '.4....4.'},
    {'dum': '9..8..7.', 'tek': '....8...', 'ka': '.4.4...4'},
]
G['oyun24c'] = [  # oyun havasi, the running kind: a tek on every eighth after the dum
    {'dum': '9.......', 'tek': '..8.7.8.', 'ka': '.4.4.4.4'},
    {'dum': '9...8...', 'tek': '..8...7.', 'ka': '.4.4.4..'},
]
G['malfuf2'] = [  # malfuf pushed: the second tek doubled into the next bar's dum
    {'dum': '9.......', 'tek': '...8..87', 'ka': '.4.4.4..'},
]
G['ayyub2'] = [  # ayyub with the ka filled in: dum-ka-ka dum tek-ka, a tek pickup
    {'dum': '9...8...', 'tek': '......8.', 'ka': '.44.4..4'},
    {'dum': '9...8...', 'tek': '......87', 'ka': '.4.4....'},
]
G['maqsum2'] = [  # maqsum with a tek pickup before the bar's middle and a tek-ka run at its end
    {'dum': '9.......8.......', 'tek': '..8..78.....8.88', 'ka': '....4.....4.....'},
]
G['maqsum3'] = [  # maqsum, the sparse ballroom kind: soft teks, long air
    {'dum': '9.......8.......', 'tek': '..6...7.....8...', 'ka': '...............4'},
    {'dum': '9.......8.......', 'tek': '..6...7.....8.6.', 'ka': '.......4........'},
]
G['maqsum4'] = [  # maqsum in sixteenths: ka and tek rolled through every gap
    {'dum': '9.......8.......', 'tek': '..8...8.....8...', 'ka': '.4.44.4..4.44.44'},
]
G['baladi2'] = [  # baladi with teks before its beats and a tek-tek into the bar line
    {'dum': '9.8.....8.......', 'tek': '....7.8...7.8.6.', 'ka': '.4.....4.4...4..'},
]
G['saidi2'] = [  # saidi with the second-half teks rolled
    {'dum': '9.....8.8.......', 'tek': '..8...7...7.8.88', 'ka': '....4...........'},
    {'dum': '9.....8.8.......', 'tek': '..8...8.....8...', 'ka': '....4.....4.....'},
]
G['tr44b'] = [  # Turkish 4/4 with the dum moved onto the and of two
    {'dum': '9.....8...8.....', 'tek': '....8.......8.7.', 'ka': '..4.....4.......'},
]
G['vahde2'] = [  # vahde with a tek-tek on four
    {'dum': '9...............', 'tek': '........8...7.7.', 'ka': '...4......4.....'},
    {'dum': '9...............', 'tek': '......7.8.......', 'ka': '..4.4.....4.4...'},
]
G['vahde3'] = [  # vahde, heavy: the tek answered late
    {'dum': '9...............', 'tek': '........8.7.....', 'ka': '....4.........4.'},
    {'dum': '9...............', 'tek': '........8.7...6.', 'ka': '...4............'},
]
G['cifte2'] = [  # ciftetelli with its teks doubled and a tek-ka run closing the cycle
    {'dum': '9...............', 'tek': '......8.7...8.7.', 'ka': '..4.4.....4.....'},
    {'dum': '9...8...........', 'tek': '..7.....8...7.77', 'ka': '......4...4.....'},
]
G['pop24b'] = [  # pop 2/4, the kick on the and, a ghost snare
    {'kick': '9.....7.', 'snare': '....9..5', 'hh': '7.7.7.7.'},
    {'kick': '9.7.....', 'snare': '....9...', 'hh': '7.7.7.77'},
]
G['slow2'] = [  # half-time ballad: one kick, the snare on three
    {'kick': '9...........7...', 'snare': '........9.......', 'hh': '7..5..7..5..7.5.'},
]
G['slow3'] = [  # ballad with the kick pushed and the snare dragged
    {'kick': '9..7......7.....', 'snare': '....9.......9...', 'hh': '7.7.7.7.7.7.7.7.'},
    {'kick': '9..7....7.7.....', 'snare': '....9.......9.5.', 'hh': '7.7.7.7.7.7.7.7.'},
]
G['halay24b'] = [  # halay with the beater doubled on two
    {'davul': '9...8.8.', 'cubuk': '..7....7'},
    {'davul': '9.....8.', 'cubuk': '..777.7.'},
]
G['grani2'] = [  # grani with the beater on the offbeat
    {'davul': '9.....8.', 'cubuk': '..7.77..'},
    {'davul': '9...8...', 'cubuk': '.7.7..77'},
]
G['sira2'] = [  # sira gecesi, the claps doubled
    {'def': '9.....7.7.......', 'slap': '....7.......7...', 'clap': '....7.7.....7...', 'zilli': '..3.......3.....'},
]
G['halay24c'] = [  # halay, the beater on the and of one, the stick answering on two
    {'davul': '9.8.....', 'cubuk': '....7.7.'},
    {'davul': '9.....8.', 'cubuk': '....77..'},
]
G['grani3'] = [  # grani, the beater on every eighth of the second beat
    {'davul': '9...8.8.', 'cubuk': '.7.7....'},
    {'davul': '9...8...', 'cubuk': '..7..77.'},
]
G['tr44c'] = [  # Turkish 4/4, the tek leading into three
    {'dum': '9.......8.......', 'tek': '......8.8.....8.', 'ka': '..4.........4...'},
    {'dum': '9...7...8.......', 'tek': '......8.......8.', 'ka': '..4.......4.4...'},
]
G['saidi3'] = [  # saidi with tek-ka figures running through the second half
    {'dum': '9.....8.8.......', 'tek': '..8.......7.8.7.', 'ka': '.4.4.......4....'},
    {'dum': '9.....8.8.......', 'tek': '..8.....7...8.7.', 'ka': '.4.4.4..........'},
]
G['vahde4'] = [  # vahde with teks on two, three and four
    {'dum': '9...............', 'tek': '....7...8...7...', 'ka': '..4...4.....4...'},
]
G['az68b'] = [  # Azeri 6/8, the tek running on the second half
    {'dum': '9.....7.....', 'tek': '..7.....7.7.', 'ka': '....4.......'},
    {'dum': '9...........', 'tek': '..7.8...7.7.', 'ka': '......4.....'},
]
