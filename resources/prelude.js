// Tessavond prelude: the library of functions and classes that every script sees.
// It runs before each script, in the script's own context, so everything declared
// here is a global of the script. Natives are looked up as globals at call time.
// Written in ES5.1, so that the engine compiles it as it is: scripts may use ES2015,
// which the engine lowers first, but the prelude runs at the start of every run.

var MOUSEEVENTF_MOVE = 0x0001;
var MOUSEEVENTF_LEFTDOWN = 0x0002;
var MOUSEEVENTF_LEFTUP = 0x0004;
var MOUSEEVENTF_RIGHTDOWN = 0x0008;
var MOUSEEVENTF_RIGHTUP = 0x0010;
var MOUSEEVENTF_MIDDLEDOWN = 0x0020;
var MOUSEEVENTF_MIDDLEUP = 0x0040;
var MOUSEEVENTF_XDOWN = 0x0080;
var MOUSEEVENTF_XUP = 0x0100;
var MOUSEEVENTF_WHEEL = 0x0800;
var MOUSEEVENTF_HWHEEL = 0x1000;
var MOUSEEVENTF_MOVE_NOCOALESCE = 0x2000;
var MOUSEEVENTF_VIRTUALDESK = 0x4000;
var MOUSEEVENTF_ABSOLUTE = 0x8000;

var DEBUG = 0;
var INFO = 1;
var WARN = 2;
var ERROR = 3;
var FATAL = 4;
var ALL = -1;
var __debug_level__ = INFO;

var delaySpeedTimes = 1;

// Loaded extensions by name. A plain object rather than an array: names such as
// "length" or "join" must be usable, and lookups go through __own_entry__.
var VQExtensionSet = {};

// ---- maps keyed by names that scripts choose ----

// The entry stored under `name` itself; inherited members ("join", "toString" ...)
// are not entries.
function __own_entry__(map, name) {
    return Object.prototype.hasOwnProperty.call(map, name) ? map[name] : undefined;
}

// Stores an own entry; defineProperty so that even "__proto__" is an ordinary name.
function __set_own_entry__(map, name, value) {
    Object.defineProperty(map, String(name), {value: value, writable: true, enumerable: true, configurable: true});
    return value;
}

// ---- dates and arrays ----

function __pad2__(value) {
    return value < 10 ? "0" + value : String(value);
}

Date.prototype.format = function (fmt) {
    var year = String(this.getFullYear());
    fmt = fmt.replace(/y+/, function (run) {
        return year.substr(Math.max(0, year.length - run.length));
    });
    var fields = [
        [/M+/, this.getMonth() + 1],
        [/d+/, this.getDate()],
        [/h+/, this.getHours()],
        [/m+/, this.getMinutes()],
        [/s+/, this.getSeconds()],
        [/q+/, Math.floor((this.getMonth() + 3) / 3)],
        [/S/, this.getMilliseconds()]
    ];
    for (var i = 0; i < fields.length; i++) {
        var value = fields[i][1];
        fmt = fmt.replace(fields[i][0], function (run) {
            return run.length == 1 ? String(value) : __pad2__(value);
        });
    }
    return fmt;
};

Array.prototype.each = function (cb) {
    var length = this.length;
    for (var i = 0; i < length; i++) cb(this[i]);
};

// ---- words and bytes ----

function MAKELONG(l, h) {
    return (l & 0xffff) | ((h & 0xffff) << 16);
}

function MAKELPARAM(l, h) {
    return MAKELONG(l, h);
}

function MAKEWPARAM(l, h) {
    return MAKELONG(l, h);
}

function LOWORD(l) {
    return l & 0xffff;
}

function HIWORD(l) {
    return (l >> 16) & 0xffff;
}

function LOBYTE(l) {
    return l & 0xff;
}

function HIBYTE(l) {
    return (l >> 8) & 0xff;
}

// ---- logging ----

