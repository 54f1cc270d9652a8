// What scripts and layouts can name, read from the running product: the globals each
// native table adds, the record classes with their fields, the script window's and its
// controls' methods, the members of the prelude's objects, and the layout elements with
// the attribute names of each class they ask. Test thread only.
#pragma once
#include <string>
#include <vector>

namespace tests {

struct NamedCount {
    std::string name;
    int count;  // the function's length: its declared arguments (0 for a variable count)
};

struct NativeTable {
    std::string group;  // "script", "window", "process", "shell", "scriptwindow"
    std::vector<NamedCount> functions;
    std::vector<std::string> classes;
};

struct ClassMembers {
    std::string owner;  // "POINT", "CVQWindow", "control" (the objects FindControl gives)
    std::vector<std::string> fields;
    std::vector<NamedCount> methods;
};

struct ElementClasses {
    std::wstring element;
    std::vector<std::wstring> classes;  // the control's own class first
};

struct AttributeNames {
    std::wstring owner;  // a control class, or "Window" for the layout's root
    std::vector<std::wstring> names;
};

// The native tables in registration order, each with what it adds to the global object.
std::vector<NativeTable> NativeTables();

// The record classes, the script window class and the control objects.
std::vector<ClassMembers> NativeClassMembers();

// Every name of the global object after the prelude ran, builtins included.
std::vector<std::string> GlobalNamesAfterPrelude();

// The members of the prelude's objects ("WDWindow" ... as their constructors make
// them, "desktop", the methods it adds to "Date" and "Array").
std::vector<ClassMembers> PreludeMembers();

std::vector<ElementClasses> LayoutElements();

// Each class once, in the order the elements first ask it, then "Window".
std::vector<AttributeNames> LayoutAttributes();

// All of the above that the reference generator reads, and the key-name table, in the
// form of docs/help/interface.txt.
std::string InterfaceText();

}  // namespace tests
