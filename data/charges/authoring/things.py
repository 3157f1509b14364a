import math, os
# Charges of the armorials drawn for the project from circles, waves and
# rectangles: the fountain, the fetterlock, the hank of cotton, the
# gillyflower, the cross calvary, the club, the peacock, the pomegranate,
# the woolpack, the staple, the whelk, the bomb, the pillar, the shuttle, the
# horse-barnacle, the hedgehog, the shin-bone, the knife, the candlestick, the
# saddle, the maiden's head, the sceptre, the fleam, the battering ram, the
# chisel, the purse, the sphere, the harrow, the dovecot, the columbine and the
# fasces. Writes into data/charges/art.
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'art')
def f(x):
    s = ('%.1f' % x).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s
def poly(pts): return 'M' + ' L'.join(f(x) + ' ' + f(y) for x, y in pts) + ' Z'
def rect(x0, y0, x1, y1): return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
def circle(cx, cy, r):
    return f'M{f(cx-r)} {f(cy)} A{f(r)} {f(r)} 0 1 1 {f(cx+r)} {f(cy)} A{f(r)} {f(r)} 0 1 1 {f(cx-r)} {f(cy)} Z'
def ellipse(cx, cy, rx, ry):
    return f'M{f(cx-rx)} {f(cy)} A{f(rx)} {f(ry)} 0 1 1 {f(cx+rx)} {f(cy)} A{f(rx)} {f(ry)} 0 1 1 {f(cx-rx)} {f(cy)} Z'
def write(name, comment, lines):
    with open(os.path.join(OUT, name + '.art'), 'w') as fh:
        for c in comment: fh.write('# ' + c + '\n')
        fh.write('# Drawn for this project.\n')
        for l in lines: fh.write(l + '\n')

# The fountain: a roundel barry wavy of six argent and azure. Drawn in its
# blue, the rim whole and the three white waves cut through to show what
# lies under it.
def fountain():
    R, r = 50, 43
    band = 2 * r / 6
    def wave(x, k): return -r + k * band + 3.2 * math.sin(x / r * 2 * math.pi)
    L = ['fill ' + circle(50, 50, R)]
    for k in (0, 2, 4):
        top, bot = [], []
        for i in range(0, 61):
            x = -r + 2 * r * i / 60
            h = math.sqrt(max(r * r - x * x, 0))
            y0 = max(wave(x, k) if k else -h, -h)
            y1 = min(wave(x, k + 1), h)
            if y1 - y0 < 0.3: continue
            top.append((50 + x, 50 + y0)); bot.append((50 + x, 50 + y1))
        L.append('cut ' + poly(top + bot[::-1]))
    write('fountain', ['A fountain: a roundel barry wavy of six, its white waves cut through the blue.'], L)

# The fetterlock: the shackle, a hoop hanging from a bar, locked by the bolt
# of a padlock at the bar's end.
def fetterlock():
    L = ['fill ' + rect(6, 16, 94, 30),
         'evenodd M10 30 L30 30 L30 58 C30 76 70 76 70 58 L70 30 L90 30 L90 58 C90 102 10 102 10 58 Z',
         'evenodd ' + rect(70, 6, 98, 40)[:-2] + ' Z ' + circle(84, 20, 4)]
    write('fetterlock', ['A fetterlock: a shackle hanging from its bar, the padlock at the bar\'s end.'], L)

# The hank of cotton: a skein, a long loop of thread bound round its middle,
# the ends of the binding hanging loose.
def hank():
    L = ['evenodd ' + ellipse(50, 50, 24, 50) + ' ' + ellipse(50, 50, 12, 40),
         'fill ' + rect(22, 44, 78, 56),
         'stroke 3 M34 56 L28 74',
         'stroke 3 M66 56 L72 74']
    L += ['cutstroke 1.6 M30 30 C40 34 60 34 70 30', 'cutstroke 1.6 M30 70 C40 66 60 66 70 70']
    write('hank', ['A hank of cotton: a skein of thread, a long loop bound round its middle.'], L)

