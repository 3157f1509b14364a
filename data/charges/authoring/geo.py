import math, os
# The drawings go into data/charges/art of the repository this script is in.
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'art')
def f(x): 
    s=('%.2f'%x).rstrip('0').rstrip('.')
    return '0' if s=='-0' else s
def poly(pts): return 'M'+' L'.join(f(x)+' '+f(y) for x,y in pts)+' Z'
def rot(pts,a,cx=50,cy=50):
    c,s=math.cos(a),math.sin(a)
    return [(cx+(x-cx)*c-(y-cy)*s, cy+(x-cx)*s+(y-cy)*c) for x,y in pts]
def rect(x0,y0,x1,y1): return [(x0,y0),(x1,y0),(x1,y1),(x0,y1)]  # clockwise on screen
def circle(cx,cy,r,ccw=False):
    # two arcs; clockwise on screen (sweep 1) unless ccw
    sw=0 if ccw else 1
    return f'M{f(cx-r)} {f(cy)} A{f(r)} {f(r)} 0 1 {sw} {f(cx+r)} {f(cy)} A{f(r)} {f(r)} 0 1 {sw} {f(cx-r)} {f(cy)} Z'
def write(name, comment, lines):
    with open(os.path.join(OUT,name+'.art'),'w') as fh:
        fh.write('# '+comment+'\n')
        for l in lines: fh.write(l+'\n')
def four(pts):  # the arm drawn pointing up, repeated round the centre
    return [poly(rot(pts, k*math.pi/2)) for k in range(4)]

# Greek cross couped
write('cross','A plain cross couped: four equal arms.',
 ['fill '+poly([(38,0),(62,0),(62,38),(100,38),(100,62),(62,62),(62,100),(38,100),(38,62),(0,62),(0,38),(38,38)])])
# crosslet: arms 14 wide, crossbar near each end
arm=[(43,4),(57,4),(57,50),(43,50)]
bar=[(33,14),(67,14),(67,27),(33,27)]
L=['fill '+p for p in four(arm)+four(bar)]
write('cross-crosslet','A cross crosslet: each arm crossed near its end.',L)
# crosslet fitchee: top and side arms crossed, foot long and pointed
L=['fill '+poly([(43,10),(57,10),(57,100),(50,130),(43,100)]),
   'fill '+poly([(14,39),(86,39),(86,52),(14,52)]),
   'fill '+poly([(33,20),(67,20),(67,32),(33,32)]),
   'fill '+poly([(22,29),(34,29),(34,62),(22,62)]),
   'fill '+poly([(66,29),(78,29),(78,62),(66,62)])]
write('cross-crosslet-fitchee','A cross crosslet fitchee: crossed arms above, the foot sharpened to a point.',L)
# pattee: arms narrow at centre, flaring
def pattee_arm(): return [(50,50),(40,0),(60,0)]
pts=[]
# a single outline: for each arm, inner corner then two outer corners
outline=[]
for k in range(4):
    a=k*math.pi/2
    p=rot([(46,42),(30,2),(70,2),(54,42)],a)
    outline+=p
write('cross-pattee','A cross pattee (formee): arms narrow at the centre and broad at the ends.',
 ['fill '+poly(outline),'fill '+poly(rect(42,42,58,58))])
# pattee fitchee: three arms pattee, foot pointed
out=[]
for k in [0,1,3]:
    out.append(poly(rot([(46,42),(32,4),(68,4),(54,42)],k*math.pi/2)))
write('cross-pattee-fitchee','A cross pattee fitchee: three arms pattee, the foot a long point.',
 ['fill '+p for p in out]+['fill '+poly([(44,46),(56,46),(58,70),(50,125),(42,70)]),'fill '+poly(rect(42,40,58,58))])
# moline: each arm forks into two outward-curling horns
def moline_arm():
    return ('M44 50 L44 24 C44 14 36 8 26 8 C32 2 44 0 50 10 C56 0 68 2 74 8 C64 8 56 14 56 24 L56 50 Z')
def transform_path(d, a):
    # rotate absolute path coordinates (only M L C with absolute pairs)
    toks=d.replace('M',' M ').replace('L',' L ').replace('C',' C ').replace('Z',' Z ').split()
    out=[];nums=[]
    res=[]
    i=0
    while i<len(toks):
        t=toks[i]
        if t in 'MLCZ':
            res.append(t); i+=1; continue
        x=float(t); y=float(toks[i+1]); i+=2
        (x,y),=rot([(x,y)],a)
        res.append(f(x)+' '+f(y))
    return ' '.join(res)
write('cross-moline','A cross moline: each arm splits at its end into two horns curling outwards.',
 ['fill '+transform_path(moline_arm(),k*math.pi/2) for k in range(4)]+['fill '+poly(rect(42,42,58,58))])
# flory: arm ending in a fleur-like head: a pointed middle petal and two curled side petals
def flory_arm():
    return ('M45 50 L45 22 C38 24 30 22 28 14 C34 18 40 16 44 12 C42 8 46 2 50 0 '
            'C54 2 58 8 56 12 C60 16 66 18 72 14 C70 22 62 24 55 22 L55 50 Z')
