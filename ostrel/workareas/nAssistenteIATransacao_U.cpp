#include "nAssistenteIATransacao_U.h"

#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

namespace {
TnConsultaAssistenteIA& AssistenteInstalado() {
  static TnConsultaAssistenteIA consulta;
  return consulta;
}
}  // namespace

void DefinirAssistenteIA(TnConsultaAssistenteIA consulta) { AssistenteInstalado() = std::move(consulta); }

bool AssistenteIADisponivel() { return static_cast<bool>(AssistenteInstalado()); }

bool ConsultarExibirRetornoIA(int conexao, const std::string& pergunta, const std::string& assistente) {
  if (!AssistenteIADisponivel()) return false;
  AssistenteInstalado()(conexao, report::MascararCPFsDoTexto(pergunta), assistente);
  return true;
}

}  // namespace ostrel
