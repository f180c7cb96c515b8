// Steers and watches the stand-in for what the world asks of the shell. TestGame starts it afresh.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "world/needs.h"
#include "world/options.h"

struct SidebarItem {
    ClassId Type = ClassId::None;
    int Index = 0;

    bool operator==(const SidebarItem&) const = default;
};

struct ShellStandIns {
    // How often a need without arguments of interest was called: Calls("RecalcSidebar").
    int Calls(std::string_view need) const {
        return static_cast<int>(std::count(Log.begin(), Log.end(), need));
    }

    bool Offers(ClassId type, int index) const {
        return std::find(Sidebar.begin(), Sidebar.end(), SidebarItem{type, index}) != Sidebar.end();
    }

    // For tests to set.
    PlaySettings Settings;
    ViewCells View{.TopLeft = 0, .Columns = 13, .Rows = 8};
    Coordinate Mouse;
    bool PlacementLegal = true;
    std::deque<int> BoxAnswers;  // the first button when there are no more
    std::function<void()> OnChooseWorldRegion;

    // For tests to see.
    std::vector<SidebarItem> Sidebar;
    std::vector<SidebarItem> SidebarJobs;  // the class, and the job's slot
    std::vector<std::string> Messages;
    std::vector<Text> Boxes;
    std::vector<std::string> Objectives;
    std::vector<std::string> Movies;
    std::vector<RadarRequest> RadarRequests;
    std::vector<std::string_view> Log;  // without redraws and polls
    MapEntity* Placement = nullptr;
    bool RepairMode = false;
    bool SellMode = false;
    bool RadarOn = false;
    bool RadarWasOn = false;
    bool MovieSkipFadeOut = false;
};

inline ShellStandIns ShellStandIn;
