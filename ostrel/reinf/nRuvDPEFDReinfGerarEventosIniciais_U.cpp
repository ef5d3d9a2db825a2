/*
 * Records the initial-load transactions of the EFD-Reinf table events for the selected companies
 * and reports the outcome in the message tree. Executar only keeps the selection; the work happens
 * in DepoisExecutareFecharTransacao, which opens a transaction, lets GerarEventosIniciais run the
 * events in order and commits or rolls back the whole. LerEmpresas first fills empresas_, a
 * snapshot that GerarEvento consults for every row to skip, warn or record. The work area class
 * reuses all of this and differs only in its menu entry.
 */
#include "nRuvDPEFDReinfGerarEventosIniciais_U.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "nProcessosReinf_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEscritorReinfBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosEventosIniciais = FatosProcessoReinf(menu::kProcessos, kCaptionEventosIniciaisReinf);
// The payroll and fiscal work areas open the same class and differ in menu and module;
// GerarPrincAction picks one of the two by the modules running.
constexpr TnFatosClasse kFatosEventosIniciaisAreaTrabalho = FatosAreaTrabalhoReinf(
    menu::kGerarEventosReinf, kCaptionEventosIniciaisReinf, kModuloFolha, "TnRuvDPEFDReinfGerarEventosIniciais");
constexpr TnFatosClasse kFatosEventosIniciaisAreaTrabalhoFiscal =
    FatosAreaTrabalhoReinf(menu::kGerarEventosReinfFiscal, kCaptionEventosIniciaisReinf, kModuloFiscal,
                           "TnRuvDPEFDReinfGerarEventosIniciais");

// The row of the company's latest configuration: a company without one has no rows.
constexpr const char* kJuncaoCfgReinf =
    " JOIN ESOCIALCFG C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.DATAINICIAL = "
    "(SELECT MAX(C2.DATAINICIAL) FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = T.CODIGOEMPRESA)";

// The filter is appended to an existing condition, so it has to bring its own AND; this holds for
// the three queries.
std::string SqlR1000(const std::string& filtro) {
  return std::string("SELECT T.* FROM ESTAB T") + kJuncaoCfgReinf + " WHERE T.CODIGOESTAB = 1" + filtro;
}
std::string SqlR1050(const std::string& filtro) {
  // The 1 = 1 exists only to give the filter a condition to follow. The order by company is
  // required: GerarEvento detects a repeated company by comparing it with the previous row.
  return std::string("SELECT T.* FROM ENTIDADELIGADA T") + kJuncaoCfgReinf + " WHERE 1 = 1" + filtro +
         " ORDER BY T.CODIGOEMPRESA";
}
// Tax-matter processes with a suspension indicator other than 14.
std::string SqlR1070(const std::string& filtro) {
  // EXISTS keeps one row per process however many indicators it has. A process with indicators 14
  // and another still qualifies; one with only 14, or with none, does not.
  return std::string("SELECT T.* FROM PROCESSOJUDADM T") + kJuncaoCfgReinf + " WHERE T.MATPROC = 1" + filtro +
         " AND EXISTS (SELECT 1 FROM PROCESSOJUDADMINDICSUSP S WHERE S.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
         "S.CODIGOPROCESSOJUDADM = T.CODIGOPROCESSOJUDADM AND S.INDSUSP <> '14') ORDER BY T.CODIGOEMPRESA";
}

}  // namespace

bool LeiauteReinfDesde(const std::string& versao, int maior, int menor, int revisao) {
  std::vector<int> partes = bookkeeping::NumerosVersaoReinf(versao);
  if (partes.empty()) {
    // Blank text counts as the current layout. Other text without numbers throws, which during a
    // run ends in the rollback and the failure message.
    if (versao.find_first_not_of(' ') == std::string::npos) return true;
    throw std::invalid_argument("Versão do leiaute do EFD-Reinf inválida: " + versao);
  }
  // Missing parts become zero and parts beyond the third are dropped, then the vectors compare
  // from left to right. Against 2.1.1, "v2_01_02" gives {2,1,2} and passes, while "2.1" gives
  // {2,1,0} and does not.
  partes.resize(3, 0);
  const std::vector<int> pedida{maior, menor, revisao};
  return partes >= pedida;
}

