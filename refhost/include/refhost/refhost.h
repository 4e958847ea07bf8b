// Everything the reference host offers, in one include.
#pragma once

#include "refhost/base.h"
#include "refhost/commands.h"
#include "refhost/host.h"
#include "refhost/items.h"
#include "refhost/menus.h"
#include "refhost/methods.h"
#include "refhost/model.h"
#include "refhost/references.h"
#include "refhost/relations.h"
#include "refhost/trace.h"
#include "refhost/variables.h"
