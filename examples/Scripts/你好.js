// 示例：在日志里打招呼，并写出脚本所在的位置。
log('你好, Tessavond!\r\n');
log('脚本: ' + getCurrentScriptPath() + getCurrentScriptName() + '.js\r\n');
