# Compiles the generated tavorix.rc with the MinGW resource compiler and looks
# into the .res for what Windows shows as the file's properties.
# cmake -DWINDRES=... -DRC=... -DRES=... -DICON=... -DCOMPANY=... -P check-rc.cmake
execute_process(
  COMMAND ${WINDRES} --input ${RC} --output ${RES} --output-format=res
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windres failed on ${RC}:\n${errors}")
endif()
file(READ ${RES} res HEX)

# Hex of `text` as UTF-16LE (ASCII only).
function(utf16 out text)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

set(failures "")
function(expect what hex)
  if(NOT res MATCHES "${hex}")
    set(failures "${failures}\n  ${what}" PARENT_SCOPE)
  endif()
endfunction()

# A string value: its key, the terminating zero, padding to 32 bits, the value.
function(expect_value key value)
  utf16(k "${key}")
  utf16(v "${value}")
  expect("${key} = \"${value}\"" "${k}0000(0000)?${v}0000")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

utf16(block "040904B0")
expect("string block 040904B0 (English, UTF-16)" "${block}")
expect_value("CompanyName" "${COMPANY}")
expect_value("FileVersion" "1.00")
expect_value("ProductVersion" "1.00")
expect_value("ProductName" "Tavorix")
expect_value("InternalName" "Tavorix")
expect_value("OriginalFilename" "Tavorix.exe")
# VS_FIXEDFILEINFO: signature, structure version, then file and product
# version 1.0.0.0 as two 32-bit halves each.
expect("fixed file and product version 1.0.0.0"
  "bd04effe00000100000001000000000000000100000000")
utf16(translation "Translation")
expect("translation 0x0409, code page 1200" "${translation}0000(0000)?0904b004")

# The icon's image data, as it stands in the .ico after its 22-byte header.
file(READ ${ICON} icon HEX OFFSET 22)
expect("the icon of tavorix.ico" "${icon}")

if(failures)
  message(FATAL_ERROR "${RES} lacks:${failures}")
endif()
message(STATUS "version resource compiles and holds the expected texts")
