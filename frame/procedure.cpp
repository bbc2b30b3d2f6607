#include "frame/module.h"
