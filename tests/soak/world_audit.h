// Checks the world's books against a recount.
#pragma once

#include <string>
#include <vector>

// One line for each thing that is wrong; none between two frames of a sound game.
std::vector<std::string> AuditWorld();
