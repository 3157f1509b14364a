import math, os
# The drawings go into data/charges/art of the repository this script is in.
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'art')
def f(x):
    s=('%.1f'%x).rstrip('0').rstrip('.')
    return '0' if s in ('-0','') else s
def P(p): return f(p[0])+' '+f(p[1])
def circle(cx,cy,r): return f'M{f(cx-r)} {f(cy)} A{f(r)} {f(r)} 0 1 1 {f(cx+r)} {f(cy)} A{f(r)} {f(r)} 0 1 1 {f(cx-r)} {f(cy)} Z'
def ellipse(cx,cy,rx,ry): return f'M{f(cx-rx)} {f(cy)} A{f(rx)} {f(ry)} 0 1 1 {f(cx+rx)} {f(cy)} A{f(rx)} {f(ry)} 0 1 1 {f(cx-rx)} {f(cy)} Z'
def polyline(pts): return 'M'+' L'.join(P(p) for p in pts)
def smooth(pts):
    # Catmull-Rom through the points as cubic Beziers
    d='M'+P(pts[0])
    for i in range(len(pts)-1):
        p0=pts[max(i-1,0)];p1=pts[i];p2=pts[i+1];p3=pts[min(i+2,len(pts)-1)]
        c1=(p1[0]+(p2[0]-p0[0])/6,p1[1]+(p2[1]-p0[1])/6)
        c2=(p2[0]-(p3[0]-p1[0])/6,p2[1]-(p3[1]-p1[1])/6)
        d+=' C'+P(c1)+' '+P(c2)+' '+P(p2)
    return d
def blob(pts): return smooth(pts+[pts[0]])+' Z'

