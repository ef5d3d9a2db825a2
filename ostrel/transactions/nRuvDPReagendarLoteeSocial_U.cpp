#include "nRuvDPReagendarLoteeSocial_U.h"

#include <exception>
#include <string>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr const char* kSucesso = "Reagendando eventos para reenvio com o mesmo conteúdo concluído com sucesso.";
constexpr const char* kErro = "Ocorreu um erro ao reagendar eventos para reenvio com o mesmo conteúdo. Erro: ";

// Lots out of the flow (neither scheduled, on demand, valid, sent, awaiting
// the domestic service, rejected in query nor unknown) that still hold a
// valid or sent event.
constexpr const char* kLotes =
    "UPDATE ESOCIALTRANSACAO LOTE SET STATUS = 13 WHERE LOTE.ESCRITURACAO = :ESCRITURACAO "
    "AND LOTE.STATUS IN (3, 2, 5, 6, 8, 9, 10, 11, 12, 17, 13, 14, 15) "
    "AND EXISTS (SELECT 1 FROM ESOCIALTRANSACAO EVENTO WHERE EVENTO.CODIGOEMPRESA = LOTE.CODIGOEMPRESA "
    "AND EVENTO.CODIGOESOCIALTRANSACAOLOTE = LOTE.CODIGOESOCIALTRANSACAO AND EVENTO.STATUS IN (4, 7))";
constexpr const char* kEmpresaLote = " AND LOTE.CODIGOEMPRESA = :EMPRESA";
// Valid or sent events that point to an existing lot, whatever its status.
constexpr const char* kEventos =
    "UPDATE ESOCIALTRANSACAO EVENTO SET STATUS = 0, CODIGOESOCIALTRANSACAOLOTE = NULL "
    "WHERE EVENTO.ESCRITURACAO = :ESCRITURACAO AND EVENTO.STATUS IN (4, 7) "
    "AND EXISTS (SELECT 1 FROM ESOCIALTRANSACAO LOTE WHERE LOTE.CODIGOEMPRESA = EVENTO.CODIGOEMPRESA "
    "AND LOTE.CODIGOESOCIALTRANSACAO = EVENTO.CODIGOESOCIALTRANSACAOLOTE)";
constexpr const char* kEmpresaEvento = " AND EVENTO.CODIGOEMPRESA = :EMPRESA";

constexpr TnFatosClasse kFatosReagendar{
    .categoria = menu::kCorrecao, .caption = "Reagendar Lotes eSocial", .ordem = 241, .modulo = kModuloFolha};
constexpr TnFatosClasse kFatosReagendarReinf{.categoria = menu::kCorrecao,
                                             .caption = "Reagendar Lotes eSocial",
                                             .ordem = 241,
                                             .direito = TnDireitoClasse::NaoControlado,
                                             .modulo = 0,
                                             .disponivel = menu::NaFolhaOuFiscal};

}  // namespace

void TnRuvDPReagendarLoteeSocial::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItemEntrada("pEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(false);
}

void TnRuvDPReagendarLoteeSocial::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  const auto& empresa = Param("pEmpresa");
  codigoEmpresa_ = empresa.EhNulo() ? 0 : empresa.AsInteger();
}

// Before the run's own transaction opens, so that each step has one of its
// own: inside it, a failed first step would undo the second as well.
void TnRuvDPReagendarLoteeSocial::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  TnDMConexao& conexao = Contexto().Conexao();
  TnParametros parametros{{"ESCRITURACAO", PegarEscrituracao()}};
  if (codigoEmpresa_ != 0) parametros.Adicionar("EMPRESA", codigoEmpresa_);
  for (const auto& [sql, empresa] : {std::pair{kLotes, kEmpresaLote}, std::pair{kEventos, kEmpresaEvento}}) {
    try {
      EmTransacao(conexao,
                  [&] { conexao.Executar(std::string(sql) + (codigoEmpresa_ != 0 ? empresa : ""), parametros); });
      MsgTree(TnTipoMensagem::Informacao, kSucesso);
    } catch (const std::exception& e) {
      MsgTree(TnTipoMensagem::Erro, std::string(kErro) + e.what());
    }
  }
}

}  // namespace ostrel

namespace nRuvDPReagendarLoteeSocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPReagendarLoteeSocial>(ostrel::kFatosReagendar),
                                   fw::Classe<ostrel::TnRuvDPReagendarLoteEFDReinf>(ostrel::kFatosReagendarReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPReagendarLoteeSocial_U