# The gillyflower: a pink, its fringed flower in its cup on a slipped stalk
# with two leaves.
def gillyflower():
    L = ['stroke 5 M50 52 C50 70 48 86 46 100',
         'fill M48 80 C36 70 22 72 12 66 C22 82 36 84 48 84 Z',
         'fill M50 68 C62 58 76 60 88 54 C78 70 64 72 50 72 Z',
         'fill M40 42 L60 42 L56 58 L44 58 Z']
    # the fan of fringed petals above the cup
    pts = []
    n = 15
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        rr = 40 if i % 2 == 0 else 30
        pts.append((50 + rr * math.cos(a), 44 + rr * math.sin(a) * 0.95))
    L.insert(0, 'fill ' + poly([(30, 44)] + pts + [(70, 44)]))
    L.append('cutstroke 1.6 M50 42 L50 14')
    L.append('cutstroke 1.6 M44 42 L30 20')
    L.append('cutstroke 1.6 M56 42 L70 20')
    write('gillyflower', ['A gillyflower: a pink, its fringed flower in its cup on a slipped stalk.'], L)

# The cross calvary: a long cross standing on three steps.
def calvary():
    L = ['fill ' + rect(44, 0, 56, 76), 'fill ' + rect(24, 18, 76, 30),
         'fill ' + rect(32, 76, 68, 84), 'fill ' + rect(20, 84, 80, 92), 'fill ' + rect(8, 92, 92, 100)]
    write('cross-calvary', ['A cross calvary: a long cross standing on three steps.'], L)

# The club: a knotted wooden club, erect, its heavy end upward.
def club():
    L = ['fill M46.5 100 L53.5 100 L56 58 C61 38 61 16 56 4 C53 -1 47 -1 44 4 C39 16 39 38 44 58 Z']
    # the knots where the branches were lopped, standing out along both sides
    for x, y, d in ((41, 14, -1), (59, 24, 1), (41, 36, -1), (58, 46, 1), (45, 62, -1), (55, 76, 1)):
        L.append('fill ' + poly([(x - d * 2, y - 4), (x + d * 7, y - 2), (x - d * 2, y + 4)]))
    write('club', ['A club: a knotted wooden club, erect, its heavy end upward.'], L)

# The peacock close: a small crested head on a long neck, facing dexter, the
# long train sweeping down behind to the base, marked with its eyes.
def peacock():
    L = ['fill M30 30 C22 30 18 36 20 42 C24 48 30 50 34 58 C38 70 46 78 60 78 C72 78 78 70 76 60 C74 50 62 46 50 46 C44 44 40 38 40 32 C40 26 36 24 30 30 Z',
         # the train, from the rump down and out behind
         'fill M62 50 C84 52 100 74 104 104 L56 104 C66 94 70 84 64 74 Z',
         'fill M28 32 L14 36 L26 40 Z',
         'stroke 2.4 M50 78 L46 98', 'stroke 2.4 M58 78 L60 98',
         'stroke 2.4 M40 98 L52 98', 'stroke 2.4 M54 98 L66 98']
    for x, y in ((30, 10), (34, 12), (38, 14)):
        L.append('stroke 1.6 M32 26 L%s %s' % (f(x), f(y)))
        L.append('fill ' + circle(x, y, 2.4))
    L.append('cut ' + circle(28, 34, 1.8))
    for x, y in ((76, 64), (86, 76), (72, 84), (94, 92), (82, 96), (66, 98)):
        L.append('cut ' + ellipse(x, y, 3.2, 2.4))
    write('peacock', ['A peacock close: crested, facing dexter, its long train sweeping down behind.'], L)

