#include "nImpXMLAltCadastralGravar_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

using namespace fw;

std::string SelecaoAltCadastral(const char* colunaStatus, const std::string& colunas, const std::string& juncoes) {
  return "SELECT C.CODIGOFUNCCONTR, I.COLABORADOR, E.CPFTRAB, E.DTALTERACAO, " + colunas +
         ContratosComAlteracaoPronta(colunaStatus,
                                     " JOIN XML2205EVTALTCADASTRAL E ON " + MesmoTrabalhadorImpXML("E", false) + juncoes);
}

TnLinhaGravar LinhaDaAltCadastral(const TnClientDataSet& selecionada) {
  TnLinhaGravar linha;
  linha.contrato = selecionada.FieldByName("CODIGOFUNCCONTR").Valor().ComoInteger();
  linha.data = selecionada.FieldByName("DTALTERACAO").Valor();
  linha.colunas = {{"NOMEFUNC", selecionada.FieldByName("COLABORADOR").Valor()},
                   {"CPFFUNC", selecionada.FieldByName("CPFTRAB").Valor()},
                   {"DATAALTERACAO", linha.data}};
  return linha;
}

std::int16_t SexoImportado(std::string_view sexo) {
  if (sexo == "M") return 1;
  if (sexo == "F") return 2;
  return 0;
}

std::string SimNaoImportado(std::string_view valor) { return valor == "S" ? "1" : "0"; }

std::string TextoDasColunas(const TnLinhaGravar& linha, std::initializer_list<const char*> colunas) {
  std::string texto;
  for (const char* coluna : colunas) {
    const TnValor& v = ValorColunaGravar(linha, coluna);
    texto += (v.EhNulo() ? std::string("\x1e") : v.ComoString()) + '\x1f';
  }
  return texto;
}

}  // namespace corvane
