#include "nRuvDPeSocialValidarManualmente_U.h"

#include <stdexcept>
#include <string>

#include "nAtualizarRecibos_U.h"
#include "nESocialTransacao_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;
using namespace report;

namespace {
constexpr const char* kSqlStatus =
    "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T";
constexpr const char* kSqlProcessado =
    "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T";
}  // namespace

bool PodeValidarManualmente(int status) {
  switch (status) {
    case kStatusAgendada:
    case kStatusSobDemanda:
    case kStatusRejeitada:
    case kStatusPendenteCadastros:
    case kStatusRejeitadaDuplicidade:
    case kStatusRejeitadaConsulta:
      return true;
    default:
      return false;
  }
}

void TnRuvDPeSocialValidarManualmente::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true).SetVisible(false);
  Params().AddItem("pCodigoeSocialTransacao", "Transação", {TnTipoCampo::LargeInt}).SetRequired(true);
  Params().AddItem("pVersaoLeiauteeSocial", "Versão do Leiaute", {TnTipoCampo::Integer}).SetVisible(false);
  Params().AddItemEntrada("pNumeroRecibo", "Número Recibo", "DICSTR30").SetRequired(true);
  Params().AddItemEntrada("pDataEnvio", "Data Envio", "DICDATA").SetRequired(true);
}

void TnRuvDPeSocialValidarManualmente::Executar() {
  TnDMPowerParam::Executar();
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = Param("pCodigoEmpresa").AsInteger();
  const std::int64_t codigo = Param("pCodigoeSocialTransacao").AsInt64();
  const std::string recibo(ApararEspacos(Param("pNumeroRecibo").AsString()));
  // The receipt and the processed status go together: a failure of either
  // leaves the transaction as it was.
  EmTransacao(conexao, [&] {
    auto linha = conexao.Abrir(kSqlStatus, {{"E", empresa}, {"T", codigo}});
    if (!linha->IsEmpty() && !PodeValidarManualmente(linha->Fields(0).ComoInteger()))
      throw std::invalid_argument("A transação " + std::to_string(codigo) +
                                  " já foi processada ou está em andamento e não pode ser validada manualmente.");
    AtualizarRecibos(conexao, empresa, codigo, TnDataHora(Param("pDataEnvio").AsDate()), recibo);
    conexao.Executar(kSqlProcessado, {{"S", kStatusProcessado}, {"E", empresa}, {"T", codigo}});
  });
  MsgTree(TnTipoMensagem::Informacao, "Transação " + std::to_string(codigo) + " validada com o recibo " + recibo + ".");
}

}  // namespace bookkeeping

namespace nRuvDPeSocialValidarManualmente_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<bookkeeping::TnRuvDPeSocialValidarManualmente>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPeSocialValidarManualmente_U