# The pomegranate: the round fruit crowned with its calyx, slipped and leaved,
# the seeds shown in a split in its side.
def pomegranate():
    L = ['fill ' + circle(50, 56, 32),
         'fill ' + poly([(38, 28), (40, 16), (45, 24), (50, 12), (55, 24), (60, 16), (62, 28)]),
         'stroke 4 M50 88 L50 100',
         'fill M50 96 C40 88 28 90 20 86 C28 98 40 100 50 100 Z',
         'fill M50 96 C60 88 72 90 80 86 C72 98 60 100 50 100 Z',
         'cut M56 36 C70 46 72 62 62 76 C56 66 54 50 56 36 Z']
    for x, y in ((60, 50), (63, 60), (60, 68)):
        L.append('fill ' + circle(x, y, 2.2))
    write('pomegranate', ['A pomegranate: the round fruit under its crown of calyx, split to show its seeds, slipped.'], L)

# The woolpack: a bale of wool bound with cords, tasselled at its four corners.
def woolpack():
    L = ['fill M18 30 C34 24 66 24 82 30 L84 70 C66 76 34 76 16 70 Z',
         'cutstroke 2 M50 27 L50 74', 'cutstroke 2 M17 50 L83 50']
    for x, y, d in ((18, 30, -1), (82, 30, 1), (16, 70, -1), (84, 70, 1)):
        L.append('fill ' + poly([(x, y - 3), (x + d * 14, y - 10), (x + d * 14, y + 10), (x, y + 3)]))
    write('woolpack', ['A woolpack: a bale of wool bound with cords, tasselled at its corners.'], L)

# The staple: the door-staple, a square-cornered hoop with pointed ends,
# the ends downward.
def staple():
    L = ['fill M22 6 L78 6 L78 84 L72 100 L66 84 L66 18 L34 18 L34 84 L28 100 L22 84 Z']
    write('staple', ['A staple: a door-staple, a square hoop with pointed ends downward.'], L)

# The whelk: its shell upright, the spire upward, its whorls marked.
def whelk():
    # the spire in stepped whorls over the body, the mouth opening below
    L = ['fill M50 0 L58 12 L54 14 L64 28 L58 30 L72 46 C84 64 78 84 60 98 C52 102 44 100 40 94 C26 76 26 58 36 44 L42 30 L38 28 L44 14 L42 12 Z',
         'cutstroke 2 M43 14 L55 14', 'cutstroke 2 M39 29 L61 29', 'cutstroke 2 M35 45 L71 45',
         'cut M48 62 C58 60 64 70 60 84 C56 94 48 92 48 82 Z']
    write('whelk', ['A whelk: its shell upright, the spire upward, the whorls and the mouth marked.'], L)

# The bomb (the fireball, the grenade): a ball, flames issuing from its top.
def bomb():
    L = ['fill ' + circle(50, 66, 32),
         'fill M38 38 C30 26 36 14 40 4 C42 16 46 20 48 30 C50 18 56 10 58 0 C62 14 66 24 62 38 Z',
         'fill M60 38 C66 30 70 24 74 18 C74 28 72 34 68 40 Z',
         'cut ' + circle(40, 58, 6)]
    write('bomb', ['A bomb, a fireball, a grenade: a ball with flames issuing from its top.'], L)

# The pillar: a column on its base under its capital, upright.
def pillar():
    L = ['fill ' + rect(24, 0, 76, 8), 'fill ' + rect(32, 8, 68, 14), 'fill ' + rect(36, 14, 64, 86),
         'fill ' + rect(30, 86, 70, 92), 'fill ' + rect(22, 92, 78, 100)]
    for x in (44, 50, 56):
        L.append('cutstroke 1.6 M%d 18 L%d 82' % (x, x))
    write('pillar', ['A pillar: a column standing on its base under its capital.'], L)

# The shuttle: the weaver's shuttle, pointed at both ends, its quill of yarn
# in the opening at the middle; upright.
def shuttle():
    L = ['evenodd M50 0 C62 20 66 36 66 50 C66 64 62 80 50 100 C38 80 34 64 34 50 C34 36 38 20 50 0 Z ' + rect(43, 32, 57, 68),
         'fill ' + rect(46, 36, 54, 64)]
    L.append('cutstroke 1.2 M46 42 L54 42')
    L.append('cutstroke 1.2 M46 50 L54 50')
    L.append('cutstroke 1.2 M46 58 L54 58')
    write('shuttle', ["A shuttle: the weaver's shuttle, pointed at both ends, its quill of yarn in the middle."], L)

