#include "nVeskDPContabilizacao_U.h"

#include <cstdint>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace payroll {

using namespace fw;
using namespace report;

namespace {
const TnDefTipo kTexto{TnTipoCampo::String, 50};
}  // namespace

std::string ChaveOrigemLctoSindical(std::int64_t chaveDebito) {
  std::string digitos = std::to_string(chaveDebito);
  if (digitos.size() < 10) digitos.insert(0, 10 - digitos.size(), '0');
  return "DS" + digitos;
}

void TnVeskDPContabilizacao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem(kParamCodigoEmpresa, "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  Params().AddItem("pCodigoEstab", "Estabelecimento", {TnTipoCampo::Integer});
  Params().AddItem(kParamDataInicial, "Data Inicial", {TnTipoCampo::Date}).SetRequired(true);
  Params().AddItem(kParamDataFinal, "Data Final", {TnTipoCampo::Date}).SetRequired(true);
  for (const char* alias : {"pIndividual", "pCorrecaoErro", "pGravarLctoCtb", "pCreditoSindical", "pMovimento"})
    Params().AddItem(alias, alias + 1, kTexto);
  Params().AddItem("pChaveOrigem", "Origem", kTexto);
}

void TnVeskDPContabilizacao::Executar() {
  TnDMPowerParam::Executar();
  if (ApararEspacos(Param("pCreditoSindical").AsString()) != "1" ||
      ApararEspacos(Param("pGravarLctoCtb").AsString()) != "1")
    return;
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = Param(kParamCodigoEmpresa).AsInteger();
  std::string sql =
      "SELECT CHAVEDEBITOSIND FROM DEBITOSINDICAL WHERE CODIGOEMPRESA = :E AND SITUACAODEBITO = 1 "
      "AND DATALCTOCTR BETWEEN :DI AND :DF AND CHAVEORIGEM = :O";
  TnParametros p{{"E", empresa},
                 {"DI", Param(kParamDataInicial).AsDate()},
                 {"DF", Param(kParamDataFinal).AsDate()},
                 {"O", ApararEspacos(Param("pChaveOrigem").AsString())}};
  if (!Param("pCodigoEstab").EhNulo()) {
    sql += " AND CODIGOESTAB = :S";
    p.Adicionar("S", Param("pCodigoEstab").AsInteger());
  }
  auto debitos = conexao.Abrir(sql + " ORDER BY CHAVEDEBITOSIND", p);
  for (debitos->First(); !debitos->Eof(); debitos->Next()) {
    const std::string origem = ChaveOrigemLctoSindical(debitos->Fields(0).ComoInt64());
    const TnParametros daOrigem{{"E", empresa}, {"O", origem}};
    conexao.Executar("DELETE FROM LCTOCTB WHERE CODIGOEMPRESA = :E AND CHAVEORIGEM = :O", daOrigem);
    const std::int32_t chave = PegarProximoCodigoInt(conexao, "LCTOCTB", "CHAVELCTOCTB", "CODIGOEMPRESA = :E",
                                                     TnParametros{{"E", empresa}});
    conexao.Executar("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CHAVEORIGEM) VALUES (:E, :K, :O)",
                     TnParametros{{"E", empresa}, {"K", chave}, {"O", origem}});
    MsgTree(TnTipoMensagem::Informacao, "Lançamento contábil " + origem + " gravado");
  }
}

}  // namespace payroll

namespace nVeskDPContabilizacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<payroll::TnVeskDPContabilizacao>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nVeskDPContabilizacao_U
