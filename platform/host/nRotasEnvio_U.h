#pragma once
// The routes that take a person's files into a folder of the session's own
// context that a module registered (platform/framework/modules/nPastasEnvio_U.h),
// behind the right of the folder's action:
//
//   POST   /api/uploads/{folder}?name=NOME   the file's bytes as the body
//   DELETE /api/uploads/{folder}             every file sent there goes
//
// Both answer {"files": [...]}, the names the folder holds; a refused name or
// size is a 400 with its message and writes nothing.
namespace host {

class TnServidorWeb;

void AdicionarRotasEnvio(TnServidorWeb& servidor);

}  // namespace host
