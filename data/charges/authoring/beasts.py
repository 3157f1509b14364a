import math, os, sys
# The common beasts in their attitudes, composed from the lion's limbs and
# poses (lions.py) with each beast's own head, feet, tail and wings. Every
# drawing faces dexter (the viewer's left). Writes into data/charges/art.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lions import Lion, f, P, circle, ellipse, polyline, smooth, blob

def rot(pts, ang, at):
    c, s_ = math.cos(ang), math.sin(ang)
    return [(at[0] + x * c - y * s_, at[1] + x * s_ + y * c) for x, y in pts]

# ---- feet: at the end of a limb, `ang` the way the toes point ----------
def paw(s, at, ang, size=1.0):
    s.paw(at, ang, size)

def hoof(s, at, ang, size=1.0, cloven=False):
    k = size
    # a hoof: a block wider at the sole, the sole across the limb's end
    d = ang - math.pi / 2 if abs(math.cos(ang)) > 0.5 else ang
    was = s.part('hooves')
    pts = rot([(-6 * k, -6 * k), (6 * k, -6 * k), (9 * k, 7 * k), (-9 * k, 7 * k)], 0, at)
    s.fill(polyline(pts) + ' Z')
    if cloven: s.cutstroke(2 * k, polyline([(at[0], at[1] + 1 * k), (at[0], at[1] + 8 * k)]))
    s.part(was)

def talon(s, at, ang, size=1.0):
    # an eagle's foot: three long hooked claws and a spur
    x, y = at
    s.fill(ellipse(x, y, 8 * size, 6 * size))
    was = s.part('claws')
    for da in (-0.7, 0, 0.7, 3.0):
        a = ang + da
        s.stroke(3.4 * size, smooth([(x + 4 * size * math.cos(a), y + 4 * size * math.sin(a)),
                                     (x + 14 * size * math.cos(a), y + 14 * size * math.sin(a)),
                                     (x + 19 * size * math.cos(a + 0.6), y + 19 * size * math.sin(a + 0.6))]))
    s.part(was)

# ---- tails: along the lion's tail path --------------------------------
def tail_tuft(s, pts): s.tail(pts, 8)

def along(pts, per=4):
    # points along the Catmull-Rom curve through pts, `per` to a span
    out = [pts[0]]
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]; p1 = pts[i]; p2 = pts[i + 1]; p3 = pts[min(i + 2, len(pts) - 1)]
        for k in range(1, per + 1):
            t = k / per
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    return out

def tail_bushy(s, pts):
    # a wolf's brush: thick, tapering to a point
    q = along(pts)
    n = len(q)
    for i in range(n - 1):
        w = 8 + 14 * math.sin(math.pi * (i + 0.5) / (n - 1))
        s.stroke(w, polyline([q[i], q[i + 1]]))
    x, y = pts[-1]; px, py = pts[-2]
    a = math.atan2(y - py, x - px)
    s.fill(blob([(x + 7 * math.cos(a + 1.57), y + 7 * math.sin(a + 1.57)), (x + 16 * math.cos(a), y + 16 * math.sin(a)),
                 (x + 7 * math.cos(a - 1.57), y + 7 * math.sin(a - 1.57))]))

def tail_thin(s, pts):
    q = along(pts)
    n = len(q)
    for i in range(n - 1):
        s.stroke(7 - 4 * i / (n - 1), polyline([q[i], q[i + 1]]))

def tail_stub(s, pts):
    x, y = pts[0]; px, py = pts[1]
    a = math.atan2(py - y, px - x)
    s.stroke(9, polyline([(x, y), (x + 16 * math.cos(a), y + 16 * math.sin(a))]))

def tail_curl(s, pts):
    x, y = pts[0]; px, py = pts[1]
    a = math.atan2(py - y, px - x)
    q = [(x + 14 * math.cos(a), y + 14 * math.sin(a))]
    q.append((q[0][0] + 8 * math.cos(a - 1.6), q[0][1] + 8 * math.sin(a - 1.6)))
    q.append((q[0][0] - 2 * math.cos(a), q[0][1] - 2 * math.sin(a)))
    s.stroke(4, smooth([(x, y)] + q))

