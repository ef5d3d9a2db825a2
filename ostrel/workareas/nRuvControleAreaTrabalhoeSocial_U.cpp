/*
 * Fills the base controller's slots for eSocial: how a tab and its returns are built, what the
 * actions run and how the item captions get their numbers. ConfigurarAcoes sends each click to
 * this controller, to the shared initial-load actions or to a registered detail class. Counts go
 * from the repository's statements through the context's connection into the captions. The tab
 * class hangs a returns list under its transaction list and remembers it by name, so that it can
 * be destroyed with the tab.
 */
#include "nRuvControleAreaTrabalhoeSocial_U.h"

#include "nRuvActionsEventosIniciaisAreaTrabalho_U.h"
#include "nRuvFPAreaTrabalhoeSocial_U.h"
#include "ostrel/transactions/nRuvDMTransacaoLista_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

using namespace fw;

namespace {

using TnAcoesIniciais = TnSingleton<TnRuvActionsEventosIniciaisAreaTrabalho>;

}  // namespace

// ---------------------------------------------------------------- the tab

TnDM* TnRuvControleTelaeSocial::CriarFormDetalhe(const std::string& classe) {
  if (classe == ClasseSemRetorno()) return nullptr;
  // Master and detail are joined on the same key, so the list follows the tab's current
  // transaction. The instance is named after the tab's class, which tells apart the returns of two
  // open tabs although both use ClasseRetorno().
  TnDMClientDataSet& retorno = DM()->CriarDetalhe(
      TnInfoDetalhe{.classe = ClasseRetorno(), .camposMestre = kChaveTransacao, .camposDetalhe = kChaveTransacao,
                    .nome = classe, .titulo = {}});
  // Only the names are kept, not the pointer: the destructor looks the instance up again and so
  // never touches one that is already gone.
  FListaDM.emplace_back(retorno.NomeClasse(), retorno.Nome());
  return &retorno;
}

TnRuvControleTelaeSocial::~TnRuvControleTelaeSocial() {
  // By name: a return list another screen already freed is passed over.
  for (const auto& [classe, nome] : FListaDM) DestruirDMDefinitivo(classe, nome);
}

// ---------------------------------------------------------------- the controller

TnRuvControleAreaTrabalhoeSocial::~TnRuvControleAreaTrabalhoeSocial() {
  // Reset by hand because members are destroyed only after this body, which would leave the audits
  // alive past the release of the initial-load actions.
  FControleAuditorias.reset();
  TnAcoesIniciais::ReleaseInstance();
}

std::unique_ptr<TnRuvControleTela> TnRuvControleAreaTrabalhoeSocial::CriarControleTela() {
  return std::make_unique<TnRuvControleTelaeSocial>(FFormView);
}

// The user's own switch, not the process's: another user's toggle leaves it.
bool TnRuvControleAreaTrabalhoeSocial::PegarPorEmpresa() const { return bookkeeping::FeSocialPorEmpresa(); }

void TnRuvControleAreaTrabalhoeSocial::SetPorEmpresa(bool v) {
  // Writes only the eSocial switch of the current context; the context is looked up on each call,
  // not stored.
  bookkeeping::EscrituracaoPorEmpresa(TnContextoHost::Atual()).eSocial = v;
}