write('cross-flory','A cross flory: each arm ends in a head of three petals.',
 ['fill '+transform_path(flory_arm(),k*math.pi/2) for k in range(4)]+['fill '+poly(rect(44,44,56,56))])
# botonny: arms ending in three round knobs
L=['fill '+poly(rot(rect(44,14,56,50),k*math.pi/2)) for k in range(4)]
for k in range(4):
    for (cx,cy,r) in [(50,8,8),(40,18,7),(60,18,7)]:
        (x,y),=rot([(cx,cy)],k*math.pi/2); L.append('fill '+circle(x,y,r))
write('cross-botonny','A cross botonny: each arm ends in three round knobs, like a trefoil.',L)
# potent: arms ending in crutch heads
L=['fill '+poly(rot(rect(43,14,57,50),k*math.pi/2)) for k in range(4)]
L+=['fill '+poly(rot(rect(30,2,70,16),k*math.pi/2)) for k in range(4)]
write('cross-potent','A cross potent: each arm ends in a crutch head.',L)
# fitchee: plain cross with a pointed foot (Latin proportions)
write('cross-fitchee','A cross fitchee: a plain cross whose foot is sharpened to a long point.',
 ['fill '+poly([(42,0),(58,0),(58,30),(88,30),(88,46),(58,46),(58,80),(50,120),(42,80),(42,46),(12,46),(12,30),(42,30)])])
# tau
write('cross-tau','A tau cross: a T, the arms spreading a little at their ends.',
 ['fill '+poly([(2,4),(98,4),(98,28),(92,30),(60,30),(60,92),(66,100),(34,100),(40,92),(40,30),(8,30),(2,28)])])
# saltire couped
write('saltire','A saltire couped: the diagonal cross.',
 ['fill '+poly(rot([(38,-8),(62,-8),(62,38),(108,38),(108,62),(62,62),(62,108),(38,108),(38,62),(-8,62),(-8,38),(38,38)],math.pi/4))])
write('chevron','A chevron couped.',['fill '+poly([(50,0),(100,60),(100,88),(50,28),(0,88),(0,60)])])

# mullets: n points, inner radius ratio
def star(n, r1=50, r2=None, cx=50, cy=50, rot0=-math.pi/2):
    if r2 is None: r2=r1*0.38
    pts=[]
    for i in range(2*n):
        r=r1 if i%2==0 else r2
        a=rot0+i*math.pi/n
        pts.append((cx+r*math.cos(a), cy+r*math.sin(a)))
    return pts
write('mullet','A mullet of five points.',['fill '+poly(star(5,50,20))])
for n,ratio in [(6,0.45),(7,0.42),(8,0.40),(4,0.33)]:
    write('mullet%d'%n,'A mullet of %d points.'%n,['fill '+poly(star(n,50,50*ratio))])
# pierced mullet
write('mullet-pierced','A mullet of five points pierced: a round hole in its middle.',['fill '+poly(star(5,50,20)),'cut '+circle(50,50,9)])
# estoile: six wavy rays
def estoile():
    n=6; pts=[]; d=''
    R=50; r=13
    segs=[]
    start=None
    out='M'
    cmds=[]
    for i in range(n):
        a=-math.pi/2+i*2*math.pi/n
        a0=a-math.pi/n; a1=a+math.pi/n
        base0=(50+r*math.cos(a0),50+r*math.sin(a0)); base1=(50+r*math.cos(a1),50+r*math.sin(a1))
        tip=(50+R*math.cos(a),50+R*math.sin(a))
        # wavy sides: control points offset perpendicular
        def side(p,q,sgn):
            mx=(p[0]+q[0])/2; my=(p[1]+q[1])/2
            px=-math.sin(a)*sgn*4; py=math.cos(a)*sgn*4
            c1=(p[0]+(q[0]-p[0])*0.33+px, p[1]+(q[1]-p[1])*0.33+py)
            c2=(p[0]+(q[0]-p[0])*0.66-px, p[1]+(q[1]-p[1])*0.66-py)
            return c1,c2
        if i==0: cmds.append('M'+f(base0[0])+' '+f(base0[1]))
        c1,c2=side(base0,tip,1); cmds.append('C'+' '.join(f(v) for v in (*c1,*c2,*tip)))
        c1,c2=side(tip,base1,1); cmds.append('C'+' '.join(f(v) for v in (*c1,*c2,*base1)))
    return ' '.join(cmds)+' Z'