function setDebugLevel(level) {
    __debug_level__ = level;
}

function SetDebugLevel(level) {
    setDebugLevel(level);
}

var __level_names__ = ["DEBUG", "INFO", "WARN", "ERROR", "FATAL"];

function simpleLogLayout(level, msg) {
    var name = __own_entry__(__level_names__, level);
    if (name === undefined) name = "";
    return new Date().format("yy-MM-d hh:mm") + " " + name + " - " + msg + "\r\n";
}

function __log_at__(level, msg) {
    if (typeof OutString == "function" && msg instanceof OutString) msg = msg.Value;
    if (__debug_level__ <= level) log(simpleLogLayout(level, msg));
}

function debug(msg) {
    __log_at__(DEBUG, msg);
}

function info(msg) {
    __log_at__(INFO, msg);
}

function warn(msg) {
    __log_at__(WARN, msg);
}

function error(msg) {
    __log_at__(ERROR, msg);
}

function fatal(msg) {
    __log_at__(FATAL, msg);
}

function dump(ob, isReturn) {
    if (typeof ob == "object") {
        var text = "{\r\n";
        for (var key in ob) {
            if (typeof ob[key] == "function") text += "  function:" + key + "\r\n";
            else text += "  " + key + ":" + ob[key] + "\r\n";
        }
        ob = text + "}";
    }
    if (isReturn) return ob;
    debug(ob);
}

// ---- waiting ----

// Milliseconds from a clock that does not jump with the wall clock, when there is one.
function __now__() {
    if (typeof performance == "object" && performance && typeof performance.now == "function") {
        return performance.now();
    }
    return Date.now();
}

var __SLEEP_SLICE__ = 50;

// Waits until ms have passed, in slices, so that a stop request ends the wait soon.
// Counting elapsed time rather than calls matters: on Windows each short wait lasts at
// least a timer tick (about 15.6 ms).
function sleep(ms) {
    var elapsed = 0;
    while (elapsed < ms) {
        var step = Math.min(ms - elapsed, __SLEEP_SLICE__);
        var before = __now__();
        _sleep(Math.ceil(step));
        var now = __now__();
        elapsed += now >= before ? now - before : step;
    }
}

function waitUntil(condition, maxSecond) {
    var waits = 0;
    while (!condition() && waits < maxSecond * 10) {
        sleep(100);
        waits++;
    }
}

// ---- recorded actions ----

function SetDelaySpeedTimes(times) {
    delaySpeedTimes = times;
}

function Delay(value) {
    sleep(parseInt(value / delaySpeedTimes));
}

function MoveTo(x, y) {
    desktop.moveCursor(x, y);
}

function LeftDown() {
    desktop.lButtonDown();
}

function LeftUp() {
    desktop.lButtonUp();
}

function RightDown() {
    desktop.rButtonDown();
}

function RightUp() {
    desktop.rButtonUp();
}

function MiddleDown() {
    desktop.mButtonDown();
}

function MiddleUp() {
    desktop.mButtonUp();
}

function LeftClick() {
    LeftDown();
    LeftUp();
}

function RightClick() {
    RightDown();
    RightUp();
}

function MiddleClick() {
    MiddleDown();
    MiddleUp();
}

function LeftDBClick() {
    LeftClick();
    LeftClick();
}

function RightDBClick() {
    RightClick();
    RightClick();
}

function MiddleDBClick() {
    MiddleClick();
    MiddleClick();
}

function MouseWheel(direction, count) {
    var delta = direction == "forward" ? -120 : 120;
    for (var i = 0; i < count; i++) desktop.mouseWheel(delta);
}

function KeyDown(key) {
    desktop.keyDown(key);
}

function KeyUp(key) {
    desktop.keyUp(key);
}