def tail_flowing(s, pts):
    # a horse's tail: falling in locks from the rump
    x, y = pts[0]
    for dx, w in ((0, 10), (6, 8), (-5, 7)):
        s.stroke(w, smooth([(x, y), (x + 18 + dx, y + 16), (x + 20 + dx, y + 46), (x + 10 + dx * 2, y + 74)]))

def tail_barbed(s, pts):
    tail_thin(s, pts)
    x, y = pts[-1]; px, py = pts[-2]
    a = math.atan2(y - py, x - px)
    s.fill(polyline(rot([(0, -9), (20, 0), (0, 9), (5, 0)], a, (x, y))) + ' Z')

def tail_otter(s, pts):
    # an otter's rudder: thick at the root, tapering to its tip
    q = along(pts)
    n = len(q)
    for i in range(n - 1):
        s.stroke(15 - 11 * i / (n - 1), polyline([q[i], q[i + 1]]))

# ---- heads: in profile facing dexter, centred on (cx, cy) ---------------
def T(cx, cy, k): return lambda x, y: (cx + x * k, cy + y * k)

def neck(s, t):
    s.fill(blob([t(-4, 0), t(20, -2), t(30, 36), t(-6, 38)]))

def head_wolf(s, cx, cy, k=1.0, sharp=True):
    t = T(cx, cy, k); neck(s, t)
    s.fill(polyline([t(6, -12), t(14, -42), t(22, -10)]) + ' Z')
    s.fill(blob([t(20, -2), t(14, -20), t(2, -22), t(-14, -18), t(-32, -10), t(-50, -4), t(-52, 2),
                 t(-36, 4), t(-22, 6), t(-8, 12), t(8, 20), t(24, 10)]))
    s.fill(polyline([t(-4, -14), t(2, -44), t(12, -14)]) + ' Z')
    # the lower jaw, the mouth open
    s.fill(blob([t(-12, 8), t(-28, 10), t(-44, 12), t(-40, 16), t(-20, 18), t(-2, 18)]))
    s.cut(circle(*t(-14, -8), 3.2 * k))
    s.cutstroke(2 * k, polyline([t(0, -14), t(5, -34)]))

def head_hound(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(20, -4), t(12, -22), t(-6, -24), t(-24, -16), t(-44, -10), t(-50, -2), t(-48, 8),
                 t(-34, 12), t(-14, 12), t(4, 20), t(22, 12)]))
    # the long ear hanging down, outlined
    ear = [t(2, -18), t(14, -16), t(18, 4), t(12, 20), t(4, 14), t(0, -4)]
    s.fill(blob(ear)); s.cutstroke(2.2 * k, smooth(ear + [ear[0]]))
    s.cut(circle(*t(-16, -10), 3.2 * k))
    s.cutstroke(2 * k, polyline([t(-48, 4), t(-30, 6)]))

def head_greyhound(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(18, -4), t(10, -18), t(-8, -18), t(-28, -10), t(-54, -2), t(-54, 4), t(-30, 8),
                 t(-10, 10), t(6, 20), t(20, 12)]))
    # the small ear folded back
    s.fill(polyline([t(6, -14), t(26, -26), t(18, -8)]) + ' Z')
    s.cut(circle(*t(-14, -8), 3 * k))
    # the collar
    s.cutstroke(3 * k, polyline([t(2, 22), t(24, 16)]))

