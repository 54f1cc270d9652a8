// Reading the names scripts and layouts can use from real engines and real controls.
#include "tests/help/ScriptNames.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

#include "base/Utf.h"
#include "base/VirtualKeyNames.h"
#include "duktape.h"
#include "engine/ScriptEngine.h"
#include "resources/ResourceText.h"
#include "scriptrun/ScriptRunnerRegistrars.h"
#include "tests/engine/ScriptHarness.h"
#include "tests/support/TempFolder.h"
#include "toolkit/builder/UIControlFactory.h"
#include "toolkit/core/UIManager.h"

namespace tests {
namespace {

// The group of each table of scriptrun::ScriptRunnerRegistrars, in its order.
const char* const kGroups[] = {"script", "window", "process", "shell", "scriptwindow"};

// Logs one line per own name of `object` (an expression), in the engine's order: the
// name, a blank and "function N" (its length), "class" (a function whose prototype has
// more than its constructor), "field" (a getter) or "value".
constexpr char kDescribeNames[] = R"JS(
function __describe__(object, names) {
    var lines = [];
    for (var i = 0; i < names.length; i++) {
        var name = names[i];
        var d = Object.getOwnPropertyDescriptor(object, name);
        var kind;
        if (d && d.get) kind = "field";
        else if (typeof object[name] != "function") kind = "value";
        else if (object[name].prototype && Object.getOwnPropertyNames(object[name].prototype).length > 1) kind = "class";
        else kind = "function " + object[name].length;
        lines.push(name + " " + kind);
    }
    __names_log__(lines.join("\n"));
}
)JS";

// The log the description script writes through, also in an engine without natives.
void RegisterNamesLog(engine::ScriptEngine&, duk_context* ctx) {
    // Pushes a one-argument C function that turns its argument to text with duk_safe_to_string and
    // hands it to the owning engine's Log, which NamesEngine routes to its receiver.
    duk_push_c_function(
        ctx,
        [](duk_context* c) -> duk_ret_t {
            engine::ScriptEngine::Of(c).Log(duk_safe_to_string(c, 0));
            return 0;
        },
        1);
    duk_put_global_string(ctx, "__names_log__");
}

// Appended after the given registrars, so even an engine with no natives, like NativeTables'
// baseline, can log.
std::vector<engine::Registrar> WithNamesLog(std::vector<engine::Registrar> registrars) {
    registrars.push_back(RegisterNamesLog);
    return registrars;
}

// One line of __describe__'s output. count is set only for function lines, whose third word is the
// length, and stays 0 for every other kind.
struct Described {
    std::string name;
    std::string kind;  // "function", "class", "field", "value"
    int count = 0;
};

class NamesEngine {
public:
    // receiver_ is declared before engine_, so it is built first and outlives the engine that logs
    // into it. The constructor defines __describe__ before any Describe runs, which is why
    // Describe drops that name and __names_log__ from its results.
    explicit NamesEngine(const std::vector<engine::Registrar>& registrars) : engine_(WithNamesLog(registrars)) {
        engine_.SetLogReceiver(&receiver_);
        Run(kDescribeNames);
    }

    // The prelude must run to completion and log nothing; any output is reported as its failure.
    void RunPrelude() { EXPECT_EQ(Run(resources::LoadPreludeText()), "") << "the prelude failed"; }

    // What `source` logged; an error report fails the test.
    std::string Run(const std::string& source, const std::wstring& origin = L"C:\\names\\names.js") {
        // Clearing first makes the returned text only this run's log. A run that does not complete
        // fails the test, but its log is still returned.
        receiver_.texts.clear();
        const engine::RunResult result = engine_.Run(base::WStringToUtf8(origin).c_str(), source.c_str());
        EXPECT_EQ(result, engine::RunResult::Completed) << source << "\n" << receiver_.All();
        return receiver_.All();
    }

    // The own names of `object` (an expression evaluated after `setup`), described.
    std::vector<Described> Describe(const std::string& object, const std::string& setup = "") {
        // The expression is passed once as a function argument, so it is evaluated a single time,
        // after setup. Describe("this") lists the global object's own names.
        const std::string text =
            Run(setup + "(function (o) { __describe__(o, Object.getOwnPropertyNames(o)); })(" + object + ");");
        std::vector<Described> described;
        std::istringstream lines(text);
        // Each line splits on blanks: "print function 2" gives name print, kind function and count
        // 2, while "x field" leaves count at 0.
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            Described d;
            words >> d.name >> d.kind >> d.count;
            if (d.name != "__describe__" && d.name != "__names_log__") described.push_back(d);
        }
        return described;
    }

private:
    CapturingReceiver receiver_;
    engine::ScriptEngine engine_;
};

