// The publish procedure called directly: the options a published executable carries,
// read back from it as a data file with its package unpacked; the failures that keep
// the earlier output and save no settings; and sources that once failed a publish or
// left files beside the executable.
#include "publish/ScriptPublisher.h"

#include <windows.h>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "base/Ini.h"
#include "base/PathParts.h"
#include "base/ScopedHandle_win.h"
#include "publish/ExeResources_win.h"
#include "publish/PublishLock_win.h"
#include "publish/ResourceLayout.h"
#include "tests/publish/IconBytes.h"
#include "tests/publish/PublishFixture.h"

namespace {

using publish::PublishOutcome;
using tests::FolderListing;
using Names = std::vector<std::wstring>;

// This text is both the script that is published and the content the packaged .js must hold after
// unpacking.
constexpr char kScriptText[] = "log('published');\n";
// Byte sizes of the three test icon images. ExpectIconResources expects image n to be n bytes of
// the letter 'A' + n − 1.
const std::vector<std::uint32_t> kIconSizes = {40, 50, 60};

// The packer may be handed a short-form path. GetLongPathNameW expands it so it can be compared
// with the result's path. The input is returned unchanged if the call fails or the long path does
// not fit MAX_PATH.
std::wstring LongPathOf(const std::wstring& path) {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetLongPathNameW(path.c_str(), buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(buffer, length) : path;
}

void ExpectIconResources(const tests::PublishedExe& exe, bool withIcon) {
    const std::string file = tests::IconFile(kIconSizes);
    const auto directory = publish::ParseIconDirectory(file, file.size());
    ASSERT_TRUE(directory);
    const auto group = exe.Raw(RT_GROUP_ICON, publish::kIconGroupId, publish::kIconLanguage);
    // The published group must equal MakeIconGroup of the same icon file. Without an icon the
    // group resource must be absent, not empty.
    EXPECT_EQ(group, withIcon ? std::optional<std::string>(publish::MakeIconGroup(*directory)) : std::nullopt);
    // withIcon is part of the loop condition, so no RT_ICON checks run without an icon. IDs run
    // from 1, matching the group's image numbering.
    for (WORD id = 1; withIcon && id <= kIconSizes.size(); ++id) {
        EXPECT_EQ(exe.Raw(RT_ICON, id, publish::kIconLanguage), std::string(kIconSizes[id - 1], 'A' + id - 1));
    }
}

// Unpacks the executable's package into a scratch folder and checks it holds only a Package
// folder. Inside it are the loader skin, the "_name" layout folder, name.ini and name.js, plus
// Extensions only when requested. Folder names end in a backslash in the listing.
void ExpectPackage(const tests::PublishFixture& fixture, const tests::PublishedExe& exe, const std::wstring& name,
                   bool withExtensions) {
    const std::wstring unpacked = fixture.ScratchFile(L"unpacked");
    ASSERT_TRUE(exe.Unpack(fixture.ScratchFile(L"tmp.zip"), unpacked));
    EXPECT_EQ(FolderListing(unpacked), Names{L"Package\\"});
    const std::wstring package = unpacked + L"\\Package\\";
    Names expected = {L"ScriptLoaderSkin.dll", L"_" + name + L"\\", name + L".ini", name + L".js"};
    if (withExtensions) expected.push_back(L"Extensions\\");
    // The expected names are sorted before the comparison, because the Extensions entry is
    // appended after the fixed names.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderListing(package), expected);
    EXPECT_EQ(tests::ReadBytes(package + name + L".js"), kScriptText);
    EXPECT_EQ(tests::ReadBytes(package + L"_" + name + L"\\main.xml"), "<Window />");
    // The loader skin must be a byte-for-byte copy of the one in the program folder.
    EXPECT_EQ(tests::ReadBytes(package + L"ScriptLoaderSkin.dll"),
              tests::ReadBytes(fixture.ProgramFolder() + L"ScriptLoaderSkin.dll"));
    if (withExtensions) {
        EXPECT_EQ(tests::ReadBytes(package + L"Extensions\\ext.dll"), "extension");
    }
}

// The first row asks for packing with no packer present and must still publish. The .coffee row
// checks that the packaged script is named name.js whatever the source's extension.
TEST(ScriptPublisherTest, TheExecutableCarriesTheOptionsAndThePackage) {
    const struct {
        const wchar_t* scriptFile;
        bool direct;
        bool extensions;
        bool icon;
        bool packerPresent;
        bool pack;
        const char* note;
    } rows[] = {
        {L"demo.js", false, false, false, false, true, "window mode; packing asked without a packer"},
        {L"demo.js", true, true, false, false, false, "direct mode with the extensions"},
        {L"演示.js", false, false, true, false, false, "an icon of three images; a Chinese name"},
        {L"demo.js", false, false, false, true, true, "packed by the packer"},
        {L"demo.coffee", true, true, true, true, false, "everything but the packing; any extension becomes .js"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::PublishFixture fixture;
        if (row.packerPresent) fixture.AddPacker();
        const std::wstring script = fixture.AddScript(row.scriptFile, kScriptText);
        const std::wstring name = base::GetFileBaseName(script);
        const std::wstring output = fixture.ProgramFolder() + L"Publish\\" + name;
        // An earlier output folder holding a stray file. After publishing, the listing must show
        // the executable alone, so the publish clears what was there.
        tests::MakeFolder(fixture.ProgramFolder() + L"Publish");
        tests::MakeFolder(output);
        tests::WriteBytes(output + L"\\left by hand.txt", "old");
        // Request fields are script path, program folder and options, with options starting from
        // their defaults.
        publish::PublishRequest request{script, fixture.ProgramFolder(), {}};
        // The profile already uses "\r" line ends, so the executable and the saved ini must return
        // it unchanged.
        request.options.profile = L"第一行\r第二行";
        request.options.directExecute = row.direct;
        request.options.packExtensions = row.extensions;
        request.options.packExecutable = row.pack;
        if (row.icon) {
            request.options.iconPath = fixture.ScratchFile(L"three.ico");
            tests::WriteBytes(request.options.iconPath, tests::IconFile(kIconSizes));
        }

        const publish::PublishResult result = publish::PublishScript(request);
        ASSERT_EQ(result.outcome, PublishOutcome::kPublished);
        EXPECT_EQ(result.outputFolder, output);
        EXPECT_EQ(result.executable, output + L"\\" + name + L".exe");
        EXPECT_EQ(FolderListing(output), Names{name + L".exe"}) << "the executable alone";

        tests::PublishedExe exe(result.executable);
        ASSERT_TRUE(exe.IsLoaded());
        EXPECT_EQ(exe.Text(publish::kProfileBlock), L"第一行\r第二行");
        EXPECT_EQ(exe.Text(publish::kScriptNameBlock), name);
        EXPECT_EQ(exe.Text(publish::kDirectModeBlock), row.direct ? L"true" : L"false");
        ExpectIconResources(exe, row.icon);
        ExpectPackage(fixture, exe, name, row.extensions);

        const auto calls = fixture.PackerCalls();
        // The packer is called only when it exists and packing is asked for, exactly once, with
        // "-6", "-v" and the executable's path as one argument even if the path holds blanks.
        if (row.packerPresent && row.pack) {
            ASSERT_EQ(calls.size(), 1u);
            ASSERT_EQ(calls[0].size(), 3u) << "one argument for the path, blanks and all";
            EXPECT_EQ(calls[0][0], L"-6");
            EXPECT_EQ(calls[0][1], L"-v");
            EXPECT_EQ(LongPathOf(calls[0][2]), result.executable);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        // After a successful publish the request's options are in the script's ini file.
        const publish::PublishOptions saved = publish::ReadPublishSettings(base::GetIniPathString(script));
        EXPECT_EQ(saved.profile, request.options.profile);
        EXPECT_EQ(saved.iconPath, request.options.iconPath);
        EXPECT_EQ(saved.packExecutable, row.pack);
        EXPECT_EQ(saved.packExtensions, row.extensions);
        EXPECT_EQ(saved.directExecute, row.direct);
    }
}

// What a failure row prepares besides the fixture's defaults.
struct FailureSetup {
    tests::PublishFixture& fixture;
    publish::PublishRequest& request;
    // The lock lives outside the arrange function, so a held file stays open through PublishScript
    // and is closed only before the checks.
    std::optional<base::ScopedFileHandle>& lock;  // held while publishing
};

void RemoveProgramFile(FailureSetup& setup, const wchar_t* name) {
    ASSERT_TRUE(DeleteFileW((setup.fixture.ProgramFolder() + name).c_str()));
}

// The earlier output of demo.js, held open without sharing as a running copy would be.
void LockTarget(FailureSetup& setup) {
    // Share mode 0 makes any other open of the earlier demo.exe fail while the handle is held.
    const std::wstring target = setup.fixture.ProgramFolder() + L"Publish\\demo\\demo.exe";
    setup.lock.emplace(CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(setup.lock->IsValid());
}

// With empty bytes the path is set but no file is written, which yields kIconMissing rather than
// kFailed.
void UseIcon(FailureSetup& setup, const std::string& bytes) {
    setup.request.options.iconPath = setup.fixture.ScratchFile(L"icon.ico");
    if (!bytes.empty()) tests::WriteBytes(setup.request.options.iconPath, bytes);
}

// The script is written to its new path, so the failure comes from the file name alone and not
// from a missing file.
void UseScript(FailureSetup& setup, const wchar_t* fileName) {
    setup.request.scriptPath = setup.fixture.Library() + fileName;
    tests::WriteBytes(setup.request.scriptPath, kScriptText);
}

// A file of the script's layouts or of the extensions held open by another program.
void HoldSource(FailureSetup& setup, const std::wstring& path) {
    // Opened without sharing, so the publish cannot read this source while the handle is held.
    setup.lock.emplace(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(setup.lock->IsValid());
}

// Every failure leaves the earlier output of the script and of other scripts as it was,
// creates no executable of its own, removes the temporary package and saves no
// settings.
TEST(ScriptPublisherTest, FailuresKeepTheEarlierOutputAndSaveNothing) {
    const struct {
        const char* note;
        std::function<void(FailureSetup&)> arrange;
        PublishOutcome outcome;
    } rows[] = {
        {"no Velquarin.exe", [](FailureSetup& s) { RemoveProgramFile(s, L"Velquarin.exe"); }, PublishOutcome::kFailed},
        {"no loader skin", [](FailureSetup& s) { RemoveProgramFile(s, L"ScriptLoaderSkin.dll"); },
         PublishOutcome::kFailed},
        {"no icon file", [](FailureSetup& s) { UseIcon(s, ""); }, PublishOutcome::kIconMissing},
        {"an icon file of the wrong type", [](FailureSetup& s) { UseIcon(s, tests::IconHead(2, {})); },
         PublishOutcome::kFailed},
        {"an icon whose image is cut short",
         [](FailureSetup& s) { UseIcon(s, tests::IconHead(1, {40}) + std::string(39, 'A')); },
         PublishOutcome::kFailed},
        {"a layout file held open",
         [](FailureSetup& s) { HoldSource(s, s.fixture.Library() + L"_demo\\main.xml"); }, PublishOutcome::kFailed},
        {"an extension held open",
         [](FailureSetup& s) {
             s.request.options.packExtensions = true;
             HoldSource(s, s.fixture.ProgramFolder() + L"Extensions\\ext.dll");
         },
         PublishOutcome::kFailed},
        {"the target is locked", LockTarget, PublishOutcome::kFailed},
        {"a script named only \".js\"", [](FailureSetup& s) { UseScript(s, L".js"); }, PublishOutcome::kFailed},
        {"a script named \"...js\"", [](FailureSetup& s) { UseScript(s, L"...js"); }, PublishOutcome::kFailed},
        {"a script larger than any runner reads",
         [](FailureSetup& s) { tests::MakeSparseFile(s.request.scriptPath, 60ull << 30); },
         PublishOutcome::kScriptTooLarge},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::PublishFixture fixture;
        publish::PublishRequest request{fixture.AddScript(L"demo.js", kScriptText), fixture.ProgramFolder(), {}};
        const std::wstring publishFolder = fixture.ProgramFolder() + L"Publish\\";
        // Every row starts with another script's output and an earlier demo.exe, so it can check
        // that a failure leaves both untouched.
        tests::MakeFolder(publishFolder);
        tests::MakeFolder(publishFolder + L"other");
        tests::WriteBytes(publishFolder + L"other\\other.exe", "other output");
        tests::MakeFolder(publishFolder + L"demo");
        tests::WriteBytes(publishFolder + L"demo\\demo.exe", "earlier output");
        // Declared before setup and outside the row's arrange function, so a handle taken there
        // outlives the arrange call.
        std::optional<base::ScopedFileHandle> lock;
        FailureSetup setup{fixture, request, lock};
        row.arrange(setup);
        const std::wstring ini = base::GetIniPathString(request.scriptPath);
        // The ini bytes are read after arrange, so only the publish itself counts against "no
        // settings saved".
        const std::string iniBefore = tests::ReadBytes(ini);

        EXPECT_EQ(publish::PublishScript(request).outcome, row.outcome);
        // Releases any held file before the checks, since reading a file held without sharing
        // would fail.
        lock.reset();
        EXPECT_EQ(tests::ReadBytes(publishFolder + L"other\\other.exe"), "other output");
        // The demo folder must still list only demo.exe, so no staged executable or package folder
        // is left behind.
        EXPECT_EQ(FolderListing(publishFolder + L"demo"), Names{L"demo.exe"});
        EXPECT_EQ(tests::ReadBytes(publishFolder + L"demo\\demo.exe"), "earlier output");
        EXPECT_EQ(tests::ReadBytes(ini), iniBefore) << "no settings saved";
        // The extension still sits in the program folder, so packaging it does not move the source
        // away.
        EXPECT_TRUE(tests::IsFile(fixture.ProgramFolder() + L"Extensions\\ext.dll"));
    }
}

// The first publish of demo.js holds the script's lock while its package and its staged
// executable are on the way; a second publish at that time says the script is being
// published and touches neither them, the earlier output nor the settings. Another
// script publishes meanwhile, and once the first publish ends, demo.js publishes again.
TEST(ScriptPublisherTest, ASecondPublishOfAScriptBeingPublishedWritesNothing) {
    tests::PublishFixture fixture;
    const publish::PublishRequest request{fixture.AddScript(L"demo.js", kScriptText), fixture.ProgramFolder(), {}};
    const std::wstring folder = fixture.ProgramFolder() + L"Publish\\demo";
    tests::MakeFolder(fixture.ProgramFolder() + L"Publish");
    tests::MakeFolder(folder);
    tests::WriteBytes(folder + L"\\demo.exe", "earlier output");
    tests::MakeFolder(folder + L"\\Package");
    tests::WriteBytes(folder + L"\\Package\\demo.js", "the first publish's package");
    // Stands for the first publish's work in progress: a package folder and a staged executable
    // next to the earlier output.
    tests::WriteBytes(folder + L"\\demo.exe.new", "the first publish's executable");
    const std::string iniBefore = tests::ReadBytes(base::GetIniPathString(request.scriptPath));

    // Taking the folder's lock acts as the first publish. The optional lets the test release it
    // later with reset.
    std::optional<publish::PublishLock> first = publish::PublishLock::Take(folder);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(publish::PublishScript(request).outcome, PublishOutcome::kBusy);
    EXPECT_EQ(FolderListing(folder), (Names{L"Package\\", L"demo.exe", L"demo.exe.new"}));
    EXPECT_EQ(tests::ReadBytes(folder + L"\\Package\\demo.js"), "the first publish's package");
    EXPECT_EQ(tests::ReadBytes(folder + L"\\demo.exe.new"), "the first publish's executable");
    EXPECT_EQ(tests::ReadBytes(folder + L"\\demo.exe"), "earlier output");
    EXPECT_EQ(tests::ReadBytes(base::GetIniPathString(request.scriptPath)), iniBefore) << "no settings saved";
    // The lock treats the same folder in other letter case as the same folder, so a second Take
    // fails while the first is held.
    EXPECT_FALSE(publish::PublishLock::Take(fixture.ProgramFolder() + L"PUBLISH\\DEMO").has_value())
        << "the same folder in other letters";

    // The lock belongs to one output folder, so another script publishes while demo's folder is
    // held.
    const publish::PublishRequest other{fixture.AddScript(L"other.js", kScriptText), fixture.ProgramFolder(), {}};
    EXPECT_EQ(publish::PublishScript(other).outcome, PublishOutcome::kPublished);
    first.reset();
    EXPECT_EQ(publish::PublishScript(request).outcome, PublishOutcome::kPublished);
    // Once the lock is released, publishing clears the leftover Package folder and demo.exe.new,
    // leaving only demo.exe.
    EXPECT_EQ(FolderListing(folder), Names{L"demo.exe"});
}

// Sources that once failed the publish or left files beside the executable. Each is
// published twice: the second publish replaces the first one's output.
TEST(ScriptPublisherTest, ReadOnlyAndOldSourcesPublishTheExecutableAlone) {
    const struct {
        const char* note;
        std::function<void(tests::PublishFixture&, const std::wstring& script)> arrange;
    } rows[] = {
        {"a read-only script", [](tests::PublishFixture& f, const std::wstring& script) { f.MakeReadOnly(script); }},
        {"a read-only ini file",
         [](tests::PublishFixture& f, const std::wstring&) { f.MakeReadOnly(f.Library() + L"demo.ini"); }},
        {"a read-only layout file",
         [](tests::PublishFixture& f, const std::wstring&) { f.MakeReadOnly(f.Library() + L"_demo\\main.xml"); }},
        {"a read-only extension",
         [](tests::PublishFixture& f, const std::wstring&) {
             f.MakeReadOnly(f.ProgramFolder() + L"Extensions\\ext.dll");
         }},
        {"a package folder an earlier publish left, with a read-only file",
         [](tests::PublishFixture& f, const std::wstring&) {
             // A Package folder from an earlier publish, holding a read-only file that the next
             // publish must remove.
             const std::wstring left = f.ProgramFolder() + L"Publish\\demo\\Package\\";
             tests::MakeFolder(f.ProgramFolder() + L"Publish");
             tests::MakeFolder(f.ProgramFolder() + L"Publish\\demo");
             tests::MakeFolder(left);
             tests::WriteBytes(left + L"demo.js", "left behind");
             f.MakeReadOnly(left + L"demo.js");
         }},
        {"a layout file dated 1979",
         [](tests::PublishFixture& f, const std::wstring&) {
             // 1979 lies before 1980, the first year the DOS date fields of ZIP entries can hold.
             tests::SetLocalWriteDay(f.Library() + L"_demo\\main.xml", 1979, 6, 1);
         }},
        {"a script dated 1979",
         [](tests::PublishFixture&, const std::wstring& script) { tests::SetLocalWriteDay(script, 1979, 6, 1); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::PublishFixture fixture;
        const std::wstring script = fixture.AddScript(L"demo.js", kScriptText);
        row.arrange(fixture, script);
        publish::PublishRequest request{script, fixture.ProgramFolder(), {}};
        // Extensions are packed so that a read-only extension is copied. Packing stays off so no
        // packer is involved.
        request.options.packExtensions = true;
        request.options.packExecutable = false;
        // Each source is published twice. The second publish must replace the first one's output,
        // including any read-only copies it made.
        for (int publish = 1; publish <= 2; ++publish) {
            SCOPED_TRACE(publish);
            const publish::PublishResult result = publish::PublishScript(request);
            ASSERT_EQ(result.outcome, PublishOutcome::kPublished);
            EXPECT_EQ(FolderListing(result.outputFolder), Names{L"demo.exe"});
            tests::PublishedExe exe(result.executable);
            ExpectPackage(fixture, exe, L"demo", true);
        }
    }
}

}  // namespace
