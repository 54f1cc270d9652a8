// The styled JSON text of a value, as the breakpoint cache and the debugger's detail
// texts hold it: every member and array element on a line of its own, three blanks per
// level, "name" : value, members in ascending order of their names, '/' and every
// character above U+007F written as it is (UTF-8), a line feed at the end. Pure.
#pragma once
#include <json/value.h>

#include <string>

namespace editor {

std::string StyledJsonText(const Json::Value& value);

}  // namespace editor