class Lion:
    # L: the whole drawing's layers. P: the layers of each part painted in a
    # tincture of its own (attires, claws, tongue, hooves), by the part's
    # name, drawn between part(NAME) and part(None) and kept in L as well:
    # each is written to a file of its own, fitted by the whole's frame.
    def __init__(s): s.L=[]; s.P={}; s.now=None
    def add(s,l):
        s.L.append(l)
        if s.now: s.P.setdefault(s.now,[]).append(l)
    def part(s,name):
        was=s.now; s.now=name; return was
    def fill(s,d): s.add('fill '+d)
    def cut(s,d): s.add('cut '+d)
    def stroke(s,w,d): s.add('stroke %s %s'%(f(w),d))
    def cutstroke(s,w,d): s.add('cutstroke %s %s'%(f(w),d))
    def limb(s,pts,w0,w1):
        # a tapering limb: strokes of falling width along the joints
        n=len(pts)-1
        for i in range(n):
            a=pts[i];b=pts[i+1]
            w=w0+(w1-w0)*i/max(n-1,1)
            s.stroke(w,polyline([a,b]))
    def paw(s,at,ang,size=1.0,claws=True):
        x,y=at
        s.fill(ellipse(x,y,9*size,7*size))
        if claws:
            was=s.part('claws')
            for da in (-0.6,0,0.6):
                a=ang+da
                s.stroke(3.2*size,polyline([(x+6*size*math.cos(a),y+6*size*math.sin(a)),
                                         (x+15*size*math.cos(a+0.25),y+15*size*math.sin(a+0.25))]))
            s.part(was)
    def tail(s,pts,w=7):
        s.stroke(w,smooth(pts))
        # tuft: three flames at the end
        x,y=pts[-1];px,py=pts[-2]
        a=math.atan2(y-py,x-px)
        for da in (-0.9,0,0.9):
            b=a+da
            s.fill(blob([(x+5*math.cos(b+1.57),y+5*math.sin(b+1.57)),(x+22*math.cos(b),y+22*math.sin(b)),(x+5*math.cos(b-1.57),y+5*math.sin(b-1.57)),(x-3*math.cos(b),y-3*math.sin(b))]))
    def head_profile(s,cx,cy,k=1.0):
        # facing left; the mane a ring of tongues behind the face
        def T(x,y): return (cx+x*k,cy+y*k)
        for i in range(9):
            a=math.radians(-150+i*34)
            b1=a-0.28;b2=a+0.28
            s.fill(blob([T(14*math.cos(b1-0.15),14*math.sin(b1-0.15)),T(34*math.cos(a),34*math.sin(a)),T(14*math.cos(b2+0.15),14*math.sin(b2+0.15)),T(0,0)]))
        s.fill(circle(*T(4,2),27*k))
        # face and muzzle
        s.fill(blob([T(-8,-20),T(-28,-14),T(-40,-6),T(-42,4),T(-34,8),T(-40,12),T(-36,22),T(-20,20),T(-6,14)]))
        # mouth open, tongue out
        s.cut(blob([T(-41,10),T(-30,9),T(-20,12),T(-33,14)]))
        was=s.part('tongue'); s.fill(blob([T(-34,11),T(-44,10),T(-52,14),T(-42,15)])); s.part(was)
        s.cut(circle(*T(-20,-8),3.2*k))
        s.cutstroke(2.2*k,polyline([T(-29,-16),T(-14,-12)]))
        # mane lines
        for i in range(5):
            a=math.radians(-100+i*40)
            s.cutstroke(2.2*k,polyline([T(14*math.cos(a)+6,14*math.sin(a)+2),T(26*math.cos(a)+6,26*math.sin(a)+2)]))
    def head_guardant(s,cx,cy,k=1.0):
        def T(x,y): return (cx+x*k,cy+y*k)
        for i in range(12):
            a=math.radians(i*30)
            b1=a-0.22;b2=a+0.22
            s.fill(blob([T(18*math.cos(b1),18*math.sin(b1)),T(34*math.cos(a),34*math.sin(a)),T(18*math.cos(b2),18*math.sin(b2)),T(0,0)]))
        s.fill(circle(*T(0,0),30*k))
        # face: eyes, nose, mouth, ears
        s.cut(circle(*T(-11,-8),3.6*k)); s.cut(circle(*T(11,-8),3.6*k))
        s.cutstroke(2.4*k,polyline([T(-18,-15),T(-6,-12)])); s.cutstroke(2.4*k,polyline([T(18,-15),T(6,-12)]))
        s.cut(blob([T(-6,4),T(6,4),T(0,11)]))
        s.cutstroke(2.4*k,smooth([T(-12,17),T(-5,20),T(0,15),T(5,20),T(12,17)]))
        s.cutstroke(2.4*k,polyline([T(0,11),T(0,16)]))
        s.fill(blob([T(-5,21),T(5,21),T(3,30),T(-3,30)]))
        for i in range(12):
            a=math.radians(i*30+15)
            s.cutstroke(2.2*k,polyline([T(31*math.cos(a),31*math.sin(a)),T(24*math.cos(a),24*math.sin(a))]))
    def separate(s,pts,w=3):
        s.cutstroke(w,smooth(pts))
    def write(s,name,comment):
        with open(os.path.join(OUT,name+'.art'),'w') as fh:
            fh.write('# '+comment+'\n# Drawn for this project; faces dexter (the viewer\'s left).\n')
            for l in s.L: fh.write(l+'\n')
        for part,layers in s.P.items():
            with open(os.path.join(OUT,name+'-'+part+'.art'),'w') as fh:
                fh.write('# The %s of %s\n# Drawn for this project; fitted by the frame of %s.art.\n'%(part,name,name))
                for l in layers: fh.write(l+'\n')

def rampant(guardant=False, name='lion-rampant', comment='A lion rampant.'):
    s=Lion()
    # tail rising behind, S-curved, tuft at the top
    s.tail([(150,170),(182,150),(178,112),(160,84),(176,52),(186,36)],8)
    # sinister hind leg: standing
    s.limb([(138,170),(156,208),(140,236),(150,250)],30,16); s.paw((158,252),0.2,1.1)
    # torso: chest high on the left, haunch low on the right
    s.fill(blob([(86,60),(60,86),(66,126),(90,164),(116,194),(152,196),(166,168),(150,132),(128,92),(114,62)]))
    # dexter hind leg: raised forward
    s.limb([(122,172),(84,190),(96,222),(72,234)],30,16); s.paw((64,236),3.0,1.1)
    s.separate([(118,160),(106,178),(92,188)])
    # sinister foreleg: reaching forward at chest height
    s.limb([(84,110),(50,122),(30,104)],22,14); s.paw((24,96),-2.3)
    # dexter foreleg: raised high
    s.limb([(82,84),(48,76),(34,38)],22,14); s.paw((32,26),-1.9)
    s.separate([(74,96),(60,100),(50,112)],2.6)
    if guardant: s.head_guardant(92,40,0.95)
    else: s.head_profile(96,44)
    s.write(name,comment)

