// Everything the host declares, in one include.
#pragma once

#include "hosttypes/commands.h"
#include "hosttypes/comps.h"
#include "hosttypes/faces.h"
#include "hosttypes/ids.h"
#include "hosttypes/items.h"
#include "hosttypes/menus.h"
#include "hosttypes/methods.h"
#include "hosttypes/variables.h"
