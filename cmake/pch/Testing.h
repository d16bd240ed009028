// Precompiled for the tests.
#pragma once

#include "Common.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
