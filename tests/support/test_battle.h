// A scenario in which much happens unbidden: two bases, harvesting, a team, triggers and a running fight.
#pragma once

#include <string_view>

// Holds a whole scenario as INI text, with units of both houses already set to hunt, so that a
// fight starts without any order from the test. TestGame's WriteScenario trims every line and
// gives it a carriage return and line feed, which is why the text can be indented here. The
// sections refer to each other by name: the RAID trigger names the RAID team and the cell trigger
// names STEP, so a renamed entry must be renamed where it is used too.
inline constexpr std::string_view BattleScenario = R"(
    [Basic]
    Win=WON
    Action=ACT
    [Briefing]
    1=Hold the line.
    [MAP]
    Theater=TEMPERATE
    X=2
    Y=2
    Width=40
    Height=40
    [Waypoints]
    0=650
    27=660
    [GoodGuy]
    Credits=50
    [BadGuy]
    Credits=50
    [TeamTypes]
    RAID=BadGuy,0,0,0,0,0,7,1,0,0,1,E1:2,1,Attack Units:50
    [Triggers]
    RAID=Time,Create Team,1,BadGuy,RAID,0
    LATE=Time,Production,900,BadGuy,None,0
    STEP=Player Enters,All to Hunt,0,GoodGuy,None,0
    [CellTriggers]
    2400=STEP
    [TERRAIN]
    905=T01,None
    [UNITS]
    000=GoodGuy,MTNK,256,970,64,Hunt,None
    001=GoodGuy,APC,256,1034,64,Guard,None
    002=GoodGuy,HARV,256,586,0,Harvest,None
    003=BadGuy,LTNK,256,982,192,Hunt,None
    004=BadGuy,ARTY,256,1048,192,Hunt,None
    005=BadGuy,FTNK,256,1110,192,Hunt,None
    006=GoodGuy,MSAM,256,1096,64,Hunt,None
    [INFANTRY]
    000=GoodGuy,E1,256,1033,0,Guard,0,None
    001=GoodGuy,E2,256,1099,1,Hunt,0,None
    002=BadGuy,E1,256,1180,0,Guard,0,None
    003=BadGuy,E1,256,1180,1,Guard,0,None
    004=BadGuy,E3,256,1044,2,Hunt,0,None
    [STRUCTURES]
    000=GoodGuy,FACT,256,196,0,None
    001=GoodGuy,NUKE,256,200,0,None
    002=GoodGuy,PROC,256,388,0,None
    003=GoodGuy,PYLE,256,204,0,None
    004=BadGuy,FACT,256,1950,0,None
    005=BadGuy,GUN,256,1242,0,None
    [Base]
    Count=1
    000=NUKE,587210240
    [OVERLAY]
    524=XN1
    525=XN2
    588=XN3
    589=XN4
    1300=SBAG
    1301=SBAG
)";
