/*
 * Adapts the general work area controller to EFD-Reinf: it binds the form's actions, fills the
 * audits page, docks the statements screen and puts counts in the item captions. The base class
 * calls the overrides from Iniciar, in an order where the repository exists before the first
 * count. Actions that open another process go through a small description of class and parameters,
 * which Abrir turns into the request.
 */
#include "nRuvControleAreaTrabalhoEFDReinf_U.h"

#include "nRuvFPAreaTrabalhoEFDReinf_U.h"
#include "ostrel/transactions/nRuvDMTransacaoLista_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

using namespace fw;

// ---------------------------------------------------------------- the controller

TnRuvControleAreaTrabalhoEFDReinf::TnRuvControleAreaTrabalhoEFDReinf(TnRuvFPAreaTrabalhoBase& form,
                                                                     report::TnDMPowerParam* progresso)
    : TnRuvControleAreaTrabalho(form, progresso) {}

TnRuvControleAreaTrabalhoEFDReinf::~TnRuvControleAreaTrabalhoEFDReinf() {
  if (FFormDemonstrativo != nullptr) {
    // The screen is destroyed by its full name, class followed by instance name:
    // "TnRuvDPEFDReinfDemonstrativoCloudReinf". Both parts must match those given in
    // AfterConstruction.
    FFormDemonstrativo = nullptr;
    DestruirDMDefinitivo(kClasseDemonstrativoReinf, std::string(kClasseDemonstrativoReinf) + kNomeDemonstrativoReinf);
  }
  // The audits control was given the address of FProgressoAuditorias, so it has to go while that
  // member still exists.
  FControleAuditorias.reset();
}

std::unique_ptr<TnRuvControleTela> TnRuvControleAreaTrabalhoEFDReinf::CriarControleTela() {
  return std::make_unique<TnRuvControleTelaEFDReinf>(FFormView);
}

// The user's own switch: another user's toggle leaves it.
bool TnRuvControleAreaTrabalhoEFDReinf::PegarPorEmpresa() const { return bookkeeping::FEFDReinfPorEmpresa(); }

// TodasEmpresasExecute calls this and then reads PegarPorEmpresa for the caption and the
// repository, so the new value must be readable at once.
void TnRuvControleAreaTrabalhoEFDReinf::SetPorEmpresa(bool v) {
  bookkeeping::EscrituracaoPorEmpresa(TnContextoHost::Atual()).efdReinf = v;
}

void TnRuvControleAreaTrabalhoEFDReinf::ConfigurarAcoes() {
  // The base version empties the list of detail actions, so it has to run before the loop at the
  // end fills it.
  TnRuvControleAreaTrabalho::ConfigurarAcoes();
  // The result of Acao is dereferenced unchecked: each name used here must be an action of the
  // form.
  auto acao = [this](const char* nome) -> TnAction& { return *FFormView.Acao(nome); };
  acao("nactGraficos").SetOnExecute([this](TnAction&) { AbrirGraficos(); });
  acao(kAcaoTodasEmpresas).SetOnExecute([this](TnAction&) { TodasEmpresasExecute(); });
  acao("nacExcluirEventoTrans").SetOnExecute([this](TnAction&) { Abrir(AberturaExclusao()); });
  acao("nactGerarEventosIniciais").SetOnExecute([this](TnAction&) { Abrir(AberturaEventosIniciais()); });
  acao("nacEventosPeriodicos").SetOnExecute([this](TnAction&) { Abrir(AberturaEventosPeriodicos()); });
  acao("nactReabrirPeriodicos").SetOnExecute([this](TnAction&) {
    Abrir(AberturaFechamentoReabertura(kOperacaoReaberturaReinf));
  });
  acao("nactFecharPeriodicos").SetOnExecute([this](TnAction&) {
    Abrir(AberturaFechamentoReabertura(kOperacaoFechamentoReinf));
  });
  acao("ActAtualizarTotalizadores").SetOnExecute([this](TnAction&) { AtualizarContadores(); });
  acao("nacAgilizarEnvioConsultaTransacoes").SetOnExecute([this](TnAction&) { AgilizarEnvioConsultaTransacoes(); });
  // The order of registration is also the order in which TodasEmpresasExecute reloads the open
  // tabs. Each name needs an entry in the area's item table, as the result is dereferenced.
  for (const char* nome : kOrdemAcoesDetalheEFDReinf)
    RegistrarAcaoDetalhe(acao(nome), ItemAreaEFDReinfDaAcao(nome)->classe);
}

// The audits' items on the Auditorias page, one group per group of the
// audits' navigation.
void TnRuvControleAreaTrabalhoEFDReinf::CriarControleAuditorias() {
  TnRuvControleAreaTrabalho::CriarControleAuditorias();
  FControleAuditorias = std::make_unique<TnRuvControleAuditoriasEFDReinf>(&FProgressoAuditorias);
  std::vector<std::string> grupos;
  int n = 0;
  for (const auto& item : FControleAuditorias->Navegacao()) {
    const std::string grupo = "navGAuditoriaReinf_" + item.grupo;
    // A group is added the first time an item names it, so groups appear in order of first use and
    // later items join the existing one.
    if (std::find(grupos.begin(), grupos.end(), grupo) == grupos.end()) {
      grupos.push_back(grupo);
      FFormView.AdicionarGrupo(grupo, item.grupo, kPaginaAuditorias);
    }
    // The number runs on across groups, which keeps action names unique even where captions
    // repeat.
    const std::string nome = "nactAuditoriaReinf_" + std::to_string(n++);
    // The handler keeps its own copy of the function, so it does not depend on the navigation
    // item. An empty function makes the click do nothing.
    FFormView.AdicionarAcao(nome, item.caption).SetOnExecute([executar = item.executar](TnAction&) {
      if (executar) executar();
    });
    // Dropping the four letters of "nact" derives the item name from the action name:
    // "nactAuditoriaReinf_0" gives "navAuditoriaReinf_0".
    FFormView.AdicionarItem(grupo, "nav" + nome.substr(4), nome);
  }
}