// Presses the keys in order and releases them in reverse order. Every name is checked
// before the first key goes down, so an unknown name leaves no key pressed.
function KeyPress(key0, key1, key2, key3) {
    var keys = [key0];
    var more = [key1, key2, key3];
    for (var i = 0; i < more.length; i++) {
        if (more[i] !== undefined) keys.push(more[i]);
    }
    for (i = 0; i < keys.length; i++) __virtual_key__(keys[i]);
    for (i = 0; i < keys.length; i++) KeyDown(keys[i]);
    for (i = keys.length - 1; i >= 0; i--) KeyUp(keys[i]);
}

// ---- extensions ----

function VQExtension() {
    this.modulePath = null;
    this.module = null;

    this.load = function (exName) {
        if (typeof __quenmori__appdatapath__ == "undefined") {
            var exe = new OutString();
            GetModuleFileName(null, exe, null);
            var path = exe.Value;
            this.modulePath = path.substring(0, path.lastIndexOf("\\")) + "\\Extensions\\" + exName + ".dll";
        } else {
            this.modulePath = __quenmori__appdatapath__ + "\\Package\\Extensions\\" + exName + ".dll";
        }
        this.module = LoadLibrary(this.modulePath);
        if (this.module == 0) debug("无法加载" + this.modulePath);
    };

    this.call = function (funcName, param, p2, p3, p4, p5, p6, p7, p8, p9, p10) {
        if (this.module == 0 || this.module == null) return null;
        var argument;
        if (p2 != undefined) {
            var list = ["", param, p2];
            var rest = [p3, p4, p5, p6, p7, p8, p9, p10];
            for (var i = 0; i < rest.length; i++) {
                if (rest[i] != undefined) list.push(rest[i]);
            }
            argument = JSON.stringify(list);
        } else if (param == undefined) {
            argument = "";
        } else {
            argument = typeof param == "object" ? JSON.stringify(param) : param;
        }
        var r = CallProcAddress(this.module, funcName, argument);
        if (r == undefined) {
            debug("没有找到函数" + funcName);
            return null;
        }
        if (r == "") return "";
        return JSON.parse(r);
    };

    this.f = function (funcName) {
        var extension = this;
        return {
            funcName: funcName,
            call: function () {
                var args = [funcName];
                for (var i = 0; i < arguments.length; i++) args.push(arguments[i]);
                return extension.call.apply(extension, args);
            }
        };
    };
}

function ex(exName) {
    var extension = __own_entry__(VQExtensionSet, exName);
    if (extension == undefined) {
        extension = new VQExtension();
        extension.load(exName);
        __set_own_entry__(VQExtensionSet, exName, extension);
    }
    return extension;
}

// ---- ini files and shell folders ----

function readIni(sectionName, keyName, filePath, _maxSize) {
    var size = _maxSize === undefined ? 200 : _maxSize;
    var value = new OutString();
    GetPrivateProfileString(sectionName, keyName, null, value, size, filePath);
    return value.Value;
}

function writeIni(sectionName, keyName, text, filePath) {
    WritePrivateProfileString(sectionName, keyName, text, filePath);
}

function getSpecialFolder(id) {
    var path = new OutString();
    return SHGetSpecialFolderPath(null, path, id, false) ? path.Value : null;
}

// ---- processes ----

// A finder's target: a selector text for the main window's find (the first match when
// several windows match) or a function given the main window.
function __find_target_window__(mainWindow, wndFinder) {
    var target = null;
    if (typeof wndFinder == "string") target = mainWindow.find(wndFinder);
    else if (typeof wndFinder == "function") target = wndFinder(mainWindow);
    if (target instanceof Array) target = target[0];
    if (target == null || !(target.hwnd > 0)) return null;
    return target;
}