void TnRuvControleAreaTrabalhoeSocial::ConfigurarAcoes() {
  TnRuvControleAreaTrabalho::ConfigurarAcoes();
  // The result is dereferenced at once, so every name used below must be an action of the form.
  auto acao = [this](const char* nome) -> TnAction& { return *FFormView.Acao(nome); };
  acao("nactGraficos").SetOnExecute([this](TnAction&) { AbrirGraficos(); });
  acao(kAcaoTodasEmpresas).SetOnExecute([this](TnAction&) { TodasEmpresasExecute(); });
  acao("ActAtualizarTotalizadores").SetOnExecute([this](TnAction&) { AtualizarContadores(); });
  acao("nacAgilizarEnvioConsultaTransacoes").SetOnExecute([this](TnAction&) { AgilizarEnvioConsultaTransacoes(); });
  TnDM* area = FProgresso;
  // The returned handler copies the area pointer and the method pointer, so it outlives this
  // method. The actions' instance is fetched at each click, not held from binding time.
  auto iniciais = [area](void (TnRuvActionsEventosIniciaisAreaTrabalho::*handler)(TnDM&)) {
    return [area, handler](TnAction&) { ((*TnAcoesIniciais::GetInstance()).*handler)(*area); };
  };
  using A = TnRuvActionsEventosIniciaisAreaTrabalho;
  acao("nacEcluirEventoTrans").SetOnExecute(iniciais(&A::btnExcluirEventosTransacaoClick));
  acao("nacEventoIniciaisTabela").SetOnExecute(iniciais(&A::btnGerarEVentosIniciaisTabelaClick));
  acao("nacEventoIniciaisNaoPeriodico").SetOnExecute(iniciais(&A::btnGerarEVentosIniciaisNaoPeriodicoClick));
  acao("nacEventosPeriodicos").SetOnExecute(iniciais(&A::btnGerarEventosPeriodicosClick));
  // In production the action gets no handler here. AtualizarMenus repeats the test later and takes
  // away a handler bound before.
  if (!TnAcoesIniciais::GetInstance()->TemESocialCfgProducao())
    acao("nactGerarEventosIniciais").SetOnExecute(iniciais(&A::btnGerarEVentosIniciaisClick));
  // Each name in the order list needs an entry in the item table, because the lookup is
  // dereferenced to get the detail class.
  for (const char* nome : kOrdemAcoesDetalheeSocial)
    RegistrarAcaoDetalhe(acao(nome), ItemAreaeSocialDaAcao(nome)->classe);
}

void TnRuvControleAreaTrabalhoeSocial::CriarControleAuditorias() {
  TnRuvControleAreaTrabalho::CriarControleAuditorias();
  // FProgresso is dereferenced here, so this controller needs a progress module from its
  // constructor.
  FControleAuditorias = std::make_unique<TnRuvControleAuditorias>(FFormView, *FProgresso);
}

void TnRuvControleAreaTrabalhoeSocial::AtualizarMenus() {
  if (TnAcoesIniciais::GetInstance()->TemESocialCfgProducao()) FFormView.Acao("nactGerarEventosIniciais")->SetOnExecute({});
}

void TnRuvControleAreaTrabalhoeSocial::AtualizarContadores() {
  const int empresa = EmpresaAtiva();
  const int escrituracao = PegarEscrituracao();
  // One statement brings the counts of all statuses, and the loop picks each from the same
  // dataset. A status without a row still rewrites its caption with "0", so an old number does not
  // linger.
  const TnSqlRepositorio porStatus = FRepositorio->GetSQLTransacoesStatus(empresa, escrituracao);
  {
    const auto contagem = TnContextoHost::Atual().Conexao().Abrir(porStatus.sql, porStatus.parametros);
    for (int status : kOrdemStatuseSocial)
      AtualizarCaptionItem(ItemAreaeSocialDoStatus(status)->item, PegarQuantidadeStatus(*contagem, status));
  }
  // The batch counts each run a statement of their own, after the block above has let go of the
  // status dataset.
  AtualizarCaptionItem("navBLoteProcessado", PegarQuantidadeSQL(FRepositorio->GetSQLLotesProcessados(empresa, escrituracao)));
  AtualizarCaptionItem("navBLote", PegarQuantidadeSQL(FRepositorio->GetSQLLotesNaoProcessados(empresa, escrituracao)));
  AtualizarCaptionItem("navBLoteFalhaComunicacao",
                       PegarQuantidadeSQL(FRepositorio->GetSQLLotesFalhaComunicacao(empresa, escrituracao)));
  AtualizarCaptionItem("navErroDesconhecidoServidor",
                       PegarQuantidadeSQL(FRepositorio->GetSQLErroServidor(empresa, escrituracao)));
}

}  // namespace ostrel