write('estoile','An estoile: a star of six wavy rays.',['fill '+estoile()])
# annulet, lozenge, mascle, fusil, billet
write('annulet','An annulet: a ring.',['fill '+circle(50,50,50),'cut '+circle(50,50,34)])
write('lozenge','A lozenge.',['fill '+poly([(35,0),(70,50),(35,100),(0,50)])])
write('mascle','A mascle: a lozenge voided.',['fill '+poly([(35,0),(70,50),(35,100),(0,50)]),'cut '+poly([(35,22),(54.6,50),(35,78),(15.4,50)])])
write('rustre','A rustre: a lozenge pierced round.',['fill '+poly([(35,0),(70,50),(35,100),(0,50)]),'cut '+circle(35,50,12)])
write('fusil','A fusil: a narrow lozenge.',['fill '+poly([(22,0),(44,50),(22,100),(0,50)])])
write('billet','A billet: an upright oblong.',['fill '+poly(rect(0,0,50,100))])
# foils
def foil(n, lobe_r, dist, pierce=0, stalk=False):
    L=[]
    for i in range(n):
        a=-math.pi/2+i*2*math.pi/n
        L.append('fill '+circle(50+dist*math.cos(a),50+dist*math.sin(a),lobe_r))
    L.append('fill '+circle(50,50,dist*0.9))
    if pierce: L.append('cut '+circle(50,50,pierce))
    return L
write('quatrefoil','A quatrefoil: four round leaves about a pierced centre.',foil(4,17,27,6))
write('cinquefoil','A cinquefoil: five round leaves about a pierced centre.',foil(5,15,28,6))
write('sexfoil','A sexfoil: six round leaves about a pierced centre.',foil(6,13,30,6))
# sword palewise, point up
write('sword','A sword palewise, point upwards: blade, cross guard, grip and pommel.',
 ['fill '+poly([(50,0),(56,10),(56,150),(44,150),(44,10)]),
  'fill '+poly([(24,146),(76,146),(80,152),(76,158),(24,158),(20,152)]),
  'fill '+poly(rect(46,158,54,182)),
  'fill '+circle(50,188,8),
  'cutstroke 1.6 M50 14 L50 140'])
# arrow palewise, point down
write('arrow','An arrow palewise, point downwards: barbed head, shaft and fletching.',
 ['fill '+poly(rect(47,20,53,150)),
  'fill '+poly([(50,190),(34,150),(44,156),(50,148),(56,156),(66,150)]),
  'fill '+poly([(47,8),(47,40),(34,48),(34,16)]),
  'fill '+poly([(53,8),(53,40),(66,48),(66,16)]),
  'fill '+poly([(47,0),(53,0),(53,10),(47,10)])])
# pheon: broad arrowhead point down, inner edges engrailed
write('pheon','A pheon: a broad arrowhead, point downwards, its inner edges engrailed.',
 ['fill M40 0 H60 V36 C66 28 78 16 96 8 C90 46 76 76 50 104 C24 76 10 46 4 8 C22 16 34 28 40 36 Z'])
# buckle: round buckle with its tongue
write('buckle','A round buckle: a ring with a bar and its tongue.',
 ['fill '+circle(50,50,46),'cut '+circle(50,50,34),
  'fill '+poly(rect(46,2,54,98)),
  'fill '+poly([(44,6),(56,6),(58,0),(42,0)])])
# question mark for the stand-by picture
write('question','The stand-by picture: a bold question mark.',
 ['stroke 22 M14 34 C14 10 32 0 50 0 C70 0 86 12 86 32 C86 50 72 58 60 64 C52 68 50 76 50 90 L50 98',
  'fill '+circle(50,126,13)])

# water bouget: a yoke across the top and two leather bags hanging from it
write('bouget','A water bouget: a yoke with two water bags hanging from its ends.',
 ['fill M4 10 L96 10 L96 22 L4 22 Z',
  'fill M10 22 C0 40 0 70 12 84 C20 94 34 92 40 82 C44 90 56 90 60 82 C66 92 80 94 88 84 C100 70 100 40 90 22 L76 22 C80 40 74 56 62 60 C56 50 44 50 38 60 C26 56 20 40 24 22 Z',
  'fill M44 2 L56 2 L56 12 L44 12 Z'])
# thistle: a head with spikes above a scaly cup, on a stalk with two leaves
write('thistle','A thistle slipped and leaved: spiky head, scaled cup, stalk and two leaves.',
 ['fill M26 52 C22 36 30 22 50 22 C70 22 78 36 74 52 C70 66 60 70 50 70 C40 70 30 66 26 52 Z',
  'cutstroke 2 M34 46 L42 40 L50 46 L58 40 L66 46',
  'cutstroke 2 M32 56 L40 50 L50 56 L60 50 L68 56',
  'stroke 4 M30 24 L20 4 M38 20 L34 0 M46 20 L46 0 M54 20 L58 0 M62 20 L70 2 M70 26 L82 8 M34 22 L26 2 M50 20 L52 0',
  'fill M44 68 L56 68 L55 130 L45 130 Z',
  'fill M46 96 C30 92 16 98 4 88 C12 86 14 80 10 74 C22 78 28 72 32 80 C36 84 42 88 46 92 Z',
  'fill M54 108 C70 104 84 110 96 100 C88 98 86 92 90 86 C78 90 72 84 68 92 C64 96 58 100 54 104 Z'])