def head_otter(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    # a low round head, the muzzle short and blunt, a small round ear
    s.fill(blob([t(20, -4), t(12, -18), t(-4, -20), t(-20, -16), t(-34, -8), t(-40, 0), t(-36, 8),
                 t(-22, 12), t(-6, 14), t(6, 20), t(22, 12)]))
    s.fill(circle(*t(4, -18), 5 * k))
    s.cut(circle(*t(-18, -8), 3 * k))
    # the whiskers
    for dy in (-2, 4):
        s.stroke(1.6 * k, polyline([t(-34, dy), t(-52, dy * 2.5 - 2)]))

def head_boar(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(22, -14), t(6, -20), t(-14, -14), t(-36, -6), t(-52, -6), t(-54, 8), t(-40, 12),
                 t(-22, 18), t(2, 26), t(24, 16)]))
    s.fill(polyline([t(4, -16), t(10, -38), t(20, -14)]) + ' Z')
    # bristles along the crest
    for i in range(5):
        x = 10 + i * 7
        s.fill(polyline([t(x - 4, -14 + i), t(x + 2, -30 + i * 2), t(x + 5, -12 + i)]) + ' Z')
    s.cut(circle(*t(-14, -6), 3 * k))
    # the tusk, curving up from the jaw
    s.cutstroke(3.4 * k, smooth([t(-30, 12), t(-40, 6), t(-40, -6)]))
    s.cutstroke(2 * k, polyline([t(-52, 4), t(-38, 6)]))

def head_bear(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    s.fill(circle(*t(6, -22), 8 * k))
    s.fill(blob([t(22, -6), t(14, -22), t(-4, -24), t(-22, -18), t(-38, -10), t(-48, -2), t(-44, 8),
                 t(-28, 12), t(-10, 14), t(6, 22), t(24, 12)]))
    s.cut(circle(*t(6, -22), 3 * k))
    s.cut(circle(*t(-18, -10), 3 * k))
    s.cutstroke(2 * k, polyline([t(-44, 4), t(-28, 6)]))

def head_horse(s, cx, cy, k=1.0, horn=False):
    t = T(cx, cy, k)
    s.fill(blob([t(0, -10), t(22, -16), t(36, 36), t(-6, 38)]))
    s.fill(polyline([t(0, -22), t(6, -44), t(12, -20)]) + ' Z')
    s.fill(blob([t(16, -18), t(4, -28), t(-10, -24), t(-30, -8), t(-48, 8), t(-50, 20), t(-38, 24),
                 t(-22, 16), t(-4, 14), t(8, 24), t(24, 6)]))
    # the mane in locks down the neck
    for i in range(5):
        y = -20 + i * 11
        s.fill(blob([t(14 + i * 3, y), t(30 + i * 3, y + 2), t(34 + i * 3, y + 10), t(18 + i * 3, y + 8)]))
    s.cutstroke(2 * k, smooth([t(12, -20), t(22, 4), t(34, 34)]))
    s.cut(circle(*t(-12, -12), 3 * k))
    s.cut(circle(*t(-42, 14), 2.4 * k))
    if horn:
        was = s.part('attires')
        s.stroke(5 * k, polyline([t(-8, -22), t(-24, -46)]))
        s.stroke(3.4 * k, polyline([t(-24, -46), t(-38, -68)]))
        s.cutstroke(1.6 * k, polyline([t(-14, -32), t(-10, -36)]))
        s.cutstroke(1.6 * k, polyline([t(-24, -46), t(-20, -50)]))
        s.part(was)
        # the beard
        s.fill(polyline([t(-36, 22), t(-30, 36), t(-26, 20)]) + ' Z')

def head_unicorn(s, cx, cy, k=1.0): head_horse(s, cx, cy, k, True)

def head_stag(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(18, -4), t(10, -16), t(-6, -18), t(-24, -10), t(-40, -2), t(-42, 6), t(-30, 10),
                 t(-12, 10), t(6, 20), t(20, 12)]))
    s.fill(polyline([t(8, -12), t(26, -24), t(18, -6)]) + ' Z')
    s.cut(circle(*t(-10, -8), 3 * k))
    # the antlers: the beam and its tines
    was = s.part('attires')
    for dx in (0, 10):
        beam = [t(dx, -14), t(dx + 8, -38), t(dx + 2, -62), t(dx + 12, -86)]
        s.stroke(4.4 * k, smooth(beam))
        for a, b in (((4, -32), (-14, -44)), ((4, -52), (-16, -64)), ((6, -72), (-6, -88))):
            s.stroke(3.4 * k, polyline([t(dx + a[0], a[1]), t(dx + b[0], b[1])]))
    s.part(was)