// ---------------------------------------------------------------- menu

void TnRuvDPEFDReinfGerarEventosIniciais::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                          const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfGerarEventosIniciais>(lista, kFatosEventosIniciais, executar, rodando);
}

void TnRuvDPEFDReinfGerarEventosIniciaisAreaTrabalho::GerarPrincAction(TnActionList& lista,
                                                                      const TnExecutarAction& executar,
                                                                      const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfGerarEventosIniciaisAreaTrabalho>(
      lista, FatosDoModuloRodando(rodando, kFatosEventosIniciaisAreaTrabalho, kFatosEventosIniciaisAreaTrabalhoFiscal),
      executar, rodando);
}

// ---------------------------------------------------------------- panel

void TnRuvDPEFDReinfGerarEventosIniciais::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params()
      .AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetRequired(true)
      .SetHint("Selecionar as empresas que serão iniciadas no EFD-Reinf");
}

// ---------------------------------------------------------------- run

void TnRuvDPEFDReinfGerarEventosIniciais::Executar() {
  TnDMPowerParam::Executar();
  // Kept in a member because the recording takes place in a later step of the run.
  selecao_ = GetControlValues("pCodigoEmpresa");
}

void TnRuvDPEFDReinfGerarEventosIniciais::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  TnFraProgresso progresso;
  progresso.SetEhCircular(true);
  progresso.MostrarSimples();
  progresso.MostrarTexto("Geração dos Eventos Iniciais");
  // Points to a local object, so it is valid only until this method ends and is cleared below.
  // GerarEvento uses it without a check and must be called within this span.
  progresso_ = &progresso;
  AtualizarConfiguracoesReinf();
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    GerarEventosIniciais(conexao);
    conexao.Commit(1);
  } catch (const std::exception& e) {
    // The exception may come when the transaction is no longer open, so the rollback is
    // conditional. The error goes no further than the message.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    MsgTree(TnTipoMensagem::Erro, kMsgFalhaEventosIniciaisReinf + std::string(e.what()));
  }
  // Runs after commit and rollback alike, so that the configurations in use follow what the
  // database ended up with.
  AtualizarConfiguracoesReinf();
  progresso_ = nullptr;
}

void TnRuvDPEFDReinfGerarEventosIniciais::GerarEventosIniciais(TnDMConexao& conexao) {
  // Checked before anything is recorded, because one such establishment stops all the selected
  // companies. The return is a normal one: the commit that follows has nothing to write, and no
  // count lines appear.
  if (TemCNOSemCPF(conexao)) {
    MsgTree(TnTipoMensagem::Erro, kMsgCNOSemCPFReinf);
    return;
  }
  // The started flags and layouts as cached when the run began: recording a
  // company's R-1000 marks it started, and its other events still go.
  LerEmpresas(conexao);
  const std::string filtro = FilterInterval("T.CODIGOEMPRESA", selecao_, true, kInclusaoInteiro);
  GerarEvento(conexao, SqlR1000(filtro), "ESTAB", "R-1000", false, false);
  // One company on a recent enough layout is enough to run the event; rows of the older ones are
  // then skipped one by one. If no company qualifies, not even the count line is given.
  bool algumR1050 = false;
  for (const auto& [codigo, empresa] : empresas_) algumR1050 = algumR1050 || empresa.leiauteR1050;
  if (algumR1050) GerarEvento(conexao, SqlR1050(filtro), "ENTIDADELIGADA", "R-1050", true, true);
  GerarEvento(conexao, SqlR1070(filtro), "PROCESSOJUDADM", "R-1070", true, false);
}

// The query does not look at ESOCIALCFG, so a selected company without configuration can also stop
// the run.
bool TnRuvDPEFDReinfGerarEventosIniciais::TemCNOSemCPF(TnDMConexao& conexao) const {
  const std::string sql =
      "SELECT 1 FROM ESTAB T WHERE T.TIPOINSCR = 3 AND (T.CPFRESPCNO IS NULL OR TRIM(T.CPFRESPCNO) = '') AND "
      "T.CODIGOESTAB = 1" +
      FilterInterval("T.CODIGOEMPRESA", selecao_, true, kInclusaoInteiro);
  return !conexao.Abrir(sql, {}, 1)->IsEmpty();
}

