// 示例：打开记事本，在它的编辑框里输入两行文字。
var notepad = new WDProcess(null, 'notepad.exe');
if (notepad.start() == null) {
    log('无法启动记事本: ' + notepad.error + '\r\n');
} else {
    var mainWindow = notepad.getMainThreadWindow();
    var edit = mainWindow == null ? null : mainWindow.find('.Edit');
    if (edit == null) {
        log('找不到记事本的编辑框\r\n');
    } else {
        edit.type('你好，记事本！\r\n这两行是脚本输入的。\r\n');
        log('已在记事本里输入文字\r\n');
    }
}
