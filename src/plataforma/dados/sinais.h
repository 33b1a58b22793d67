// sinais.h - the database client and the program's end requests.
#pragma once

// The embedded engine takes SIGTERM and SIGINT when it attaches and shuts itself down under the program. After
// this call it leaves them to the program (whose handlers it still calls); a shutdown for any other reason
// (exit, unload) goes on as before. Only for programs that handle the signals themselves.
bool Motor_SinaisAoPrograma();
