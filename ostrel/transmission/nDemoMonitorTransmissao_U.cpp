#include "nDemoMonitorTransmissao_U.h"

#include "nComandoMonitorTransmissao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kEmpresaDemoMonitor = 1;

bool TemLinhaDemoMonitor(TnDMConexao& conexao, const char* sql, const TnParametros& p) {
  return !conexao.Abrir(sql, p, 1)->IsEmpty();
}

}  // namespace

std::string GravarMonitorDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  const TnParametros empresa{{"E", kEmpresaDemoMonitor}};
  const bool s1000Processado = TemLinhaDemoMonitor(
      conexao,
      "SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = 'S-1000' AND STATUS IN (8, 15)", empresa);
  if (s1000Processado &&
      TemLinhaDemoMonitor(conexao, "SELECT 1 FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND GEROUINICIAIS <> '1'",
                          empresa)) {
    conexao.Executar("UPDATE ESOCIALCFG SET GEROUINICIAIS = '1' WHERE CODIGOEMPRESA = :E", empresa);
    eSocialRuv(TnContextoHost::Atual()).AtualizarEmpresas(kAmbienteTodos, kEmpresaDemoMonitor, kEmpresaDemoMonitor);
    feito += "Empresa de demonstração com a carga inicial do eSocial feita (GEROUINICIAIS).\n";
  }
  if (!TemLinhaDemoMonitor(conexao,
                           "SELECT 1 FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = 0 AND ESCRITURACAO = 0 "
                           "AND CODIGOUTILITARIO = 1",
                           {})) {
    RodarMonitorAutomatico();
    auto linha = conexao.Abrir(
        "SELECT STATUS, MENSAGEM FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = 0 AND ESCRITURACAO = 0 "
        "AND CODIGOUTILITARIO = 1",
        {}, 1);
    if (!linha->IsEmpty())
      feito += "Monitor de transmissão executado: status " + linha->Fields(0).Valor().ComoString() + ", " +
               linha->Fields(1).Valor().ComoString() + "\n";
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the demo lots (their S-1000).
const TnRegistroPassoDemo kPassoMonitor(
    {.nome = "Monitor de transmissão da empresa de demonstração", .ordem = 320, .executar = GravarMonitorDemonstracao});

}  // namespace

}  // namespace ostrel
