"""Draws the pictures of TELV_801_1 into assets/qv/ with ImageMagick's convert. Run by hand after
changing a picture; the names and what each shows are in expect/TELV_801_1.py (MEDIA)."""

from drawing import OUT, Pic

# 1. branch office (records 9 and 159)
p=Pic(880,520,"Branch office and head office")
p.box(40,70,120,50,"WS1",["192.0.2.10/24"]); p.box(40,150,120,50,"WS2",["192.0.2.11/24"]); p.box(40,230,120,50,"SRV1",["192.0.2.5/24"])
p.box(40,330,120,50,"WS3",["192.0.2.12/24"]); p.box(40,410,120,50,"PRN1",["192.0.2.20/24"])
p.box(230,350,90,60,"HUB1",fill="#f3e6c8",stroke="#7a5a12")
p.box(260,160,110,70,"SW1",["switch"],fill="#dcefdc",stroke="#245c24")
for y in (95,175,255): p.line(160,y,260,195)
p.line(160,355,230,380); p.line(160,435,230,380); p.line(275,350,300,230)
p.box(470,160,130,70,"Branch",["router"],fill="#f5dede",stroke="#7a1f1f")
p.line(370,195,470,195); p.text(420,222,"e0 192.0.2.1/24",12,anchor="middle")
p.box(720,160,130,70,"HQ",["router"],fill="#f5dede",stroke="#7a1f1f")
p.line(600,195,720,195,color="#7a1f1f",width=3,dash=True)
p.text(535,255,"s0 198.51.100.1/30",12,anchor="middle"); p.text(785,148,"s0 198.51.100.2/30",12,anchor="middle")
p.text(660,183,"serial link",12,anchor="middle")
p.box(720,330,130,60,"HQ LAN",["203.0.113.0/24"],fill="#eeeeee",stroke="#444444")
p.line(785,230,785,330)
p.save(OUT+"39126_TELV_branch.jpg")

# 2. campus with VLANs (records 35 and 36)
p=Pic(860,520,"Campus network: VLAN 10 Staff, VLAN 20 Guests")
p.box(360,70,140,60,"R1",["router, e0 trunk"],fill="#f5dede",stroke="#7a1f1f")
p.box(345,190,170,60,"DIST1",["distribution switch"],fill="#dcefdc",stroke="#245c24")
p.box(130,310,150,60,"ACC1",["access switch"],fill="#dcefdc",stroke="#245c24")
p.box(580,310,150,60,"ACC2",["access switch"],fill="#dcefdc",stroke="#245c24")
p.line(430,130,430,190,width=4); p.text(440,165,"trunk",12)
p.line(380,250,220,310,width=4); p.text(255,275,"trunk",12)
p.line(480,250,640,310,width=4); p.text(585,275,"trunk",12)
hosts=[(40,"PC1","VLAN 10"),(160,"PC2","VLAN 10"),(280,"PC3","VLAN 20"),(490,"PC4","VLAN 10"),(610,"PC5","VLAN 20"),(730,"PC6","VLAN 20")]
for x,n,v in hosts:
    p.box(x,430,100,55,n,[v],fill="#dfe9f5" if v=="VLAN 10" else "#fbeccd")
    sw=205 if x<400 else 655
    p.line(x+50,430,sw,370)
p.save(OUT+"39126_TELV_campus.jpg")

# 3. WAN links (record 43)
p=Pic(760,480,"Serial links between three offices")
p.box(300,70,160,70,"NORTH",["router"],fill="#f5dede",stroke="#7a1f1f")
p.box(60,330,160,70,"SOUTH",["router"],fill="#f5dede",stroke="#7a1f1f")
p.box(540,330,160,70,"EAST",["router"],fill="#f5dede",stroke="#7a1f1f")
p.line(330,140,170,330,width=3); p.line(430,140,600,330,width=3); p.line(220,365,540,365,width=3)
p.text(250,165,"s0 DTE",13,bold=True); p.text(120,310,"s0 DCE",13,bold=True)
p.text(480,165,"s1 DCE",13,bold=True); p.text(600,310,"s0 DTE",13,bold=True)
p.text(230,390,"s1 DTE",13,bold=True); p.text(470,390,"s1 DCE",13,bold=True)
p.text(380,440,"Link speeds: NORTH-SOUTH 64 kbit/s, NORTH-EAST 128 kbit/s, SOUTH-EAST 56 kbit/s",12,anchor="middle")
p.save(OUT+"39126_TELV_wanlinks.jpg")