function openProcessForGetWindowTextReturnUntilProcessExit(processPath, wndFinder) {
    var process = new WDProcess(processPath);
    process.start();
    var mainWindow = process.getMainThreadWindow();
    if (mainWindow == null) {
        debug("找不到主窗体");
        return null;
    }
    if (wndFinder == null) {
        debug("第二个参数不能为空");
        return null;
    }
    debug(typeof wndFinder);
    var target = __find_target_window__(mainWindow, wndFinder);
    if (target == null) {
        debug("找不到目标窗体");
        return null;
    }
    // A read made while the program closes gives "": the window is gone, or is being
    // destroyed and has dropped its text. An empty text counts only when a second read
    // still finds it, the windows still there: a text the user cleared stays empty.
    var text = "", emptyReads = 0;
    while (IsWindow(mainWindow.hwnd)) {
        var read = target.text();
        if (read !== "") {
            text = read;
            emptyReads = 0;
        } else if (++emptyReads >= 2 && IsWindow(target.hwnd) && IsWindow(mainWindow.hwnd)) {
            text = "";
        }
        sleep(20);
    }
    return text;
}

// ---- keys ----

// The virtual-key code of a key name; an unknown name is an error, never key 255.
function __virtual_key__(name) {
    var code = getVirtualKeyKey(name);
    if (code == 4294967295) throw new Error("未知的按键名称: " + name);
    return code;
}

// ---- menus and windows ----

function WDMenu(owner, handle) {
    this.owner = owner;
    this.handle = handle;

    this.clickMenuItem = function (i) {
        SendMessage(this.owner.hwnd, 0x0111, this.getMenuItemID(i), 0);
    };
    this.getMenuItemID = function (i) {
        return GetMenuItemID(this.handle, i);
    };
    this.getMenuItemCount = function () {
        return GetMenuItemCount(this.handle);
    };
    this.getSubMenu = function (i) {
        return new WDMenu(this.owner, GetSubMenu(this.handle, i));
    };
}

// Mouse methods of WDWindow: name and window message.
var __window_mouse_messages__ = [
    ["mouseMove", 0x0200],
    ["lButtonDown", 0x0201],
    ["lButtonUp", 0x0202],
    ["lButtonDBClick", 0x0203],
    ["rButtonDown", 0x0204],
    ["rButtonUp", 0x0205],
    ["rButtonDBClick", 0x0206],
    ["ncLButtonDown", 0x00A1],
    ["nclButtonUp", 0x00A2],
    ["nclButtonDBClick", 0x00A3],
    ["ncrButtonDown", 0x00A4],
    ["ncrButtonUp", 0x00A5],
    ["ncrButtonDBClick", 0x00A6]
];

// Composite mouse methods of WDWindow: name and the methods it calls in order.
var __window_mouse_sequences__ = [
    ["click", ["lButtonDown", "lButtonUp"]],
    ["dbClick", ["click", "click"]],
    ["rClick", ["rButtonDown", "rButtonUp"]],
    ["ncClick", ["ncLButtonDown", "nclButtonUp"]],
    ["ncDbClick", ["ncClick", "ncClick"]],
    ["ncrClick", ["ncrButtonDown", "ncrButtonUp"]]
];

function __add_window_mouse_methods__(window) {
    var i;
    for (i = 0; i < __window_mouse_messages__.length; i++) {
        window[__window_mouse_messages__[i][0]] = __window_message_method__(__window_mouse_messages__[i][1]);
    }
    for (i = 0; i < __window_mouse_sequences__.length; i++) {
        window[__window_mouse_sequences__[i][0]] = __window_sequence_method__(__window_mouse_sequences__[i][1]);
    }
}

function __window_message_method__(message) {
    return function (x, y) {
        this._do_btn_event(x, y, message);
    };
}

function __window_sequence_method__(names) {
    return function (x, y) {
        for (var i = 0; i < names.length; i++) this[names[i]](x, y);
    };
}

// The child windows of `parent` that match a selector: "." and a class name, "#" and
// a title, anything else every child. Null, one window, or an array of several.
function __find_children__(parent, selector) {
    var sign = selector.charAt(0);
    var value = selector.substring(1);
    var className = sign == "." ? value : "";
    var title = sign == "#" ? value : "";
    var found = [];
    var h = FindWindowEx(parent, null, className, title);
    while (h != 0) {
        found.push(new WDWindow(h));
        h = FindWindowEx(parent, h, className, title);
    }
    if (found.length == 0) return null;
    return found.length == 1 ? found[0] : found;
}