def head_hind(s, cx, cy, k=1.0):
    # the stag's head without its antlers, both ears pricked
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(18, -4), t(10, -16), t(-6, -18), t(-24, -10), t(-40, -2), t(-42, 6), t(-30, 10),
                 t(-12, 10), t(6, 20), t(20, 12)]))
    s.fill(polyline([t(8, -12), t(28, -32), t(18, -6)]) + ' Z')
    s.fill(polyline([t(-2, -14), t(8, -38), t(12, -12)]) + ' Z')
    s.cut(circle(*t(-10, -8), 3 * k))

def head_griffin(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(20, -4), t(14, -22), t(-4, -26), t(-20, -20), t(-30, -10), t(-26, 6), t(-10, 12),
                 t(6, 22), t(24, 10)]))
    # the hooked beak
    s.fill(blob([t(-22, -16), t(-40, -14), t(-50, -4), t(-48, 10), t(-42, 4), t(-28, 6)]))
    s.cutstroke(2 * k, polyline([t(-46, 2), t(-26, 2)]))
    # the ears
    s.fill(polyline([t(8, -20), t(24, -42), t(18, -14)]) + ' Z')
    s.cut(circle(*t(-14, -10), 3.2 * k))

def head_dragon(s, cx, cy, k=1.0):
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(20, -6), t(10, -20), t(-10, -20), t(-30, -16), t(-50, -14), t(-54, -6), t(-36, -2),
                 t(-16, 4), t(4, 18), t(24, 10)]))
    # the lower jaw wide open, the tongue out in a barb
    s.fill(blob([t(-10, 6), t(-28, 10), t(-46, 18), t(-44, 22), t(-24, 20), t(0, 20)]))
    s.stroke(2.4 * k, polyline([t(-24, 8), t(-56, 6)]))
    s.fill(polyline([t(-56, 0), t(-66, 6), t(-56, 12)]) + ' Z')
    # the horns and the crest
    s.stroke(4 * k, smooth([t(4, -18), t(16, -30), t(30, -34)]))
    s.fill(polyline([t(-8, -18), t(-4, -30), t(2, -18)]) + ' Z')
    s.cut(circle(*t(-16, -12), 3 * k))

def head_goat(s, cx, cy, k=1.0):
    # a long narrow head, the horns sweeping back over the neck, the beard
    t = T(cx, cy, k); neck(s, t)
    s.fill(blob([t(18, -4), t(10, -18), t(-6, -20), t(-22, -14), t(-40, -4), t(-46, 4), t(-40, 10),
                 t(-24, 10), t(-8, 12), t(6, 20), t(20, 12)]))
    s.fill(polyline([t(-34, 8), t(-34, 30), t(-24, 10)]) + ' Z')
    s.fill(polyline([t(10, -12), t(28, -16), t(16, -4)]) + ' Z')
    was = s.part('attires')
    s.stroke(6.4 * k, smooth([t(-6, -16), t(0, -34), t(16, -44), t(32, -40), t(40, -28)]))
    for i in range(4):
        a = t(2 + i * 9, -36 - (i < 2) * 4 + (i >= 2) * 2)
        s.cutstroke(1.4 * k, polyline([(a[0] - 3 * k, a[1] - 3 * k), (a[0] + 3 * k, a[1] + 3 * k)]))
    s.part(was)
    s.cut(circle(*t(-14, -8), 3 * k))

def head_tiger(s, cx, cy, k=1.0):
    # the heraldic tiger: a wolf's head, long in the snout, with a tusk at its
    # tip and tufts of mane down the neck
    t = T(cx, cy, k); neck(s, t)
    for i in range(4):
        y = -10 + i * 11
        s.fill(polyline([t(18 + i * 3, y), t(36 + i * 3, y + 2), t(22 + i * 3, y + 10)]) + ' Z')
    s.fill(polyline([t(4, -12), t(12, -36), t(20, -10)]) + ' Z')
    s.fill(blob([t(20, -2), t(12, -20), t(-2, -22), t(-18, -16), t(-36, -8), t(-56, -4), t(-58, 4),
                 t(-40, 6), t(-22, 8), t(-8, 14), t(8, 20), t(24, 10)]))
    s.fill(blob([t(-12, 8), t(-30, 10), t(-48, 12), t(-44, 17), t(-22, 18), t(-2, 18)]))
    # the tusk curving up from the end of the nose
    s.stroke(3 * k, smooth([t(-54, -2), t(-62, -10), t(-60, -20)]))
    s.cut(circle(*t(-14, -10), 3 * k))

