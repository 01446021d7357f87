# Cross-compiles the game for the browser: clang and lld from Debian targeting wasm32-wasi, with
# Debian's wasm32 libc++ and wasi-libc under /usr. No emscripten: its libc++ lacks <coroutine>.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_SYSROOT /usr)

set(EMPIRE_WASM_TARGET wasm32-wasi)
find_program(CMAKE_CXX_COMPILER NAMES clang++-19 clang++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES clang-19 clang REQUIRED)
set(CMAKE_CXX_COMPILER_TARGET ${EMPIRE_WASM_TARGET})
set(CMAKE_C_COMPILER_TARGET ${EMPIRE_WASM_TARGET})
find_program(EMPIRE_WASM_LD NAMES wasm-ld-19 wasm-ld REQUIRED)
set(CMAKE_LINKER ${EMPIRE_WASM_LD})

set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-stack-protector")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=${EMPIRE_WASM_LD}")
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# Only the wasm32 sysroot's headers and libraries; never the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