void TnRuvControleAreaTrabalhoEFDReinf::AfterConstruction() {
  // Without the class the pointer stays null, and the destructor then has no screen to destroy.
  if (!TnRegistroClasse::Processo().Registrada(kClasseDemonstrativoReinf)) return;
  FFormDemonstrativo = &InstanciasDM(TnContextoHost::Atual()).CriarDM(kClasseDemonstrativoReinf, nullptr,
                                                                      kNomeDemonstrativoReinf);
}

// ---------------------------------------------------------------- counts

void TnRuvControleAreaTrabalhoEFDReinf::AtualizarContadores() {
  const int empresa = EmpresaAtiva();
  const int escrituracao = PegarEscrituracao();
  // The switch belongs to the user and may have changed outside this controller, so the repository
  // is brought into line before its queries are built.
  FRepositorio->SetPorEmpresa(PegarPorEmpresa());
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // A transaction already open on 1 is joined and left open for its owner; abriu records whether
  // this method has to end it.
  const bool abriu = !conexao.InTransaction(1);
  if (abriu) conexao.StartTransaction(1);
  // Commits from the destructor, so the transaction also ends when a query throws. The counts just
  // read, so a commit after a failure has nothing partial to keep.
  struct TnConfirmarContagem {
    TnDMConexao& conexao;
    bool abriu;
    ~TnConfirmarContagem() {
      if (abriu && conexao.InTransaction(1)) conexao.Commit(1);
    }
  } confirmar{conexao, abriu};
  const TnSqlRepositorio porStatus = FRepositorio->GetSQLTransacoesStatus(empresa, escrituracao);
  {
    // One query serves all the statuses, and each is then looked up in its rows. The inner block
    // releases the dataset before the batch counts and the commit.
    const auto contagem = conexao.Abrir(porStatus.sql, porStatus.parametros);
    for (int status : kOrdemStatusEFDReinf) {
      std::string quantidade = PegarQuantidadeStatus(*contagem, status);
      // The two counts are texts and must become integers before they are added: "4" and "2" give
      // "6", where joining the texts would give "42".
      if (status == 3)
        quantidade = std::to_string(InteiroDeTextoOuZero(quantidade) +
                                    InteiroDeTextoOuZero(PegarQuantidadeStatus(*contagem, kStatusRejeitadaReinfSomada)));
      AtualizarCaptionItem(ItemAreaEFDReinfDoStatus(status)->item, quantidade);
    }
  }
  AtualizarCaptionItem("navBLoteProcessado", PegarQuantidadeSQL(FRepositorio->GetSQLLotesProcessados(empresa, escrituracao)));
  AtualizarCaptionItem("navBLote", PegarQuantidadeSQL(FRepositorio->GetSQLLotesNaoProcessados(empresa, escrituracao)));
  AtualizarCaptionItem("navBLoteFalhaComunicacao",
                       PegarQuantidadeSQL(FRepositorio->GetSQLLotesFalhaComunicacao(empresa, escrituracao)));
}

// ---------------------------------------------------------------- processes

namespace {
// Takes the company selected in the host, trimmed, rather than the result of EmpresaAtiva.
std::string EmpresaSelecionadaReinf() { return std::string(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa"))); }
}  // namespace

TnAberturaAreaEFDReinf TnRuvControleAreaTrabalhoEFDReinf::AberturaExclusao() {
  return {kClasseExclusaoReinf, {{"pCodigoEmpresa", EmpresaSelecionadaReinf()}}};
}
TnAberturaAreaEFDReinf TnRuvControleAreaTrabalhoEFDReinf::AberturaEventosIniciais() {
  return {kClasseEventosIniciaisReinf, {}};
}
TnAberturaAreaEFDReinf TnRuvControleAreaTrabalhoEFDReinf::AberturaEventosPeriodicos() {
  return {kClasseEventosPeriodicosReinf, {}};
}
// One process serves both directions and tells them apart by pOperacao: "1" reopens and "2"
// closes.
TnAberturaAreaEFDReinf TnRuvControleAreaTrabalhoEFDReinf::AberturaFechamentoReabertura(int operacao) {
  return {kClasseFechamentoReaberturaReinf, {{"pOperacao", std::to_string(operacao)}}};
}

// The face that ran the item opens the process with its parameters filled;
// one this installation lacks is refused as any absent class.
void TnRuvControleAreaTrabalhoEFDReinf::Abrir(const TnAberturaAreaEFDReinf& abertura) {
  // FProgresso is dereferenced, so a controller whose actions open processes must have been given
  // one.
  PedirAberturaProcesso(*FProgresso, abertura.classe, abertura.classe, abertura.parametros);
}

}  // namespace ostrel
