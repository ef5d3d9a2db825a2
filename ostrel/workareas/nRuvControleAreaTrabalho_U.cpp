/*
 * Drives a work area: keeps one control per open tab in FTelas, keyed by detail class, and ties
 * tabs, counts and charts to the form's actions. Iniciar prepares everything and opens the first
 * detail; from then on an action goes through AcaoDetalheExecute to AbrirDetalhe and MostrarTela,
 * which reuses the tab or makes it. The form reports a closed tab through a handler that drops its
 * control, so FTelas and the form's tabs have to stay in step. Derived classes supply the switch,
 * the tab type and the counts.
 */
#include "nRuvControleAreaTrabalho_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

using namespace fw;

// Does no set-up that needs the overrides, since a virtual call made here would not reach the
// derived class; Iniciar does that work once the object is complete.
TnRuvControleAreaTrabalho::TnRuvControleAreaTrabalho(TnRuvFPAreaTrabalhoBase& form, report::TnDMPowerParam* progresso)
    : FFormView(form), FProgresso(progresso) {}

TnRuvControleAreaTrabalho::~TnRuvControleAreaTrabalho() {
  // The tabs' controls release their modules; the form forgets the tabs.
  FFormView.AoFecharAba({});
  FFormView.AoVisualizarXml({});
  // Both handlers are emptied first, so clearing the tabs cannot call back into a controller that
  // is being destroyed.
  FFormView.LimparAbas();
  FTelas.clear();
}

// The order matters: opening the first detail may count, and counting needs the repository; the
// detail actions are registered before a person can use them.
void TnRuvControleAreaTrabalho::Iniciar() {
  FRepositorio = std::make_unique<TnRuvAreaTrabalhoRepositorio>(PegarPorEmpresa());
  ConfigurarAcoes();
  CriarControleAuditorias();
  AbrirDetalhe(PegarClasseDetalheInicial());
  FFormView.SetPaginaAtual(kPaginaEventos);
  AtualizarCaptionTodos();
}

// The host sets gCodigoEmpresa as the person selects a company; an
// active company of its own (gCodigoEmpresaAtiva) goes first when set.
int TnRuvControleAreaTrabalho::EmpresaAtiva() { return PegarEmpresaAtiva(); }

void TnRuvControleAreaTrabalho::ConfigurarAcoes() {
  // Starts from an empty list so that a second call does not keep pairs from the first.
  FLstActionAtivarDetalhe.clear();
  FFormView.AoFecharAba([this](const std::vector<report::TnNavegacaoAreaTrabalho::TnAba>& abas, int indice) {
    PaginaFechada(abas, indice);
  });
  FFormView.AoVisualizarXml([this](std::string_view nome) {
    // The tab's name is the key in FTelas; a name without a control is ignored.
    if (TnRuvControleTela* t = Tela(std::string(nome))) t->BtnXmlClick();
  });
}

void TnRuvControleAreaTrabalho::RegistrarAcaoDetalhe(TnAction& acao, const std::string& classe) {
  acao.SetOnExecute([this](TnAction& a) { AcaoDetalheExecute(a); });
  // An action already in the list keeps its first class; registering it again just renews its
  // handler.
  for (const auto& [a, c] : FLstActionAtivarDetalhe)
    if (a == &acao) return;
  FLstActionAtivarDetalhe.emplace_back(&acao, classe);
}

void TnRuvControleAreaTrabalho::AcaoDetalheExecute(TnAction& acao) {
  for (const auto& [a, classe] : FLstActionAtivarDetalhe) {
    if (a != &acao) continue;
    const std::string nome = classe;  // the handlers below may rebuild the list
    AtualizarMenus();
    AbrirDetalhe(nome);
    AtualizarDM(nome);
    AtualizarDM(kConsultaTransacaoeSocial);
    AtualizarDM(kConsultaTransacaoEFDReinf);
    // Leaving at once also matters because the calls above may have rebuilt the list this loop
    // walks.
    return;
  }
}

