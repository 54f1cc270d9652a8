// 示例：找到打开的记事本，清空它的文字后关闭它（清空后不会再问是否保存）。
var notepad = getTopWDWindow('Notepad', '');
if (notepad == null) {
    log('没有打开的记事本\r\n');
} else {
    var edit = notepad.find('.Edit');
    if (edit != null) edit.text('');
    notepad.close();
    log('记事本已关闭\r\n');
}