# The horse-barnacle: the farrier's twitch, two bars hinged at the top and
# open below, a cord at each lower end.
def barnacle():
    L = ['fill ' + circle(50, 8, 7),
         'stroke 9 M46 10 C40 40 30 70 16 92', 'stroke 9 M54 10 C60 40 70 70 84 92',
         'fill ' + circle(16, 92, 7), 'fill ' + circle(84, 92, 7),
         'cut ' + circle(50, 8, 3), 'cut ' + circle(16, 92, 3), 'cut ' + circle(84, 92, 3)]
    write('barnacle', ['A horse-barnacle: two bars hinged at the top and open below, ringed at their ends.'], L)

# The hedgehog (the urchin): a low round body under its spines, a pointed
# snout to dexter, short legs.
def hedgehog():
    pts = []
    for i in range(0, 25):
        a = math.pi + math.pi * i / 24
        rr = 44 if i % 2 else 36
        pts.append((56 + rr * 1.05 * math.cos(a), 62 + rr * 0.8 * math.sin(a)))
    L = ['fill ' + poly([(14, 64)] + pts + [(98, 66), (92, 76), (24, 76)]),
         'fill M24 60 C16 60 8 64 2 70 C10 74 18 76 26 74 Z',
         'stroke 6 M30 74 L28 88', 'stroke 6 M44 74 L46 88', 'stroke 6 M72 74 L70 88', 'stroke 6 M86 72 L88 86',
         'cut ' + circle(16, 64, 2)]
    write('hedgehog', ['A hedgehog: a low round body under its spines, the snout to dexter.'], L)

# The shin-bone: a long bone, its knuckled ends, upright.
def shinbone():
    L = ['fill ' + rect(44, 12, 56, 88)]
    for y in (10, 90):
        L.append('fill ' + circle(42, y, 9))
        L.append('fill ' + circle(58, y, 9))
    write('shinbone', ['A shin-bone: a long bone with its knuckled ends, upright.'], L)

# The knife: a blade, its point upward, on its haft.
def knife():
    L = ['fill M46 0 C54 10 58 24 58 60 L42 60 L42 12 Z',
         'fill ' + rect(38, 60, 62, 66),
         'fill M43 66 L57 66 L58 98 C58 101 42 101 42 98 Z',
         'cutstroke 1.6 M46 8 L46 56']
    for y in (74, 84, 92):
        L.append('cut ' + circle(50, y, 2))
    write('knife', ['A knife: its blade, the point upward, on its haft.'], L)

# The candlestick: a broad foot, a knopped stem, the socket and its candle.
def candlestick():
    L = ['fill M20 100 C22 90 38 88 44 84 L56 84 C62 88 78 90 80 100 Z',
         'fill ' + rect(45, 40, 55, 84), 'fill ' + ellipse(50, 72, 10, 5), 'fill ' + ellipse(50, 54, 9, 4),
         'fill M30 34 L70 34 L62 42 L38 42 Z',
         'fill ' + rect(43, 6, 57, 34),
         'fill M50 -4 C54 0 54 4 50 6 C46 4 46 0 50 -4 Z']
    write('candlestick', ['A candlestick: its foot, knopped stem and socket, the candle lit.'], L)

# The saddle: in profile to dexter, the pommel forward, the cantle behind,
# the flap hanging, a stirrup below.
def saddle():
    L = ['fill M8 28 C14 20 22 24 26 34 C40 42 62 42 76 30 C82 20 92 18 96 26 C94 40 86 52 74 56 L28 56 C16 52 8 40 8 28 Z',
         'fill M34 54 L66 54 L62 80 C54 84 44 84 38 80 Z',
         'stroke 3 M50 82 L50 88',
         'evenodd M38 88 L62 88 L60 100 L40 100 Z M43 91 L57 91 L56 97 L44 97 Z',
         'cutstroke 1.6 M30 48 C44 52 60 52 72 46']
    write('saddle', ['A saddle: in profile to dexter, pommel and cantle, its flap and stirrup hanging.'], L)