def head_antelope(s, cx, cy, k=1.0):
    # the heraldic antelope: the tiger's head with two straight serrated horns
    head_tiger(s, cx, cy, k)
    t = T(cx, cy, k)
    was = s.part('attires')
    for dx in (0, 9):
        a, b = t(dx - 6, -16), t(dx + 8, -64)
        s.stroke(4.6 * k, polyline([a, b]))
        for j in range(1, 5):
            u = j / 5.0
            x, y = a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u
            s.fill(polyline([(x - 2 * k, y), (x + 6 * k, y - 2 * k), (x + 1 * k, y - 5 * k)]) + ' Z')
    s.part(was)

# ---- wings: rising from the shoulder behind the body -------------------
def wing_feathered(s, x, y, k=1.0):
    def W(a, b): return (x + a * k, y + b * k)
    pts = [W(-6, 6), W(-14, -40), W(0, -90), W(30, -130), W(46, -120), W(60, -86), W(56, -56), W(38, -20), W(20, 10)]
    s.fill(blob(pts))
    for i in range(4):
        s.cutstroke(2.4 * k, polyline([W(6 + i * 10, -4 - i * 8), W(14 + i * 12, -54 - i * 16)]))

def wing_bat(s, x, y, k=1.0):
    def W(a, b): return (x + a * k, y + b * k)
    top = [W(-4, 0), W(6, -60), W(40, -120)]
    s.stroke(5 * k, smooth(top))
    pts = [W(-6, 4), W(4, -60), W(40, -120), W(44, -98), W(56, -100), W(56, -74), W(68, -70), W(60, -44),
           W(66, -30), W(44, -24), W(40, -4), W(22, 8)]
    s.fill(polyline(pts) + ' Z')
    for b in ((56, -100), (68, -70), (66, -30)):
        s.cutstroke(2 * k, polyline([W(36, -112), W(b[0] - 6, b[1] + 4)]))

# ---- heads affronty (guardant): the face turned to the viewer -----------
# A canine face's snout seen from the front, `w` wide at its foot, with the
# eyes `eyes` either side of the middle, the nose and the mouth cut.
def snout(s, t, k, w, eyes):
    s.fill(blob([t(-9, 4), t(9, 4), t(w, 22), t(0, 28), t(-w, 22)]))
    s.cut(circle(*t(-eyes, -6), 2.8 * k)); s.cut(circle(*t(eyes, -6), 2.8 * k))
    s.cut(blob([t(-4, 16), t(4, 16), t(0, 21)]))
    s.cutstroke(1.8 * k, polyline([t(-6, 25), t(0, 22), t(6, 25)]))

def face_wolf(s, cx, cy, k=1.0):
    t = T(cx, cy, k)
    for side in (-1, 1):
        # the pointed ears, their inside cut
        s.fill(polyline([t(side * 6, -14), t(side * 18, -34), t(side * 20, -8)]) + ' Z')
        s.cutstroke(2 * k, polyline([t(side * 13, -16), t(side * 17, -27)]))
        # the ruff at the cheeks
        s.fill(polyline([t(side * 14, -6), t(side * 30, 2), t(side * 18, 6), t(side * 28, 14),
                         t(side * 12, 16)]) + ' Z')
    s.fill(ellipse(*t(0, -2), 19 * k, 17 * k))
    snout(s, t, k, 8, 8)

