// A test folder that cmake/Layers.cmake does not declare.
#pragma once
