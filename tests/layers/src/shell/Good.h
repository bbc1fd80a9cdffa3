#pragma once
// A shell header that uses the screen below it.
#include "screen/Bad.h"