# 4. subnets to plan (record 110)
p=Pic(760,480,"One block, four networks: 192.168.20.0/24")
nets=[(40,60,"LAN A","100 hosts"),(520,60,"LAN B","50 hosts"),(40,360,"LAN C","20 hosts"),(520,360,"Link to ISP","2 addresses")]
for x,y,n,h in nets:
    p.line(x+100,y+(70 if y<200 else 0),380,230)
p.box(300,190,160,80,"CORE",["router"],fill="#f5dede",stroke="#7a1f1f")
for x,y,n,h in nets:
    p.box(x,y,200,70,n,[h],fill="#eeeeee",stroke="#444444")
p.text(380,460,"Every network takes the smallest subnet that holds it.",13,anchor="middle")
p.save(OUT+"39126_TELV_subnets.jpg")

# 5./6. the path with faults (records 111 and 112)
def path(title, hostmask, gw, s0, out):
    p=Pic(900,360,title)
    p.box(30,125,170,110,"Host A",["192.0.2.20","mask "+hostmask,"gateway "+gw])
    p.box(250,150,100,60,"SW1",fill="#dcefdc",stroke="#245c24")
    p.box(420,140,150,80,"R1",["e0 192.0.2.1/24","s0 "+s0],fill="#f5dede",stroke="#7a1f1f")
    p.box(640,140,110,80,"R2",["s0 up/up"],fill="#f5dede",stroke="#7a1f1f")
    p.box(790,150,100,70,"Server",["203.0.113.10"])
    p.line(200,180,250,180); p.line(350,180,420,180); p.line(570,180,640,180,color="#7a1f1f",width=3,dash=True)
    p.line(750,180,790,185)
    p.text(605,255,"198.51.100.0/30",12,anchor="middle")
    p.save(out)
path("The path from Host A to the server (1)","255.255.255.0","192.0.2.254","up/up",OUT+"39126_TELV_pathA.jpg")
path("The path from Host A to the server (2)","255.255.255.240","192.0.2.1","administratively down",OUT+"39126_TELV_pathB.gif")

# 7. spanning tree (record 113)
p=Pic(760,460,"Three switches, spanning tree")
p.box(280,60,200,80,"SW-A",["priority 32768","MAC 00-00-5E-00-53-01"],fill="#dcefdc",stroke="#245c24")
p.box(40,300,200,80,"SW-B",["priority 4096","MAC 00-00-5E-00-53-0C"],fill="#dcefdc",stroke="#245c24")
p.box(520,300,200,80,"SW-C",["priority 32768","MAC 00-00-5E-00-53-07"],fill="#dcefdc",stroke="#245c24")
p.line(320,140,160,300,width=3); p.line(440,140,600,300,width=3); p.line(240,340,520,340,width=3)
p.text(380,440,"All links 1 Gbit/s",13,anchor="middle")
p.save(OUT+"39126_TELV_stp.GIF")

# 8. layers (record 161)
p=Pic(640,520,"Reference model and TCP/IP model")
names=["7 Application","6 Presentation","5 Session","4 Transport","3 Network","2 Data link","1 Physical"]
for i,n in enumerate(names):
    p.box(60,60+i*62,220,52,n,size=15)
spans=[("Application",0,3),("Transport",3,1),("Internet",4,1),("Network access",5,2)]
for n,a,k in spans:
    p.box(360,60+a*62,220,52+62*(k-1),n,fill="#fbeccd",stroke="#7a5a12",size=15)
p.save(OUT+"39126_TELV_layers.jpg")