function WDWindow(hwndOrClsName, title) {
    this.hwnd = hwndOrClsName === undefined ? 0 : hwndOrClsName;
    if (title !== undefined) this.hwnd = FindWindowEx(null, null, hwndOrClsName, title);

    this.getMenu = function () {
        var menu = GetMenu(this.hwnd);
        return menu > 0 ? new WDMenu(this, menu) : null;
    };
    this.find = function (selector) {
        return __find_children__(this.hwnd, selector);
    };
    this.getChildren = function () {
        var children = [];
        for (var h = GetWindow(this.hwnd, 5); h > 0; h = GetWindow(h, 2)) children.push(new WDWindow(h));
        return children;
    };
    this.getChild = function (i) {
        return this.getChildren()[i];
    };
    this.enumChildren = function () {
        var children = [];
        EnumChildWindows(this.hwnd, function (h) {
            children.push(new WDWindow(h));
            return true;
        }, null);
        return children;
    };
    this.close = function () {
        SendMessage(this.hwnd, 0x0112, 0xF060, 0);
    };
    this.getText = function (len) {
        return len === undefined ? WM_GetText(this.hwnd) : WM_GetText(this.hwnd, len);
    };
    this.text = function (txt) {
        if (txt === undefined) return this.getText();
        SendMessage(this.hwnd, 0x000C, 0, String(txt));
    };
    this.getParent = function () {
        var parent = GetParent(this.hwnd);
        return parent == 0 ? null : new WDWindow(parent);
    };
    this.setFocus = function (isFocus) {
        SendMessage(this.hwnd, isFocus ? 0x0007 : 0x0008, 0, 0);
    };
    this.sendCommandMessage = function (wParam, lParam) {
        SendMessage(this.hwnd, 0x0111, wParam, lParam);
    };
    this.sendCmdMsg = this.sendCommandMessage;
    this._do_btn_event = function (x, y, window_msg) {
        if (x == undefined) x = 0;
        if (y == undefined) y = 0;
        SendMessage(this.hwnd, window_msg, 0, MAKELPARAM(x, y));
    };
    __add_window_mouse_methods__(this);
    this.keyDown = function (key) {
        SendMessage(this.hwnd, 0x0100, key);
    };
    this.keyUp = function (key) {
        SendMessage(this.hwnd, 0x0101, key);
    };
    this.keyChar = function (key) {
        SendMessage(this.hwnd, 0x0102, key);
    };
    // Sends each character as it is; a line end (CR LF, LF or CR) is one Enter.
    this.type = function (str) {
        str = String(str);
        for (var i = 0; i < str.length; i++) {
            var code = str.charCodeAt(i);
            if (code == 13 && str.charCodeAt(i + 1) == 10) i++;
            this.keyChar(code == 10 ? 13 : code);
        }
    };
    this.rePaint = function () {
        SendMessage(this.hwnd, 0x000F, 0, 0);
    };
}

function getTopWDWindow(className, title) {
    var h = FindWindowEx(null, null, className, title);
    return h == 0 ? null : new WDWindow(h);
}

function $$(selector) {
    var parts = String(selector).split(/\s/);
    var sign = parts[0].charAt(0);
    var value = parts[0].substring(1);
    var current = null;
    if (sign == ".") current = getTopWDWindow(value, "");
    else if (sign == "#") current = getTopWDWindow("", value);
    for (var i = 1; i < parts.length && current != null; i++) {
        current = current.find(parts[i]);
        if (current instanceof Array) current = current[0];
    }
    return current;
}

// ---- desktop ----