# The maiden's head: a woman's head couped at the shoulders, in profile to
# dexter as the man's head is, her long hair flowing down her back.
def maiden_head():
    L = ['fill M60 4 C82 4 94 20 92 40 C92 60 98 80 100 100 L62 100 C66 86 70 70 70 56 Z',
         'fill M56 10 C38 10 28 22 29 36 L25 45 L18 55 L27 58 L25 62 L28 65 L26 70 C27 76 33 80 40 80 L44 86 C30 88 20 94 16 100 L78 100 C74 90 74 80 78 70 C88 52 84 10 56 10 Z',
         'cut M38 36 C36 34 36 31 38 30 C41 30 42 33 41 35 C40 37 39 37 38 36 Z',
         'cutstroke 2 M31 31 C35 28 39 28 43 30',
         'cutstroke 1.8 M26 64 L32 64',
         'cutstroke 2 M58 12 C52 22 52 34 58 44 C64 52 70 56 72 70',
         'cutstroke 2 M70 14 C76 30 78 60 84 96']
    write('maiden-head', ["A maiden's head: a woman's head couped at the shoulders, in profile to dexter, her hair flowing."], L)

# The sceptre: a rod, knopped, crowned with a fleur-de-lis, upright.
def sceptre():
    L = ['fill ' + rect(46, 26, 54, 100), 'fill ' + ellipse(50, 60, 7, 4), 'fill ' + ellipse(50, 30, 9, 4),
         'fill M50 0 C56 6 56 14 52 22 L48 22 C44 14 44 6 50 0 Z',
         'fill M47 20 C40 10 30 12 32 22 C34 18 40 18 44 24 Z',
         'fill M53 20 C60 10 70 12 68 22 C66 18 60 18 56 24 Z',
         'fill ' + circle(50, 100, 5)]
    write('sceptre', ['A sceptre: a knopped rod under a fleur-de-lis, upright.'], L)

# The fleam: the farrier's lancet, a broad rounded blade with a point at
# the end of its shank, upright.
def fleam():
    L = ['stroke 8 M44 100 L44 40',
         'fill M40 44 L40 20 C40 6 56 2 64 10 C72 18 70 34 58 40 Z',
         'fill M64 10 L78 0 L70 18 Z',
         'cut ' + circle(54, 22, 6)]
    write('fleam', ["A fleam: the farrier's lancet, its rounded blade on a shank, upright."], L)

# The battering ram: a beam bound with hoops, a ram's head at its dexter
# end, lying fesswise.
def battering_ram():
    L = ['fill ' + rect(26, 42, 100, 58),
         'fill M28 36 C16 32 4 38 2 48 C0 56 8 64 18 62 L30 60 Z',
         'stroke 5 M20 38 C30 26 40 36 32 46 C28 50 22 46 24 42']
    for x in (46, 66, 86):
        L.append('fill ' + rect(x - 3, 38, x + 3, 62))
    L.append('cut ' + circle(12, 46, 2.2))
    write('battering-ram', ["A battering ram: a hooped beam headed with a ram's head, fesswise."], L)

# The chisel: its wooden handle above, the blade below to its edge.
def chisel():
    L = ['fill M42 0 L58 0 L60 40 L40 40 Z', 'fill ' + rect(38, 40, 62, 46),
         'fill M44 46 L56 46 L58 92 L50 100 L42 92 Z']
    write('chisel', ['A chisel: its handle above, the blade below to its edge, upright.'], L)

# The purse: a bag drawn tight at the neck by its strings, tasselled.
def purse():
    L = ['fill M36 26 C14 40 10 80 28 94 C40 102 60 102 72 94 C90 80 86 40 64 26 Z',
         'fill M32 14 L68 14 L62 28 L38 28 Z',
         'stroke 3 M40 16 C30 6 24 10 20 22', 'stroke 3 M60 16 C70 6 76 10 80 22',
         'fill ' + circle(20, 24, 4), 'fill ' + circle(80, 24, 4),
         'cutstroke 2 M38 30 C46 34 54 34 62 30']
    write('purse', ['A purse: a bag drawn tight at its neck by tasselled strings.'], L)

