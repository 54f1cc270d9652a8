// An example script: logs a greeting and where it runs from.
log('你好, Tessavond!\r\n');
log('脚本: ' + getCurrentScriptPath() + getCurrentScriptName() + '.js\r\n');