// Keeps the first count registrars. kGroups names the tables in this same order, so
// FirstRegistrars(i + 1) holds every table up to kGroups[i].
std::vector<engine::Registrar> FirstRegistrars(size_t count) {
    std::vector<engine::Registrar> all = scriptrun::ScriptRunnerRegistrars();
    all.resize(count);
    return all;
}

std::set<std::string> NamesOf(const std::vector<Described>& described) {
    std::set<std::string> names;
    for (const Described& d : described) names.insert(d.name);
    return names;
}

// The members of a prototype or instance: getters are fields, functions methods.
ClassMembers MembersOf(const std::string& owner, const std::vector<Described>& described) {
    // Both function and class kinds become methods, and a class keeps count 0. Getters and plain
    // values both become fields. constructor is skipped because prototypes carry it.
    ClassMembers members{owner, {}, {}};
    for (const Described& d : described) {
        if (d.name == "constructor") continue;
        if (d.kind == "function" || d.kind == "class")
            members.methods.push_back({d.name, d.count});
        else
            members.fields.push_back(d.name);
    }
    return members;
}

// A layout of one button for the window whose controls' methods are read.
constexpr char kOneButtonLayout[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Window size=\"120,60\"><Button name=\"b\" /></Window>";

// Makes a single-quoted script literal with backslashes and quotes escaped, so a path C:\a becomes
// the literal 'C:\\a'.
std::string JsText(const std::wstring& text) {
    std::string quoted = "'";
    for (char c : base::WStringToUtf8(text)) {
        if (c == '\\' || c == '\'') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// Lets unique_ptr delete each control that CreateControlForElement returns once it leaves scope.
struct ControlDeleter {
    void operator()(DuiLib::CControlUI* control) const { delete control; }
};

}  // namespace

// Finds each table's names by difference. The baseline is an engine with no natives; then an
// engine is built with tables 0 to i, and the names it has that the previous engine lacked belong
// to table i. A name added by the window table therefore first appears in the two-table engine. A
// fresh engine is built for each step, six in all.
std::vector<NativeTable> NativeTables() {
    std::vector<NativeTable> tables;
    std::set<std::string> before = NamesOf(NamesEngine({}).Describe("this"));
    for (size_t i = 0; i < std::size(kGroups); ++i) {
        NativeTable table{kGroups[i], {}, {}};
        const std::vector<Described> described = NamesEngine(FirstRegistrars(i + 1)).Describe("this");
        for (const Described& d : described) {
            if (before.count(d.name)) continue;
            if (d.kind == "class")
                table.classes.push_back(d.name);
            else
                table.functions.push_back({d.name, d.count});
        }
        // The next table is compared with every name of this engine, not with the baseline.
        before = NamesOf(described);
        tables.push_back(table);
    }
    return tables;
}

// Class members come from one engine holding every table, and each class is read through its
// prototype. For the control entry, the one-button layout is written to a temporary folder and a
// CVQWindow is built on it. The prototype of what FindControl('b') returns is then described. The
// folder stays alive until return, after that Describe has run.
std::vector<ClassMembers> NativeClassMembers() {
    std::vector<ClassMembers> classes;
    NamesEngine names(scriptrun::ScriptRunnerRegistrars());
    for (const NativeTable& table : NativeTables())
        for (const std::string& name : table.classes)
            classes.push_back(MembersOf(name, names.Describe(name + ".prototype")));
    TempFolder folder;
    WriteBytes(folder / L"names.xml", kOneButtonLayout);
    const std::string window = "var __w__ = new CVQWindow('names.xml', " + JsText(folder.Path()) + ");";
    classes.push_back(MembersOf("control", names.Describe("Object.getPrototypeOf(__w__.FindControl('b'))", window)));
    return classes;
}

// Names come in the engine's own order, with prelude additions and builtins included and kinds
// dropped.
std::vector<std::string> GlobalNamesAfterPrelude() {
    NamesEngine names(scriptrun::ScriptRunnerRegistrars());
    names.RunPrelude();
    std::vector<std::string> globals;
    for (const Described& d : names.Describe("this")) globals.push_back(d.name);
    return globals;
}

std::vector<ClassMembers> PreludeMembers() {
    // The objects as the prelude's constructors make them; a failed start adds its
    // error fields, and a window object without a layout makes no window.
    static const struct {
        const char* owner;
        const char* object;
    } kObjects[] = {
        {"WDWindow", "new WDWindow()"},
        {"WDMenu", "new WDMenu(new WDWindow(), 0)"},
        {"WDDesktop", "desktop"},
        {"WDProcessInfo", "new WDProcessInfo()"},
        {"WDProcess", "(function () { var p = new WDProcess('C:\\\\no\\\\such.exe'); p.start(); return p; })()"},
        {"VQExtension", "new VQExtension()"},
        {"VQWindow", "new VQWindow()"},
        {"VQControl", "new VQControl(new VQWindow(), __no_control__)"},
    };
    std::vector<ClassMembers> members;
    // plain never runs the prelude, so its builtin prototypes show what the language alone has.
    // Names minus plain's names give what the prelude added: a method the prelude puts on
    // Date.prototype becomes a Date entry. Builtins that gain nothing get no entry.
    NamesEngine plain(scriptrun::ScriptRunnerRegistrars());
    NamesEngine names(scriptrun::ScriptRunnerRegistrars());
    names.RunPrelude();
    for (const auto& object : kObjects) members.push_back(MembersOf(object.owner, names.Describe(object.object)));
    // What the prelude adds to the prototypes of the language's own classes.
    for (const char* builtin : {"Object", "Function", "Array", "String", "Number", "Boolean", "Date", "RegExp"}) {
        const std::string prototype = std::string(builtin) + ".prototype";
        const std::set<std::string> own = NamesOf(plain.Describe(prototype));
        std::vector<Described> added;
        for (const Described& d : names.Describe(prototype))
            if (!own.count(d.name)) added.push_back(d);
        if (!added.empty()) members.push_back(MembersOf(builtin, added));
    }
    return members;
}

// Builds each element's control to ask which classes supply its attributes. Only the class names
// are kept, in the order GetAttributeNames gives them.
std::vector<ElementClasses> LayoutElements() {
    std::vector<ElementClasses> elements;
    for (const std::wstring& element : DuiLib::ControlElementNames()) {
        const std::unique_ptr<DuiLib::CControlUI, ControlDeleter> control(
            DuiLib::CreateControlForElement(element.c_str()));
        std::vector<DuiLib::TAttributeNames> classes;
        control->GetAttributeNames(classes);
        ElementClasses row{element, {}};
        for (const DuiLib::TAttributeNames& names : classes) row.classes.push_back(names.className);
        elements.push_back(row);
    }
    return elements;
}

// Same walk as LayoutElements, but seen keeps a class's names only the first time an element
// reports that class. Window's names are added last, from CPaintManagerUI.
std::vector<AttributeNames> LayoutAttributes() {
    std::vector<AttributeNames> attributes;
    std::set<std::wstring> seen;
    for (const std::wstring& element : DuiLib::ControlElementNames()) {
        const std::unique_ptr<DuiLib::CControlUI, ControlDeleter> control(
            DuiLib::CreateControlForElement(element.c_str()));
        std::vector<DuiLib::TAttributeNames> classes;
        control->GetAttributeNames(classes);
        for (const DuiLib::TAttributeNames& names : classes)
            if (seen.insert(names.className).second) attributes.push_back({names.className, names.names});
    }
    attributes.push_back({L"Window", DuiLib::CPaintManagerUI::WindowAttributeNames()});
    return attributes;
}

// Writes one line per name, in this order: function group name count; class group name; field
// owner name; method owner name count; element name followed by its classes; attribute owner name
// or window-attribute name; and key name vk. A field f of owner POINT gives "field POINT f".
std::string InterfaceText() {
    std::ostringstream text;
    text << "# What scripts and layouts can name, as the product has it. Written by help_tests\n"
            "# (HelpInterface.ListIsTheProducts) from the running code; read by tools/make-help.\n";
    // Classes are gathered before the tables loop but written after it. NativeClassMembers builds
    // its own NativeTables, so the tables are read twice.
    const std::vector<ClassMembers> classes = NativeClassMembers();
    for (const NativeTable& table : NativeTables()) {
        for (const NamedCount& function : table.functions)
            text << "function " << table.group << " " << function.name << " " << function.count << "\n";
        for (const std::string& name : table.classes) text << "class " << table.group << " " << name << "\n";
    }
    for (const ClassMembers& members : classes) {
        for (const std::string& field : members.fields) text << "field " << members.owner << " " << field << "\n";
        for (const NamedCount& method : members.methods)
            text << "method " << members.owner << " " << method.name << " " << method.count << "\n";
    }
    for (const ElementClasses& element : LayoutElements()) {
        text << "element " << base::WStringToUtf8(element.element);
        for (const std::wstring& name : element.classes) text << " " << base::WStringToUtf8(name);
        text << "\n";
    }
    for (const AttributeNames& attributes : LayoutAttributes()) {
        // Rows owned by Window take the window-attribute form, which has no owner word.
        const bool window = attributes.owner == L"Window";
        for (const std::wstring& name : attributes.names) {
            text << (window ? "window-attribute " : "attribute " + base::WStringToUtf8(attributes.owner) + " ")
                 << base::WStringToUtf8(name) << "\n";
        }
    }
    // Keys follow g_virtualKeyNames' order, each written with its vk number.
    for (const base::VirtualKeyName& key : base::g_virtualKeyNames) text << "key " << key.name << " " << key.vk << "\n";
    return text.str();
}

}  // namespace tests