# The sphere (the globe): a ball with its equator and a meridian.
def sphere():
    L = ['fill ' + circle(50, 50, 50),
         'cutstroke 3 M2 50 L98 50', 'cutstroke 3 ' + ellipse(50, 50, 20, 48),
         'cutstroke 2.4 M10 26 C36 34 64 34 90 26', 'cutstroke 2.4 M10 74 C36 66 64 66 90 74']
    write('sphere', ['A sphere, a globe: a ball with its equator, meridian and parallels.'], L)

# The harrow: a triangular frame of bars, teeth beneath its lower bar.
def harrow():
    L = ['evenodd M50 0 L96 84 L4 84 Z M50 22 L80 76 L20 76 Z',
         'stroke 5 M50 20 L50 80', 'stroke 5 M32 50 L68 50']
    for x in (10, 26, 42, 58, 74, 90):
        L.append('fill ' + poly([(x - 3, 84), (x + 3, 84), (x, 100)]))
    write('harrow', ['A harrow: a triangular frame of bars, its teeth beneath.'], L)

# The dovecot: a round tower under a conical roof with its lantern, the
# doves' holes in rows.
def dovecot():
    L = ['fill M50 0 L56 8 L56 14 L44 14 L44 8 Z', 'fill M50 12 L88 44 L12 44 Z',
         'fill ' + rect(20, 44, 80, 100)]
    for y in (56, 74):
        for x in (30, 44, 58, 72):
            L.append('cut ' + rect(x - 3, y - 4, x + 3, y + 4))
    L.append('cut M44 100 L44 88 C44 82 56 82 56 88 L56 100 Z')
    write('dovecot', ["A dovecot: a round tower under a conical roof, the doves' holes in rows."], L)

# The columbine: its flower hanging from a bent stalk, the five spurred
# petals downward, two leaves.
def columbine():
    L = ['stroke 4 M50 100 C50 70 52 40 60 24 C64 18 70 16 72 20',
         'fill M50 78 C38 68 24 70 16 64 C24 80 38 82 50 82 Z',
         'fill M52 60 C62 52 74 54 84 48 C76 64 64 66 52 64 Z',
         'fill M60 24 C74 16 88 26 86 42 L80 62 L76 48 L70 66 L66 48 L60 62 L58 44 L50 56 L52 38 C52 32 54 28 60 24 Z']
    for x, y in ((58, 12), (70, 8), (80, 14)):
        L.append('stroke 2.6 M%d 22 C%d %d %d %d %d %d' % (x + 2, x, y + 6, x - 2, y + 2, x, y))
    write('columbine', ['A columbine: its flower hanging from a bent stalk, the spurred petals downward.'], L)

# The fasces: a bundle of rods bound with straps, an axe-head at the top
# turned to dexter, upright.
def fasces():
    L = []
    for x in (38, 46, 54, 62):
        L.append('fill ' + rect(x - 3.4, 16, x + 3.4, 100))
    for y in (30, 58, 86):
        L.append('fill ' + rect(32, y - 3, 68, y + 3))
    L.append('fill M34 4 C20 2 10 10 8 22 C14 18 24 18 34 24 Z')
    L.append('fill ' + rect(34, 4, 50, 24))
    write('fasces', ['The fasces: a bundle of rods bound with straps, an axe-head at the top to dexter.'], L)