def face_hound(s, cx, cy, k=1.0):
    t = T(cx, cy, k)
    for side in (-1, 1):
        # the long ears hanging at the sides, outlined
        ear = [t(side * 12, -14), t(side * 26, -10), t(side * 28, 12), t(side * 20, 22), t(side * 14, 6)]
        s.fill(blob(ear)); s.cutstroke(2 * k, smooth(ear + [ear[0]]))
    s.fill(ellipse(*t(0, -2), 16 * k, 17 * k))
    snout(s, t, k, 9, 7)

def face_bear(s, cx, cy, k=1.0):
    t = T(cx, cy, k)
    for side in (-1, 1):
        s.fill(circle(*t(side * 15, -16), 6.5 * k))
    s.fill(circle(*t(0, 0), 21 * k))
    s.fill(ellipse(*t(0, 14), 11 * k, 10 * k))
    for side in (-1, 1):
        s.cut(circle(*t(side * 15, -16), 2.5 * k))
        s.cut(circle(*t(side * 8, -5), 2.8 * k))
    s.cut(ellipse(*t(0, 10), 4 * k, 3 * k))
    s.cutstroke(1.8 * k, polyline([t(-6, 19), t(0, 16), t(6, 19)]))

# A beast guardant: its own pose with the face in place of the profile head
# (the face, a little larger, sits over the neck where the profile's head
# joined the body).
def guardant(pose, face):
    def draw(s, b):
        g = Beast(b.key, lambda s, cx, cy, k: face(s, cx + 6 * k, cy, 1.25 * k), b.fore, b.hind,
                  b.tail, b.legw, b.wing, b.hk)
        pose(s, g)
    return draw

# ---- the beasts ---------------------------------------------------------
class Beast:
    # own_head: the head is drawn here too (the others' heads are icons)
    def __init__(b, key, head, fore, hind, tail, legw=1.0, wing=None, hk=1.0, own_head=False):
        b.key = key; b.head = head; b.fore = fore; b.hind = hind; b.tail = tail
        b.legw = legw; b.wing = wing; b.hk = hk; b.own_head = own_head

def cloven(s, at, ang, size=1.0): hoof(s, at, ang, size, True)

BEASTS = [
    Beast('wolf', head_wolf, paw, paw, tail_bushy, 0.9),
    Beast('boar', head_boar, cloven, cloven, tail_curl, 1.05, own_head=True),
    Beast('stag', head_stag, cloven, cloven, tail_stub, 0.75),
    Beast('hind', head_hind, cloven, cloven, tail_stub, 0.7),
    Beast('talbot', head_hound, paw, paw, tail_thin, 0.95, own_head=True),
    Beast('greyhound', head_greyhound, paw, paw, tail_thin, 0.7, own_head=True),
    Beast('griffin', head_griffin, talon, paw, tail_tuft, 0.95, wing_feathered, own_head=True),
    Beast('bear', head_bear, paw, paw, tail_stub, 1.2),
    Beast('horse', head_horse, hoof, hoof, tail_flowing, 0.85),
    Beast('unicorn', head_unicorn, cloven, cloven, tail_tuft, 0.85),
    Beast('dragon', head_dragon, paw, paw, tail_barbed, 0.95, wing_bat),
    Beast('otter', head_otter, paw, paw, tail_otter, 0.7),
    Beast('goat', head_goat, cloven, cloven, tail_stub, 0.75),
    Beast('tiger', head_tiger, paw, paw, tail_tuft, 0.9),
    Beast('antelope', head_antelope, cloven, cloven, tail_tuft, 0.75),
]

def limb(s, b, pts, w0, w1): s.limb(pts, w0 * b.legw, w1 * b.legw)

def torso_rampant(s): s.fill(blob([(86,60),(60,86),(66,126),(90,164),(116,194),(152,196),(166,168),(150,132),(128,92),(114,62)]))
def torso_level(s, dy=0): s.fill(blob([(56,64+dy),(40,92+dy),(58,118+dy),(110,120+dy),(170,116+dy),(214,124+dy),(236,100+dy),(232,70+dy),(196,60+dy),(130,62+dy)]))