// A button event of the desktop at the current pointer position.
function __button_at_cursor__(desktop, flag) {
    var point = desktop.getCursorPos();
    desktop.mouseEvent(flag | MOUSEEVENTF_ABSOLUTE, point.x, point.y);
}

function WDDesktop() {
    this.screenX = 0;
    this.screenY = 0;

    this.setCursorPos = function (x, y) {
        SetCursorPos(x, y);
    };
    this.getCursorPos = function () {
        return GetCursorPos();
    };
    this.getWindowFromPoint = function (point) {
        return new WDWindow(WindowFromPoint(point));
    };
    this.getWindowFromCursor = function () {
        return this.getWindowFromPoint(this.getCursorPos());
    };
    this.mouseEvent = function (dwFlags, x, y, dwData) {
        if (dwData === undefined) dwData = 0;
        if (this.screenX == 0) this.screenX = GetSystemMetrics(0);
        if (this.screenY == 0) this.screenY = GetSystemMetrics(1);
        // The system maps an absolute coordinate back to the pixel floor(d * size / 65536):
        // the smallest d that maps to the pixel itself is rounded up, never down.
        var dx = Math.ceil(x * 65536 / this.screenX);
        var dy = Math.ceil(y * 65536 / this.screenY);
        debug("mouseEvent dwFlags:" + dwFlags + " dx:" + dx + " dy:" + dy + " dwData:" + dwData);
        mouse_event(dwFlags, dx, dy, dwData);
    };
    this.keybdEvent = function (bVk, bScan, dwFlags) {
        debug("keybdEvent bVk:" + bVk + " bScan:" + bScan + " dwFlags:" + dwFlags);
        keybd_event(__virtual_key__(bVk), bScan, dwFlags);
    };
    this.moveCursor = function (x, y) {
        this.mouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
    };
    this.lButtonDown = function () {
        __button_at_cursor__(this, MOUSEEVENTF_LEFTDOWN);
    };
    this.lButtonUp = function () {
        __button_at_cursor__(this, MOUSEEVENTF_LEFTUP);
    };
    this.rButtonDown = function () {
        __button_at_cursor__(this, MOUSEEVENTF_RIGHTDOWN);
    };
    this.rButtonUp = function () {
        __button_at_cursor__(this, MOUSEEVENTF_RIGHTUP);
    };
    this.mButtonDown = function () {
        __button_at_cursor__(this, MOUSEEVENTF_MIDDLEDOWN);
    };
    this.mButtonUp = function () {
        __button_at_cursor__(this, MOUSEEVENTF_MIDDLEUP);
    };
    this.mouseWheel = function (value) {
        this.mouseEvent(MOUSEEVENTF_WHEEL, 0, 0, value);
    };
    this.keyDown = function (key) {
        this.keybdEvent(key, 0, 0);
    };
    this.keyUp = function (key) {
        this.keybdEvent(key, 0, 0x0002);
    };
}

// ---- processes ----

function WDProcessInfo() {
    this.process = 0;
    this.thread = 0;
    this.processID = 0;
    this.threadID = 0;
}

function __default_startup_info__() {
    var startupInfo = new STARTUPINFO();
    startupInfo.dwFlags = 0x00000001;
    startupInfo.wShowWindow = true;
    return startupInfo;
}