# The fret: a saltire couped interlaced with a mascle, each band passing
# over and under the other in turn; the thin cuts are the bands' edges
# where one lies over the other.
def fret():
    R, r = 45, 30  # the mascle's outer and inner half-diagonals
    b = 6.5        # the saltire band's half-width
    w = b * math.sqrt(2)  # the band's half-width across x - y (or x + y)
    e, d = 3 + b / math.sqrt(2), 3 - b / math.sqrt(2)
    L = ['fill ' + poly([(3 + e - 3, d), (100 - d, 100 - e), (100 - e, 100 - d), (d, e)]),
         'fill ' + poly([(100 - e, d), (100 - d, e), (e, 100 - d), (d, 100 - e)]),
         'evenodd ' + poly([(50, 50 - R), (50 + R, 50), (50, 50 + R), (50 - R, 50)])[:-2] + ' Z ' +
         poly([(50, 50 - r), (50 + r, 50), (50, 50 + r), (50 - r, 50)])]
    def cut_along(diff_sign, offset, lo, hi):
        # A cut along the line x - y = offset (diff_sign 1) or y - x = offset
        # (diff_sign -1), between x + y = lo and x + y = hi, a little past both.
        lo, hi = lo - 2, hi + 2
        if diff_sign > 0:
            a = ((lo + offset) / 2, (lo - offset) / 2); c = ((hi + offset) / 2, (hi - offset) / 2)
        else:
            a = ((lo - offset) / 2, (lo + offset) / 2); c = ((hi - offset) / 2, (hi + offset) / 2)
        L.append('cutstroke 2.4 M%s %s L%s %s' % (f(a[0]), f(a[1]), f(c[0]), f(c[1])))
    # The dexter band over the mascle at its upper and lower sides.
    for off in (w, -w):
        cut_along(1, off, 100 - R, 100 - r)
        cut_along(1, off, 100 + r, 100 + R)
    # The mascle over the sinister band at its right and left sides.
    for off in (R, r):
        cut_along(1, off, 100 - w, 100 + w)
        cut_along(-1, off, 100 - w, 100 + w)
    # The dexter band over the sinister one in the middle.
    for off in (w, -w):
        cut_along(1, off, 100 - w, 100 + w)
    write('fret', ['A fret: a saltire couped interlaced with a mascle.'], L)

# The trident: a staff erect, its head of three prongs, each barbed, on a
# crossbar.
def trident():
    L = ['fill ' + rect(46, 30, 54, 100),
         'fill ' + rect(18, 30, 82, 38)]
    for x in (22, 50, 78):
        L.append('fill ' + rect(x - 4, 8, x + 4, 34))
        L.append('fill ' + poly([(x - 9, 12), (x, 0), (x + 9, 12), (x + 4, 12), (x + 4, 16), (x - 4, 16), (x - 4, 12)]))
    write('trident', ['A trident: a staff erect, its head of three barbed prongs.'], L)

# The shepherd's crook: a staff erect, its head a hook curled over to
# dexter.
def crook():
    L = ['fill M56 100 L56 26 C56 10 46 4 36 4 C24 4 16 12 16 24 C16 34 22 40 30 40 '
         'L30 32 C26 32 24 28 24 24 C24 16 30 12 36 12 C44 12 48 18 48 26 L48 100 Z']
    write('crook', ["A shepherd's crook: a staff erect, its hook curled over to dexter."], L)

# The spur: the heel band, a hoop open to sinister, its neck to dexter
# ending in the rowel, a mullet of six points pierced; the strap's buckle
# holes at the hoop's ends.
def spur():
    L = ['fill M96 30 C60 24 44 38 44 50 C44 62 60 76 96 70 L96 62 C66 66 54 58 54 50 '
         'C54 42 66 34 96 38 Z',
         'fill ' + rect(22, 47, 46, 53)]
    pts = []
    for k in range(12):
        a = math.pi * k / 6
        rr = 20 if k % 2 == 0 else 8
        pts.append((18 + rr * math.cos(a), 50 + rr * math.sin(a)))
    L.append('evenodd ' + poly(pts)[:-2] + ' Z ' + circle(18, 50, 3.5))
    L.append('cut ' + circle(92, 34, 2.2))
    L.append('cut ' + circle(92, 66, 2.2))
    write('spur', ['A spur: the heel band open to sinister, the neck to dexter, the rowel pierced.'], L)

