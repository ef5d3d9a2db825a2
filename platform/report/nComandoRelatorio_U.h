#pragma once
// `tavirel report`: the documents of the catalogue (nRelatorioDocumento_U.h)
// listed by name and caption (--list), or one run by name for a company and
// period and written to the file --out names, as PDF or HTML. The file is
// created anew with mode 0600 and never through a symbolic link: a name
// already there is refused. The unit registers the command
// (nRegistroComandos_U.h); it declares what it writes for its tests.
#include <string>
#include <string_view>

namespace report {

// Writes `conteudo` to a new file at `caminho` (O_EXCL | O_NOFOLLOW, 0600);
// std::runtime_error naming the file when it exists or cannot be written.
void GravarArquivoExclusivo(const std::string& caminho, std::string_view conteudo);

}  // namespace report