def rampant(s, b, demi=False):
    if b.wing: b.wing(s, 120, 84)
    b.tail(s, [(150,170),(182,150),(178,112),(160,84),(176,52),(186,36)])
    if not demi:
        limb(s, b, [(138,170),(156,208),(140,236),(150,250)],30,16); b.hind(s, (158,252),0.2,1.1)
    torso_rampant(s)
    if demi:
        s.cut(polyline([(56,166),(90,160),(100,172),(112,160),(124,172),(136,160),(150,172),(176,162),(190,260),(40,260)])+' Z')
    else:
        limb(s, b, [(122,172),(84,190),(96,222),(72,234)],30,16); b.hind(s, (64,236),3.0,1.1)
        s.separate([(118,160),(106,178),(92,188)])
    limb(s, b, [(84,110),(50,122),(30,104)],22,14); b.fore(s, (24,96),-2.3)
    limb(s, b, [(82,84),(48,76),(34,38)],22,14); b.fore(s, (32,26),-1.9)
    s.separate([(74,96),(60,100),(50,112)],2.6)
    b.head(s, 96, 44, b.hk)

def passant(s, b, statant=False):
    if b.wing: b.wing(s, 90, 70)
    b.tail(s, [(232,84),(256,70),(254,36),(232,26),(220,8)])
    if statant:
        limb(s, b, [(72,112),(70,146),(66,172)],22,15); b.fore(s, (60,176),3.1)
    else:
        limb(s, b, [(76,112),(92,142),(100,170)],22,15); b.fore(s, (94,174),3.1)
    limb(s, b, [(212,104),(226,136),(224,170)],26,15); b.hind(s, (218,174),3.1)
    torso_level(s)
    if statant:
        limb(s, b, [(56,104),(46,140),(42,172)],24,15); b.fore(s, (36,176),3.1)
    else:
        limb(s, b, [(52,100),(24,112),(12,92)],22,14); b.fore(s, (8,84),-2.2)
    limb(s, b, [(198,100),(186,136),(200,170)],30,16); b.hind(s, (194,174),3.1)
    s.separate([(180,96),(186,110),(190,124)])
    b.head(s, 52, 40, 1.2 * b.hk)

def courant(s, b):
    if b.wing: b.wing(s, 90, 70)
    b.tail(s, [(234,80),(258,76),(278,66),(294,52),(300,40)])
    limb(s, b, [(70,104),(44,126),(22,138)],22,14); b.fore(s, (14,140),3.0)
    limb(s, b, [(200,110),(226,140),(254,156)],26,15); b.hind(s, (262,158),0.1)
    torso_level(s)
    limb(s, b, [(56,100),(30,116),(6,118)],22,14); b.fore(s, (-2,118),3.1)
    limb(s, b, [(210,104),(242,128),(272,136)],30,16); b.hind(s, (280,136),0.0)
    s.separate([(184,96),(192,110),(198,122)])
    b.head(s, 50, 40, 1.2 * b.hk)

def couchant(s, b):
    if b.wing: b.wing(s, 90, 90)
    b.tail(s, [(232,112),(258,122),(270,140),(256,150),(240,146)])
    torso_level(s, 20)
    s.fill(ellipse(198,122,32,24))
    limb(s, b, [(62,122),(34,140),(10,142)],22,14); b.fore(s, (2,142),3.1)
    limb(s, b, [(186,136),(160,146),(132,148)],24,15); b.hind(s, (124,148),3.1)
    s.separate([(178,106),(182,122),(170,136)],2.6)
    b.head(s, 52, 52, 1.2 * b.hk)

def sejant(s, b):
    if b.wing: b.wing(s, 116, 86)
    b.tail(s, [(150,196),(186,190),(196,160),(178,132),(190,104)])
    s.fill(blob([(84,70),(70,100),(78,150),(92,190),(130,206),(160,196),(160,164),(130,120),(112,80)]))
    s.fill(ellipse(130,178,30,26))
    limb(s, b, [(112,196),(84,212),(70,212)],20,16); b.hind(s, (62,212),3.1,1.1)
    limb(s, b, [(94,120),(84,168),(82,206)],22,15); b.fore(s, (76,210),3.1)
    s.separate([(108,158),(120,170),(138,160)],2.6)
    b.head(s, 92, 46, b.hk)

