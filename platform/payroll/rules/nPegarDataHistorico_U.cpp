#include "nPegarDataHistorico_U.h"

#include <stdexcept>
#include <utility>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

TnPegarDataHistorico::TnPegarDataHistorico(std::string classeLookup, std::string tabelaPadrao, std::string campoData)
    : NomeClasseLookup(std::move(classeLookup)), CampoData(std::move(campoData)), tabelaPadrao_(std::move(tabelaPadrao)) {}

std::string TnPegarDataHistorico::Tabela() const {
  if (const TnMetaClasse* classe = nFindClass(NomeClasseLookup); classe && classe->Fatos() &&
                                                                 !classe->Fatos()->tabela.empty())
    return std::string(classe->Fatos()->tabela);
  return tabelaPadrao_;
}

TnData TnPegarDataHistorico::PegarDataInicial() { return PegarDataInicial(TnContextoHost::Atual().Conexao()); }

// The table and the column are names, not values: both must be declared, so
// that nothing but a declared identifier reaches the statement's text.
TnData TnPegarDataHistorico::PegarDataInicial(TnDMConexao& conexao) {
  const std::string tabela = Tabela();
  const TnTabelaDef* def = TnDicionario::Instancia()->Tabela(tabela);
  if (!def) throw std::invalid_argument("Tabela " + tabela + " não declarada no dicionário");
  const TnColunaDef* coluna = def->Coluna(CampoData);
  if (!coluna || !def->Coluna("CODIGOEMPRESA") || !def->Coluna("CODIGOFUNCCONTR"))
    throw std::invalid_argument("Coluna " + CampoData + " não declarada em " + tabela);
  if (Data.EhZero()) return {};
  auto ds = conexao.Abrir(ConsultaDataVigente({.tabela = def->nome,
                                               .coluna = coluna->nome,
                                               .chaves = ChavesContrato(":E", ":C"),
                                               .data = ":D"}),
                          {{"E", CodigoEmpresa}, {"C", CodigoFuncContr}, {"D", Data}});
  const TnField* inicio = ds->IsEmpty() ? nullptr : &ds->Fields(0);
  return !inicio || inicio->EhNulo() ? TnData() : inicio->ComoData();
}

}  // namespace payroll
