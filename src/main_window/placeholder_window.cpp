#include "placeholder_window.h"
