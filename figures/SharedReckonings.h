#pragma once

#include "Reckoning.h"

#include <memory>
#include <vector>

// Reckonings as read, shared and never copied: by the signal that hands them
// to the window and the grid that shows them (freedAside).
using SharedReckonings = std::shared_ptr<const std::vector<Reckoning>>;
