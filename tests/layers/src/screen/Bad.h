#pragma once
// A screen header that reaches up into the shell.
#include "core/Fine.h"
#include "shell/Flow.h"
