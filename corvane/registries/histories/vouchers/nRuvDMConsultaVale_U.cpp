#include "nRuvDMConsultaVale_U.h"

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

void TnDMConsultaChave::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndiceChave, ChavePrimaria());
}

std::optional<std::string> TnDMConsultaRescisao::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                 const std::string& alias) {
  if (auto propria = TnDMConsulta::CondicaoSelecao(nome, alias)) return propria;
  return CondicaoSelecaoRescisao(nome, TabelaPrincipal(), alias);
}

void TnDMConsultaRescisao::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
}

}  // namespace corvane
