/*
 * Changes commas to points in place and returns the same string.
 */
#include "app/Module1.h"

std::string& CommaToPoint(std::string& s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}
