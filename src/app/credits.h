#pragma once

#include "info/forminfo.h"

// The info window's credit lines, unscrambled from their stored form.
InfoCredits unscrambledCredits();