# The whale's head erased: the great blunt head of the sea beast facing
# dexter, its long mouth and small eye, the neck torn off in jags.
def whale_head():
    L = ['fill M10 26 C22 14 52 12 76 18 L86 22 L79 30 L90 36 L81 43 L92 50 L81 57 L90 64 '
         'L79 70 L84 76 C62 84 40 84 24 78 C14 74 8 68 9 60 C5 50 4 36 10 26 Z',
         'cut M8 56 C24 56 44 54 64 50 C46 58 28 64 12 68 Z',
         'cut ' + circle(56, 36, 3.6)]
    write('whale-head', ["A whale's head erased: the blunt head, its long mouth, the neck torn off."], L)

# The whale naiant: the great blunt head to dexter, the long body
# narrowing to the tail's flukes, a fin beneath, the mouth and eye marked.
def whale():
    L = ['fill M4 40 C4 26 20 22 40 24 C60 26 74 34 84 42 L92 34 C96 30 100 30 100 34 '
         'L94 46 L100 58 C100 62 96 62 92 58 L84 50 C74 58 58 66 38 66 C18 66 4 58 4 40 Z',
         'fill M34 64 L44 76 L50 64 Z',
         'cutstroke 2.4 M5 50 C16 52 28 52 36 50',
         'cut ' + circle(30, 40, 3)]
    write('whale', ['A whale naiant: the blunt head to dexter, the body narrowing to the flukes.'], L)

# The coronel: the head of a tilting lance, a socket ending in a little
# crown of three blunt points, upright.
def coronel():
    L = ['fill ' + rect(38, 44, 62, 100),
         'fill M20 46 L80 46 L82 34 L90 10 L74 26 L64 4 L54 26 L50 2 L46 26 L36 4 L26 26 '
         'L10 10 L18 34 Z',
         'cutstroke 2.4 M38 56 L62 56',
         'cutstroke 2.4 M38 88 L62 88']
    write('coronel', ['A coronel: the head of a tilting lance, its socket and crown of blunt points.'], L)

# The fleece: a ram's skin hanging by a band round its middle from a ring,
# the head and the legs hanging down, the wool scalloped along its edges.
def fleece():
    body = []
    n = 14
    for i in range(n + 1):  # the woolly back, scalloped
        x = 18 + 64 * i / n
        body.append((x, 34 - (2.5 if i % 2 else 0)))
    for i in range(n + 1):  # the belly, scalloped
        x = 82 - 64 * i / n
        body.append((x, 62 + (2.5 if i % 2 else 0)))
    L = ['fill ' + poly(body),
         # the head hanging at dexter, its muzzle downward, a curled horn
         'fill M22 36 C12 40 8 52 8 64 C8 76 12 84 18 86 C24 84 26 74 26 62 Z',
         'evenodd ' + circle(20, 44, 8)[:-2] + ' Z ' + circle(20, 44, 4),
         # the legs hanging
         'fill ' + rect(30, 60, 36, 90), 'fill ' + rect(40, 60, 46, 86),
         'fill ' + rect(62, 60, 68, 86), 'fill ' + rect(72, 60, 78, 90),
         # the tail at sinister, the band and the ring it hangs by
         'fill M82 40 C90 44 92 56 88 66 L84 64 C86 56 84 48 80 44 Z',
         'fill ' + rect(46, 14, 54, 36),
         'evenodd ' + circle(50, 10, 8)[:-2] + ' Z ' + circle(50, 10, 4.5)]
    L.append('cutstroke 2 M46 36 L46 62')
    L.append('cutstroke 2 M54 36 L54 62')
    write('fleece', ['A fleece: a ram\'s skin hanging by a band from a ring, head and legs hanging.'], L)

if __name__ == '__main__':
    fountain(); fetterlock(); hank(); gillyflower(); calvary(); club()
    peacock(); pomegranate(); woolpack(); staple(); whelk()
    bomb(); pillar(); shuttle(); barnacle(); hedgehog(); shinbone()
    knife(); candlestick(); saddle(); maiden_head()
    sceptre(); fleam(); battering_ram(); chisel(); purse(); sphere(); harrow()
    dovecot(); columbine(); fasces(); fret()
    trident(); crook(); spur(); whale_head(); whale(); coronel(); fleece()