void TnRuvControleAreaTrabalho::AbrirDetalhe(const std::string& classe) {
  MostrarTela(classe);
  // The eSocial area counts only when asked.
  if (PegarEscrituracao() != 1) AtualizarContadores();
}

TnRuvControleTela* TnRuvControleAreaTrabalho::Tela(const std::string& classe) const {
  const auto it = FTelas.find(classe);
  return it == FTelas.end() ? nullptr : it->second.get();
}

TnDMClientDataSet* TnRuvControleAreaTrabalho::MostrarTela(const std::string& classe) {
  TnRuvControleTela* tela = Tela(classe);
  if (tela) {
    AtualizarDM(kClasseRetornoTransacao, classe);
  } else {
    std::unique_ptr<TnRuvControleTela> nova = CriarControleTela();
    // The control is configured before it enters FTelas, so a failure here leaves no half-made tab
    // to be reused. The raw pointer stays good after the move, which changes the owner and not the
    // object.
    nova->ConfigurarParaDetalhe(classe);
    tela = nova.get();
    FTelas[classe] = std::move(nova);
  }
  FFormView.MostrarAba(tela->Nome());
  tela->AfterScroll();
  return tela->DM();
}

bool TnRuvControleAreaTrabalho::TemTela(const std::string& classe) const { return Tela(classe) != nullptr; }

void TnRuvControleAreaTrabalho::RemoverTela(const std::string& classe) { FTelas.erase(classe); }

void TnRuvControleAreaTrabalho::RecarregarDetalhe(const std::string& classe) {
  if (!TemTela(classe)) return;
  // AbrirDetalhe builds a new control only once FTelas has lost the old one, and PaginaFechada
  // takes it out when the form reports the closing.
  FFormView.FecharAbaPorIndice(FFormView.IndiceAba(classe));
  AbrirDetalhe(classe);
}

// The index is looked up in the list of tabs passed with it, which must still hold the closed tab
// at that position. An index outside the list is ignored.
void TnRuvControleAreaTrabalho::PaginaFechada(const std::vector<report::TnNavegacaoAreaTrabalho::TnAba>& abas,
                                              int indice) {
  if (indice < 0 || indice >= static_cast<int>(abas.size())) return;
  RemoverTela(abas[static_cast<std::size_t>(indice)].nome);
}

// A status without a row in the grouped count means no transactions, hence "0" and not an empty
// text.
std::string TnRuvControleAreaTrabalho::PegarQuantidadeStatus(TnClientDataSet& contagem, int status) {
  if (contagem.IsEmpty() || !contagem.Locate("STATUS", {TnValor(status)})) return "0";
  return contagem.FieldByName("QTDE").ComoString();
}

std::string TnRuvControleAreaTrabalho::PegarQuantidadeSQL(const TnSqlRepositorio& sql) {
  const auto linhas = TnContextoHost::Atual().Conexao().Abrir(sql.sql, sql.parametros);
  if (linhas->IsEmpty()) return "0";
  linhas->First();
  return linhas->FieldByName("QTDE").ComoString();
}

void TnRuvControleAreaTrabalho::AtualizarCaptionItem(const std::string& item, const std::string& quantidade) {
  // The caption is rebuilt from the action's own text, or from the item's text without its count,
  // so repeated updates do not pile up: "Lotes (3)" becomes "Lotes (5)", not "Lotes (3) (5)".
  const TnAction* acao = FFormView.AcaoDoItem(item);
  FFormView.SetCaptionItem(item, (acao ? acao->Caption() : CaptionSemContagem(FFormView.CaptionItem(item))) + " (" +
                                     quantidade + ")");
}

void TnRuvControleAreaTrabalho::AtualizarCaptionTodos() {
  FFormView.SetCaptionItem(kItemTodos, PegarPorEmpresa() ? kCaptionTodasEmpresas : kCaptionEmpresaSelecionada);
}

