"""The drawing helper of the pictures of the networking sets (draw_*_pictures.py): boxes, lines and
texts drawn with ImageMagick's convert into assets/qv/."""

import os
import subprocess

FONT="/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
BOLD="/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
class Pic:
    def __init__(s,w,h,title):
        s.w,s.h=w,h; s.cmds=[]; s.text(w//2,28,title,18,bold=True,anchor="middle")
    def line(s,x1,y1,x2,y2,color="black",width=2,dash=False):
        s.cmds.append("push graphic-context stroke %s stroke-width %d fill none %s line %d,%d %d,%d pop graphic-context"%(color,width,"stroke-dasharray 8 5" if dash else "",x1,y1,x2,y2))
    def box(s,x,y,w,h,label,sub=None,fill="#dfe9f5",stroke="#1f3f66",size=14):
        s.cmds.append("push graphic-context fill '%s' stroke '%s' stroke-width 2 roundrectangle %d,%d %d,%d 8,8 pop graphic-context"%(fill,stroke,x,y,x+w,y+h))
        s.text(x+w//2,y+h//2+(0 if sub else 5),label,size,bold=True,anchor="middle")
        if sub:
            for i,t in enumerate(sub if isinstance(sub,list) else [sub]):
                s.text(x+w//2,y+h//2+17+15*i,t,12,anchor="middle")
    def text(s,x,y,t,size=13,bold=False,anchor="start",color="black"):
        t=t.replace("\\","\\\\").replace("'","\\'")
        s.cmds.append("push graphic-context font '%s' font-size %d fill '%s' stroke none text-anchor %s text %d,%d '%s' pop graphic-context"%(BOLD if bold else FONT,size,color,anchor,x,y,t))
    def save(s,path):
        args=["convert","-size","%dx%d"%(s.w,s.h),"xc:white","-draw","\n".join(s.cmds)]
        if path.lower().endswith(".jpg"): args+=["-quality","88"]
        subprocess.check_call(args+[path])
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "qv") + os.sep

