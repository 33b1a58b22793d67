// ReciboDeTeste.h - reading what the receipt printer received (kept with the receipt layer's tests).
#pragma once
#include "fiscal/ReciboDeTeste.h"