void TnRuvControleAreaTrabalho::TodasEmpresasExecute() {
  // The present state is read from the caption on screen: if it shows all companies the switch
  // goes off, otherwise on.
  SetPorEmpresa(FFormView.CaptionItem(kItemTodos) != kCaptionTodasEmpresas);
  AtualizarCaptionTodos();
  // The repository takes the new scope before the tabs are reloaded.
  FRepositorio->SetPorEmpresa(PegarPorEmpresa());
  // Works on a copy of the classes, as reloading a detail runs code that may change the list.
  // Details without an open tab are skipped by RecarregarDetalhe.
  std::vector<std::string> classes;
  for (const auto& [a, classe] : FLstActionAtivarDetalhe) classes.push_back(classe);
  for (const std::string& classe : classes) RecarregarDetalhe(classe);
  if (TemTela(kNomeAbaGrafico)) {
    FFormView.FecharAbaPorIndice(FFormView.IndiceAba(kNomeAbaGrafico));
    // AbrirGraficos builds charts only when no chart tab is held, so the old one must be gone for
    // the new scope to show. Erasing a tab already removed does nothing.
    RemoverTela(kNomeAbaGrafico);
    AbrirGraficos();
  }
}

// Each row becomes one slice, EVENTO as its label and AGENDADOS as its size; a query without rows
// gives a chart with no slices.
TnGraficoArea TnRuvControleAreaTrabalho::MontarGrafico(const char* titulo, const TnSqlRepositorio& sql) {
  TnGraficoArea grafico{.titulo = titulo, .fatias = {}};
  const auto linhas = TnContextoHost::Atual().Conexao().Abrir(sql.sql, sql.parametros);
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    grafico.fatias.push_back({linhas->FieldByName("EVENTO").ComoString(),
                              static_cast<double>(linhas->FieldByName("AGENDADOS").ComoInteger())});
  return grafico;
}

void TnRuvControleAreaTrabalho::AbrirGraficos() {
  if (!TemTela(kNomeAbaGrafico)) {
    std::unique_ptr<TnRuvControleTela> tela = CriarControleTela();
    std::vector<TnGraficoArea>& graficos = tela->ConfigurarParaGrafico();
    // Read once, so all the charts cover the same month even if it turns while they are being
    // built.
    const TnDataHora agora = TnDataHora::Agora();
    const int empresa = EmpresaAtiva();
    const int escrituracao = PegarEscrituracao();
    // A negative status in the table selects the query over all statuses; the others ask for their
    // own status.
    for (const TnGraficoAreaTrabalho& g : kGraficosAreaTrabalho)
      graficos.push_back(MontarGrafico(
          g.titulo, g.status < 0 ? FRepositorio->GetSQLTodos(empresa, escrituracao, InicioDoMes(agora), FimDoMes(agora))
                                 : FRepositorio->GetSQLTransacoesEvento(g.status, empresa, escrituracao,
                                                                        InicioDoMes(agora), FimDoMes(agora))));
    // Stored after the last chart is built, so a failing query leaves no incomplete tab behind.
    FTelas[kNomeAbaGrafico] = std::move(tela);
  }
  FFormView.MostrarAba(kNomeAbaGrafico);
}

void TnRuvControleAreaTrabalho::AgilizarEnvioConsultaTransacoes() {
  TnAction& acao = *FFormView.Acao("nacAgilizarEnvioConsultaTransacoes");
  // Disabled during the run so that the action cannot be started again; both ways out, normal and
  // by exception, enable it again.
  acao.SetEnabled(false);
  try {
    bool concluido = false;
    {
      // The inner block ends the subprocess before the counts are refreshed, and they are
      // refreshed only when Processar answers true.
      report::TnSubProcesso processo(kClasseProcessarEmpresa);
      processo->SetControlValues("pCodigoEmpresa", std::to_string(EmpresaAtiva()));
      processo->SetControlValues("pEscrituracao", std::to_string(PegarEscrituracao()));
      concluido = processo->Processar();
    }
    if (concluido) AtualizarContadores();
  } catch (...) {
    acao.SetEnabled(true);
    throw;
  }
  acao.SetEnabled(true);
}

}  // namespace ostrel
