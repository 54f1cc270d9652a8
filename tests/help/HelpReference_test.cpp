// The reference describes every name the running product offers scripts and layouts,
// and nothing a script cannot reach: globals after the prelude ran (the language's own
// included), the members of native and prelude objects, layout elements and the
// attributes of each class they ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "tests/help/HelpFiles.h"
#include "tests/help/ScriptNames.h"

namespace tests {
namespace {

// Each name goes on its own line with two blanks before it, so the list starts below the message
// it is appended to; no names give the empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n  " + name;
    return text;
}

// The ids of the form prefix + name that the reference has.
std::set<std::string> AnchorNames(const std::string& prefix) {
    // Collects ids by scanning for each id=" plus prefix and taking the text up to the next double
    // quote, so id="g-print" with prefix g- gives print. Duplicates collapse in the set. With no
    // closing quote, substr takes the rest of the text.
    std::set<std::string> names;
    const std::string& text = ReferenceText();
    const std::string start = "id=\"" + prefix;
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        const size_t begin = at + start.size();
        names.insert(text.substr(begin, text.find('"', begin) - begin));
    }
    return names;
}

class HelpReference : public ::testing::Test {
protected:
    // An unread reference stops each test here with the expected path, instead of every name being
    // reported as missing.
    void SetUp() override { ASSERT_FALSE(ReferenceText().empty()) << base::WStringToUtf8(ReferencePath()); }

    // Collects every id without an anchor and fails once, listing all of them under the label
    // what.
    void ExpectAnchors(const std::vector<std::string>& ids, const char* what) {
        std::vector<std::string> missing;
        for (const std::string& id : ids)
            if (!ReferenceHasAnchor(id)) missing.push_back(id);
        EXPECT_TRUE(missing.empty()) << what << " that the reference does not describe:" << Joined(missing);
    }
};

// Checks both ways: each global needs a g- anchor, and each g- anchor must name a global, so a
// name dropped from the product fails too.
TEST_F(HelpReference, DescribesEveryGlobalNameAndNoOther) {
    const std::vector<std::string> globals = GlobalNamesAfterPrelude();
    std::vector<std::string> ids;
    for (const std::string& name : globals) ids.push_back("g-" + name);
    ExpectAnchors(ids, "globals");
    std::vector<std::string> unknown;
    for (const std::string& name : AnchorNames("g-"))
        if (std::find(globals.begin(), globals.end(), name) == globals.end()) unknown.push_back(name);
    EXPECT_TRUE(unknown.empty()) << "names the reference describes that scripts do not have:" << Joined(unknown);
}

// Ids join prefix, owner and name with dashes: a field f of owner POINT needs f-POINT-f. Only this
// direction is checked, so f- or m- anchors for names the product lacks still pass.
TEST_F(HelpReference, DescribesEveryMemberOfNativeAndPreludeObjects) {
    std::vector<ClassMembers> classes = NativeClassMembers();
    const std::vector<ClassMembers> prelude = PreludeMembers();
    classes.insert(classes.end(), prelude.begin(), prelude.end());
    std::vector<std::string> ids;
    for (const ClassMembers& members : classes) {
        for (const std::string& field : members.fields) ids.push_back("f-" + members.owner + "-" + field);
        for (const NamedCount& method : members.methods) ids.push_back("m-" + members.owner + "-" + method.name);
    }
    ExpectAnchors(ids, "members");
}

// Element anchors are el-name and attribute anchors a-owner-name, with the layout root's
// attributes under owner Window. Wide names are turned to UTF-8 to match the reference text.
TEST_F(HelpReference, DescribesEveryLayoutElementAndAttribute) {
    std::vector<std::string> ids;
    for (const ElementClasses& element : LayoutElements()) ids.push_back("el-" + base::WStringToUtf8(element.element));
    for (const AttributeNames& attributes : LayoutAttributes())
        for (const std::wstring& name : attributes.names)
            ids.push_back("a-" + base::WStringToUtf8(attributes.owner) + "-" + base::WStringToUtf8(name));
    ExpectAnchors(ids, "layout names");
}

}  // namespace
}  // namespace tests