def salient(s, b):
    if b.wing: b.wing(s, 118, 84)
    b.tail(s, [(164,196),(196,184),(204,150),(186,124),(202,92)])
    s.fill(blob([(80,66),(62,90),(76,130),(110,176),(148,206),(172,196),(160,160),(130,110),(110,70)]))
    limb(s, b, [(150,190),(166,224),(146,250)],30,16); b.hind(s, (152,254),0.1,1.1)
    limb(s, b, [(134,186),(140,222),(118,246)],28,16); b.hind(s, (122,252),0.1,1.1)
    limb(s, b, [(84,96),(46,88),(24,60)],22,14); b.fore(s, (18,52),-2.2)
    limb(s, b, [(88,110),(52,112),(28,92)],22,14); b.fore(s, (22,84),-2.4)
    s.separate([(76,100),(60,98),(46,104)],2.6)
    b.head(s, 92, 44, b.hk)

def head_only(s, b, erased):
    b.head(s, 60, 50, 1.5 * b.hk)
    if erased:
        s.cut(polyline([(20,98),(40,92),(48,104),(58,92),(68,104),(78,92),(88,104),(110,94),(120,140),(20,140)])+' Z')
    else:
        s.cut(polyline([(20,100),(120,92),(120,140),(20,140)])+' Z')

POSES = [('rampant', rampant, 'rampant: reared on the sinister hind leg, the forepaws raised'),
         ('passant', passant, 'passant: walking, the dexter forepaw raised'),
         ('statant', lambda s, b: passant(s, b, True), 'statant: standing on all four feet'),
         ('courant', courant, 'courant: running at full stretch'),
         ('couchant', couchant, 'couchant: lying down, the head raised'),
         ('sejant', sejant, 'sejant: sitting on its haunches'),
         ('salient', salient, 'salient: leaping, both forepaws raised')]

def write(s, name, comment):
    # 'A otter' and 'A antelope' read 'An'
    if comment[:2] == 'A ' and comment[2] in 'aeio': comment = 'An' + comment[1:]
    s.write(name, comment)

if __name__ == '__main__':
    for b in BEASTS:
        for pose, fn, text in POSES:
            s = Lion(); fn(s, b); write(s, b.key + '-' + pose, 'A %s %s.' % (b.key, text))
        s = Lion(); rampant(s, b, True); write(s, b.key + '-demi', 'A demi %s rampant: the upper half.' % b.key)
        if b.own_head:
            s = Lion(); head_only(s, b, False); write(s, b.key + '-head', "A %s's head couped." % b.key)
    # the lion's own couchant and courant, with its mane and tufted tail
    lion = Beast('lion', lambda s, cx, cy, k: s.head_profile(cx, cy, k), paw, paw, tail_tuft)
    s = Lion(); courant(s, lion); write(s, 'lion-courant', 'A lion courant: running at full stretch.')
    s = Lion(); couchant(s, lion); write(s, 'lion-couchant', 'A lion couchant: lying down, the head raised.')
    # guardant: the wolf, the talbot and the bear with their faces turned
    for b in BEASTS:
        face = {'wolf': face_wolf, 'talbot': face_hound, 'bear': face_bear}.get(b.key)
        if not face: continue
        for pose, fn in (('rampant', rampant), ('passant', passant)):
            s = Lion(); guardant(fn, face)(s, b)
            write(s, '%s-%s-guardant' % (b.key, pose), 'A %s %s guardant: its face turned to the viewer.' % (b.key, pose))
        s = Lion(); face(s, 60, 60, 1.5); write(s, b.key + '-face', "A %s's face: affronty, no neck shown." % b.key)
    # the leopard's face: the lion's face seen from the front, no neck
    s = Lion(); s.head_guardant(60, 60, 1.5); write(s, 'leopard-face', "A leopard's face: a lion's face, affronty, no neck shown.")