def passant(guardant=False, statant=False, name='lion-passant', comment='A lion passant.'):
    s=Lion()
    # tail arched over the back
    s.tail([(232,84),(256,70),(254,36),(232,26),(220,8)],8)
    # far legs (sinister): behind, drawn first
    if statant:
        s.limb([(72,112),(70,146),(66,172)],22,15); s.paw((60,176),3.1)
    else:
        s.limb([(76,112),(92,142),(100,170)],22,15); s.paw((94,174),3.1)
    s.limb([(212,104),(226,136),(224,170)],26,15); s.paw((218,174),3.1)
    # torso, horizontal
    s.fill(blob([(56,64),(40,92),(58,118),(110,120),(170,116),(214,124),(236,100),(232,70),(196,60),(130,62)]))
    # near legs
    if statant:
        s.limb([(56,104),(46,140),(42,172)],24,15); s.paw((36,176),3.1)
    else:
        s.limb([(52,100),(24,112),(12,92)],22,14); s.paw((8,84),-2.2)
    s.limb([(198,100),(186,136),(200,170)],30,16); s.paw((194,174),3.1)
    s.separate([(180,96),(186,110),(190,124)])
    if guardant: s.head_guardant(50,38,1.15)
    else: s.head_profile(52,40,1.2)
    s.write(name,comment)

def sejant():
    s=Lion()
    s.tail([(150,196),(186,190),(196,160),(178,132),(190,104)],8)
    s.fill(blob([(84,70),(70,100),(78,150),(92,190),(130,206),(160,196),(160,164),(130,120),(112,80)]))
    # haunch and hind leg folded, paw on the ground in front
    s.fill(ellipse(130,178,30,26))
    s.limb([(112,196),(84,212),(70,212)],20,16); s.paw((62,212),3.1,1.1)
    # forelegs straight down
    s.limb([(94,120),(84,168),(82,206)],22,15); s.paw((76,210),3.1)
    s.separate([(108,158),(120,170),(138,160)],2.6)
    s.head_profile(92,46)
    s.write('lion-sejant','A lion sejant: sitting on its haunches, forelegs straight.')

def salient():
    s=Lion()
    s.tail([(164,196),(196,184),(204,150),(186,124),(202,92)],8)
    s.fill(blob([(80,66),(62,90),(76,130),(110,176),(148,206),(172,196),(160,160),(130,110),(110,70)]))
    # both hind legs together on the ground
    s.limb([(150,190),(166,224),(146,250)],30,16); s.paw((152,254),0.1,1.1)
    s.limb([(134,186),(140,222),(118,246)],28,16); s.paw((122,252),0.1,1.1)
    # both forelegs raised together, reaching forward
    s.limb([(84,96),(46,88),(24,60)],22,14); s.paw((18,52),-2.2)
    s.limb([(88,110),(52,112),(28,92)],22,14); s.paw((22,84),-2.4)
    s.separate([(76,100),(60,98),(46,104)],2.6)
    s.head_profile(92,44)
    s.write('lion-salient','A lion salient: leaping, both hind feet on the ground, both forepaws raised.')

def head():
    s=Lion()
    s.head_profile(60,50,1.5)
    # the neck, erased: ragged tongues below
    s.fill(blob([(50,70),(96,66),(108,104),(92,112),(86,100),(76,116),(68,102),(56,114),(50,98),(38,108)]))
    s.write('lion-head','A lion\'s head erased, in profile.')

def demi():
    s=Lion()
    s.tail([(146,170),(176,150),(172,112),(156,86),(172,56),(182,40)],8)
    s.fill(blob([(86,62),(64,86),(70,124),(92,160),(100,176),(150,176),(160,160),(146,136),(122,96),(110,66)]))
    # the body ends in a ragged line at the waist
    s.cut(polyline([(60,176),(90,170),(100,182),(112,170),(124,182),(136,170),(150,182),(170,172),(170,200),(60,200)])+' Z')
    s.limb([(84,110),(50,122),(30,104)],22,14); s.paw((24,96),-2.3)
    s.limb([(82,84),(48,76),(34,38)],22,14); s.paw((32,26),-1.9)
    s.separate([(74,96),(60,100),(50,112)],2.6)
    s.head_profile(96,44)
    s.write('lion-demi','A demi lion rampant: the upper half, cut off at the waist.')

# beasts.py reads the limbs, heads and tails from here.
if __name__ == '__main__':
    rampant()
    rampant(True,'lion-rampant-guardant','A lion rampant guardant: rampant, its face turned to the viewer.')
    passant()
    passant(True,name='lion-passant-guardant',comment='A lion passant guardant: walking, its face turned to the viewer.')
    passant(False,True,'lion-statant','A lion statant: standing on all four feet.')
    passant(True,True,'lion-statant-guardant','A lion statant guardant.')
    sejant(); salient(); head(); demi()