function WDProcess(lpApplicationName, lpCommandLine, lpProcessAttributes, lpThreadAttributes, bInheritHandles,
                   dwCreationFlags, lpEnvironment, lpCurrentDirectory, lpStartupInfo) {
    function orDefault(value, fallback) {
        return value === undefined ? fallback : value;
    }
    this.lpApplicationName = lpApplicationName;
    this.lpCommandLine = orDefault(lpCommandLine, null);
    this.lpProcessAttributes = orDefault(lpProcessAttributes, null);
    this.lpThreadAttributes = orDefault(lpThreadAttributes, null);
    this.bInheritHandles = orDefault(bInheritHandles, 0);
    this.dwCreationFlags = orDefault(dwCreationFlags, 0x00000080);
    this.lpEnvironment = orDefault(lpEnvironment, null);
    this.lpCurrentDirectory = orDefault(lpCurrentDirectory, null);
    this.lpStartupInfo = lpStartupInfo === undefined ? __default_startup_info__() : lpStartupInfo;
    this.info = new WDProcessInfo();
    this._mainThreadWindow = null;

    this.start = function () {
        var started = new PROCESS_INFORMATION();
        var ok = CreateProcess(this.lpApplicationName, this.lpCommandLine, this.lpProcessAttributes,
                               this.lpThreadAttributes, this.bInheritHandles, this.dwCreationFlags,
                               this.lpEnvironment, this.lpCurrentDirectory, this.lpStartupInfo, started);
        this.info.process = started.hProcess;
        this.info.thread = started.hThread;
        this.info.processID = started.dwProcessId;
        this.info.threadID = started.dwThreadId;
        if (!ok) {
            this.info = null;
            this.errCode = GetLastError();
            this.error = FormatMessage(0x00000100 | 0x00001000, 0, this.errCode, 0, 0);
        }
        return this.info;
    };

    this.getMainThreadWindow = function () {
        if (this._mainThreadWindow != null) return this._mainThreadWindow;
        if (this.info == null || !(this.info.processID > 0)) return null;
        if (WaitForInputIdle(this.info.process, 10000) != 0) return null;
        var window = __main_window_of_process__(this.info.processID);
        if (window != 0) this._mainThreadWindow = new WDWindow(window);
        return this._mainThreadWindow;
    };
}

var desktop = new WDDesktop();


// ---- script windows ----

// The page of control lookups: undefined until the first window or control wrapper
// points it at its window's findControl.
var $;

// The folder of the running script's window layouts: "_" and the script's name beside
// the script, or inside the unpacked package of a published program.
function __script_layout_folder__() {
    var name = getCurrentScriptName();
    if (typeof __quenmori__appdatapath__ == "undefined") return getCurrentScriptPath() + "\\_" + name;
    return __quenmori__appdatapath__ + "\\Package\\_" + name;
}

function VQControl(window, oriControl) {
    this.oriControl = oriControl;
    this.win = window;

    this.setAttribute = function (name, value) {
        this.oriControl.SetAttribute(name, value);
    };
    this.getAttribute = function (name) {
        return this.oriControl.GetAttribute(name);
    };
    this.click = function (func) {
        this.win.addEvents(this.oriControl.GetName(), "click", func);
    };
    $ = function (name) {
        return window.findControl(name);
    };
}

// What a VQControl holds when its window object made no window (or a stopped run gave
// nothing back): it reads as a control that is not there, as the natives' objects do.
var __no_control__ = {
    SetAttribute: function () {},
    GetAttribute: function () { return ""; },
    GetName: function () { return ""; }
};

function VQWindow(xmlName) {
    var self = this;
    var controls = {};
    this.oriWin = new CVQWindow(xmlName, __script_layout_folder__());
    this.events = [];

    this.addEvents = function (name, type, func) {
        __set_own_entry__(this.events, name + "-" + type, func);
    };
    this.findControl = function (name) {
        var control = __own_entry__(controls, name);
        if (control !== undefined) return control;
        var found = self.oriWin.FindControl(name);
        return __set_own_entry__(controls, name, new VQControl(self, found != null ? found : __no_control__));
    };
    this.centerWindow = function () {
        this.oriWin.CenterWindow();
    };
    this.showModal = function () {
        if (typeof this.init == "function") this.init();
        this.oriWin.ShowModal();
    };

    this.oriWin.OnClick(function (control) {
        var name = control.GetName();
        if (name == "") return;
        var handler = __own_entry__(self.events, name + "-click");
        if (handler != null) handler();
    });
    $ = function (name) {
        return self.findControl(name);
    };
}
