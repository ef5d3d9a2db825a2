#include "nRuvDPEFDReinfIncluirReciboCloud_U.h"

#include <cstdint>
#include <string>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nAtualizarRecibos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {
constexpr TnFatosClasse kFatosIncluirRecibo{.categoria = menu::kMovimentos,
                                            .caption = "Incluir Recibos",
                                            .direito = TnDireitoClasse::NaoControlado,
                                            .modulo = 0,
                                            .disponivel = menu::NaFolhaOuFiscal};
}  // namespace

void TnRuvDPEFDReinfIncluirReciboCloud::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true).SetVisible(false);
  p.AddItem("pCodigoTransacao", "Transação", {TnTipoCampo::LargeInt}).SetRequired(true).SetVisible(false);
  p.AddItem("pVersaoLeiaute", "Versão do Leiaute", {TnTipoCampo::Integer}).SetRequired(true).SetVisible(false);
  p.AddItemEntrada("pNumeroRecibo", "Número Recibo", "DICSTR30").SetRequired(true);
  p.AddItemEntrada("pDataEnvio", "Data Envio", "DICDATA").SetRequired(true);
}

void TnRuvDPEFDReinfIncluirReciboCloud::Executar() {
  TnDMPowerParam::Executar();
  const std::int64_t codigo = Param("pCodigoTransacao").AsInt64();
  const std::string recibo(ApararEspacos(Param("pNumeroRecibo").AsString()));
  AtualizarRecibos(Contexto().Conexao(), Param("pCodigoEmpresa").AsInteger(), codigo,
                   TnDataHora(Param("pDataEnvio").AsDate()), recibo);
  MsgTree(TnTipoMensagem::Informacao, "Recibo " + recibo + " incluído na transação " + std::to_string(codigo) + ".");
  // The EFD-Reinf work area that opened it shows the receipt.
  AtualizarDM("TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf", Param("pCodigoEmpresa").AsInteger());
}

}  // namespace ostrel

namespace nRuvDPEFDReinfIncluirReciboCloud_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPEFDReinfIncluirReciboCloud>(ostrel::kFatosIncluirRecibo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfIncluirReciboCloud_U
