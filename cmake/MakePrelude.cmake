# Build step: the prelude resource is UTF-8 with a byte-order mark and CR LF line
# ends, whatever line ends the checkout has. Usage: cmake -DIN=... -DOUT=... -P MakePrelude.cmake
cmake_minimum_required(VERSION 3.20)
string(ASCII 239 187 191 bom)
string(ASCII 13 cr)
file(READ ${IN} text)
string(REPLACE "${cr}\n" "\n" text "${text}")
string(REPLACE "\n" "${cr}\n" text "${text}")
string(FIND "${text}" "${bom}" bomAt)
if(bomAt EQUAL 0)
    string(SUBSTRING "${text}" 3 -1 text)
endif()
file(WRITE ${OUT}.new "${bom}${text}")
configure_file(${OUT}.new ${OUT} COPYONLY)