void TnRuvDPEFDReinfGerarEventosIniciais::LerEmpresas(TnDMConexao& conexao) {
  // The map may still hold the companies of an earlier run of the same object.
  empresas_.clear();
  TnESocial& esocial = eSocialRuv(Contexto());
  auto lista = conexao.Abrir(
      "SELECT T.CODIGOEMPRESA, T.NOMEEMPRESA FROM EMPRESA T WHERE EXISTS (SELECT 1 FROM ESOCIALCFG C WHERE "
      "C.CODIGOEMPRESA = T.CODIGOEMPRESA)" +
      FilterInterval("T.CODIGOEMPRESA", selecao_, true, kInclusaoInteiro));
  for (; !lista->Eof(); lista->Next()) {
    const int codigo = lista->FieldByName("CODIGOEMPRESA").ComoInteger();
    // The flag and the layout test are copied into the map, so later changes to the configuration
    // do not alter this run. A layout text without a version throws here, before any recording,
    // and thus stops the run for every company.
    const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(codigo);
    empresas_[codigo] = {lista->FieldByName("NOMEEMPRESA").Valor().ComoString(), cfg.GetGerouIniciais(2),
                         LeiauteReinfDesde(cfg.versaoLeiauteReinf, 2, 1, 1)};
  }
}

void TnRuvDPEFDReinfGerarEventosIniciais::GerarEvento(TnDMConexao& conexao, const std::string& sql,
                                                      const char* tabela, const char* evento, bool avisoPorEmpresa,
                                                      bool soLeiauteR1050) {
  // The event's rows, freed once its loop ends.
  std::unique_ptr<TnClientDataSet> linhas = conexao.Abrir(sql);
  progresso_->ConfigurarProgressoTotal(linhas->RecordCount());
  TnESocial& esocial = eSocialRuv(Contexto());
  int gerados = 0;
  int anterior = 0;
  for (; !linhas->Eof(); linhas->Next()) {
    const int empresa = linhas->FieldByName("CODIGOEMPRESA").ComoInteger();
    const auto it = empresas_.find(empresa);
    // Companies without configuration are not in the map and are passed over silently, as are
    // those on an older layout when the event requires the newer one.
    if (it == empresas_.end() || (soLeiauteR1050 && !it->second.leiauteR1050)) {
      anterior = empresa;
      continue;
    }
    if (it->second.iniciada) {
      // With avisoPorEmpresa, a started company with three rows is warned on the first only, since
      // on the others it equals anterior. This relies on rows sorted by company.
      if (!avisoPorEmpresa || empresa != anterior) AvisarIniciada(empresa, evento);
    } else {
      // The data set is passed at its current row, which is the record this transaction is for.
      GravarOperacao(esocial, empresa, tabela, evento, "EVENTOS_INICIAIS", *linhas, kOperacaoIniciais, 0);
      ++gerados;
    }
    anterior = empresa;
    progresso_->IncProgressoTotal();
  }
  MsgTree(TnTipoMensagem::AvisoFinal, std::string("Eventos ") + evento + " Gerados: " + std::to_string(gerados));
}

// The warning hangs under the company's code and name.
void TnRuvDPEFDReinfGerarEventosIniciais::AvisarIniciada(int empresa, const char* evento) {
  // The first call returns the node that the second hangs from. The lookup by index would insert
  // an empty company if the code were absent, but the caller has already found it in the map.
  TnNoMensagem* rotulo =
      MsgTree(TnTipoMensagem::Aviso, std::to_string(empresa) + " - " + empresas_[empresa].nome, nullptr, true);
  MsgTree(TnTipoMensagem::Aviso, std::string("Evento Inicial ") + evento + " já foi gerado!", rotulo);
}

}  // namespace ostrel

namespace nRuvDPEFDReinfGerarEventosIniciais_U {
namespace {
// The facts are constexpr and so already available when this object is constructed at start-up.
// The work area class is registered with its payroll facts; the fiscal ones serve only the menu.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnRuvDPEFDReinfGerarEventosIniciais>(ostrel::kFatosEventosIniciais),
    fw::Classe<ostrel::TnRuvDPEFDReinfGerarEventosIniciaisAreaTrabalho>(ostrel::kFatosEventosIniciaisAreaTrabalho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfGerarEventosIniciais_U
