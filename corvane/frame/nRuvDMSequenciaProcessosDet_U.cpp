#include "nRuvDMSequenciaProcessosDet_U.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "nCategoriasMenu_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "nFieldMapper_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nProcessoRelatorio_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "nRuvDMSequenciaProcessos_U.h"
#include "nRuvExecutorSequenciaProcessos_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// In execution order; a log row of a step no longer there shows nothing.
constexpr const char* kSQLEstatus =
    "SELECT X.CODIGOSEQUENCIA, X.SEQ, X.ESTATUS FROM SEQUENCIAPROCESSOSEXEC X "
    "JOIN SEQUENCIAPROCESSOSDET D ON D.CODIGOSEQUENCIA = X.CODIGOSEQUENCIA AND D.SEQ = X.SEQ "
    "WHERE X.CODIGOEMPRESA = :E AND X.COMPETENCIA = :C ORDER BY X.CODIGOSEQUENCIA, D.SEQUENCIA, X.SEQ";

// The status rows of the run log.
struct TnMapEstatus {
  TnField* CodigoSequencia = nullptr;
  TnField* Seq = nullptr;
  TnField* Estatus = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TnMapEstatus, CodigoSequencia), FW_CAMPO_MAPA(TnMapEstatus, Seq),
                      FW_CAMPO_MAPA(TnMapEstatus, Estatus)};
  }
};

// Keeps typing locked for the scope and restores it.
class TnTravaParams {
 public:
  explicit TnTravaParams(TnRuvDMSequenciaProcessosDet& dm) : dm_(dm), liberado_(dm.GerarParams()) {
    dm_.SetGerarParams(false);
  }
  ~TnTravaParams() {
    try {
      dm_.SetGerarParams(liberado_);
    } catch (...) {
    }
  }

 private:
  TnRuvDMSequenciaProcessosDet& dm_;
  bool liberado_;
};

}  // namespace

void PropagarRecalcular(std::vector<TnEstatusPassoLido>& linhas) {
  int sequenciaComR = -1;
  for (TnEstatusPassoLido& l : linhas) {
    if (l.estatus == 'R')
      sequenciaComR = l.codigoSequencia;
    else if (l.estatus == 'E' && l.codigoSequencia == sequenciaComR)
      l.estatus = 'R';
    else if (l.codigoSequencia != sequenciaComR)
      sequenciaComR = -1;
  }
}

std::string TextoEstatus(char estatus) {
  switch (estatus) {
    case 'E':
      return "Executando";
    case 'R':
      return "Recalcular";
    case 'F':
      return "Finalizado";
    default:
      return "Liberado";
  }
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr std::string_view kCaptionPassos = "Sequência de Processos Detalhe";
// A detail: the sequence registry's right, no menu item of its own.
constexpr TnFatosClasse kFatosPassos{
    .categoria = menu::kSequencia,
    .caption = kCaptionPassos,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMSequenciaProcessos",
    .tabela = "SEQUENCIAPROCESSOSDET",
    .sql = "SELECT T.* FROM SEQUENCIAPROCESSOSDET T ORDER BY T.CODIGOSEQUENCIA, T.SEQUENCIA",
    .indice = "CODIGOSEQUENCIA;SEQUENCIA"};
constexpr TnFatosClasse kFatosConsultaPassos = ConsultaDe(
    kFatosPassos, {.categoria = menu::kConsultaSequencia,
                   .caption = kCaptionPassos,
                   .direito = TnDireitoClasse::NaoControlado,
                   .sql = "SELECT T.CODIGOSEQUENCIA, T.SEQ, T.ACTION, T.SEQUENCIA FROM SEQUENCIAPROCESSOSDET T "
                          "ORDER BY T.CODIGOSEQUENCIA, T.SEQUENCIA"});
}  // namespace

// ---------------------------------------------------------------- steps

TnRuvDMSequenciaProcessosDet::TnRuvDMSequenciaProcessosDet() = default;
TnRuvDMSequenciaProcessosDet::~TnRuvDMSequenciaProcessosDet() = default;

// The computed columns and the run log are there from the first open, which
// comes before the hooks.
void TnRuvDMSequenciaProcessosDet::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  AdicionarCamposCalculados();
  CarregarEstatus();
}

// The list of a sequence's steps leaves out their identity; the twin shows it.
void TnRuvDMSequenciaProcessosDet::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (campo) return;
  for (const char* oculto : {"CODIGOSEQUENCIA", "SEQ"}) EdVisibleField(oculto, false);
}

void TnRuvDMSequenciaProcessosDet::AdicionarCamposCalculados() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField("DESCRICAO")) ds.AdicionarCampo("DESCRICAO", {TnTipoCampo::String, 70}, TnFieldKind::fkCalculated);
  if (!ds.FindField("STATUS")) ds.AdicionarCampo("STATUS", {TnTipoCampo::String, 10}, TnFieldKind::fkCalculated);
}

void TnRuvDMSequenciaProcessosDet::nClientDataSetBeforeOpen() {
  TnDMClientDataSet::nClientDataSetBeforeOpen();
  CarregarEstatus();
}

void TnRuvDMSequenciaProcessosDet::nClientDataSetBeforeRefresh() {
  TnDMClientDataSet::nClientDataSetBeforeRefresh();
  CarregarEstatus();
}

void TnRuvDMSequenciaProcessosDet::nClientDataSetCalcFields() {
  TnDMClientDataSet::nClientDataSetCalcFields();
  CalcularCampos();
}

void TnRuvDMSequenciaProcessosDet::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  if (nClientDataSet().State() == TnDataSetState::dsInsert) NumerarPasso();
}

void TnRuvDMSequenciaProcessosDet::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  excluindoSequencia_ = nClientDataSet().FieldByName("CODIGOSEQUENCIA").ComoInteger();
}

void TnRuvDMSequenciaProcessosDet::nClientDataSetAfterDelete() {
  TnDMClientDataSet::nClientDataSetAfterDelete();
  TnTravaParams trava(*this);
  RenumerarSequencia(excluindoSequencia_);
}

void TnRuvDMSequenciaProcessosDet::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  if (gerarParams_) MostrarParamsPasso();
}

// ACTION's button picks the process or report of a new step.
void TnRuvDMSequenciaProcessosDet::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntButtonClick(campo);
  if (campo.Nome() == "ACTION") EscolherProcesso();
}

void TnRuvDMSequenciaProcessosDet::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  DeclararBotaoCampo("ACTION");
  editor_ = std::make_unique<TnRuvDPSequenciaProcessosParams>();
  editor_->AfterConstruction();
  editor_->SetOnSaveParams([this](const std::string& texto) {
    TnClientDataSet& ds = nClientDataSet();
    ds.Edit();
    ds.FieldByName("PARAMS").DefinirValor(texto);
    ds.Post();
  });
  CriarAcoes();
  // The first open ran before the hooks: its rows have no description or
  // status yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

// ---------------------------------------------------------------- tool buttons

void TnRuvDMSequenciaProcessosDet::CriarAcoes() {
  TnActionList& lista = ActionsDataSet();
  CriarToolButton(lista, "UpSeqProcessDet", "Subir Sequência Execução",
                  {.imageIndex = 153, .shortCut = "Ctrl+Up", .onExecute = [this](TnAction&) { SubirSequencia(); }});
  CriarToolButton(lista, "DownSeqProcessDet", "Descer Sequência Execução",
                  {.imageIndex = 154, .shortCut = "Ctrl+Down", .onExecute = [this](TnAction&) { DescerSequencia(); }});
  CriarToolButton(lista, "GerarParams", "Libera ou bloqueia a digitação dos parâmetros",
                  {.imageIndex = 143, .shortCut = "Ctrl+B", .onExecute = [this](TnAction&) {
                     SetGerarParams(!gerarParams_);
                   }});
}

bool TnRuvDMSequenciaProcessosDet::UsaParams() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return false;
  if (const TnDMClientDataSet* mestre = DmMaster())
    if (const TnField* usar = mestre->nClientDataSet().FindField("USARPARAMS")) return usar->ComoString() == "1";
  const TnValor codigo = ds.FieldByName("CODIGOSEQUENCIA").Valor();
  if (codigo.EhNulo()) return false;
  return PegarValorCampo("SEQUENCIAPROCESSOS", "USARPARAMS", "CODIGOSEQUENCIA = :C", {{"C", codigo}}).ComoString() ==
         "1";
}

void TnRuvDMSequenciaProcessosDet::AtualizarAcoesModulo() {
  TnActionList& lista = ActionsDataSet();
  TnAction* subir = lista.FindAction(kAcaoSubir);
  const TnClientDataSet& ds = nClientDataSet();
  const bool passoNavegado = ds.Active() && ds.State() == TnDataSetState::dsBrowse && !ds.IsEmpty();
  subir->SetEnabled(passoNavegado);
  lista.FindAction(kAcaoDescer)->SetEnabled(passoNavegado);
  lista.FindAction(kAcaoGerarParams)->SetEnabled(passoNavegado && UsaParams()).SetImageIndex(gerarParams_ ? 135 : 143);
}

void TnRuvDMSequenciaProcessosDet::EscolherProcesso() {
  const auto* sequencias = dynamic_cast<const TnRuvDMSequenciaProcessos*>(DmMaster());
  const TnPermissao filtro = sequencias ? sequencias->FiltroProcessos() : TnPermissao::ntpAmbos;
  const std::optional<std::string> classe = EscolherProcessoRelatorio(Contexto(), FiltroPermissao(filtro));
  if (!classe) return;
  IncluirPasso(*classe);
  // Saved at once, as a move is: the list never holds a step the screen
  // cannot save.
  Gravar();
}

std::string TnRuvDMSequenciaProcessosDet::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* status = ds.FindField("STATUS");
  if (!status || linha < 0 || linha >= ds.RecordCount()) return {};
  const std::string texto = ds.Valor(linha, status->Indice()).ComoString();
  if (texto == TextoEstatus('R')) return "red";
  if (texto == TextoEstatus('E')) return "blue";
  if (texto == TextoEstatus('F')) return "green";
  return {};
}

void TnRuvDMSequenciaProcessosDet::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  if (editor_) editor_->DataModuleDestroy();
  editor_.reset();
}

std::vector<std::pair<int, int>> TnRuvDMSequenciaProcessosDet::PassosDaSequencia(int codigoSequencia) const {
  const TnClientDataSet& ds = nClientDataSet();
  const int codigo = ds.FieldByName("CODIGOSEQUENCIA").Indice();
  const int seq = ds.FieldByName("SEQ").Indice();
  const int sequencia = ds.FieldByName("SEQUENCIA").Indice();
  std::vector<std::pair<int, int>> passos;
  for (int i = 0; i < ds.RecordCount(); ++i) {
    if (ds.Valor(i, codigo).EhNulo() || ds.Valor(i, codigo).ComoInteger() != codigoSequencia) continue;
    const TnValor ordem = ds.Valor(i, sequencia);
    passos.emplace_back(ds.Valor(i, seq).ComoInteger(), ordem.EhNulo() ? 0 : ordem.ComoInteger());
  }
  std::stable_sort(passos.begin(), passos.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return passos;
}

// The next position of the sequence; the highest taken + 1, so that a gap
// never gives two steps the same position.
void TnRuvDMSequenciaProcessosDet::NumerarPasso() {
  TnClientDataSet& ds = nClientDataSet();
  const int seqNovo = ds.FieldByName("SEQ").EhNulo() ? 0 : ds.FieldByName("SEQ").ComoInteger();
  int maior = 0;
  for (const auto& [seq, ordem] : PassosDaSequencia(ds.FieldByName("CODIGOSEQUENCIA").ComoInteger()))
    if (seq != seqNovo) maior = std::max(maior, ordem);
  DefinirValorProtegido(ds.FieldByName("SEQUENCIA"), maior + 1);
}

// The remaining steps 1, 2, 3, ... in their order; written with the delete
// when the list is saved, all or nothing.
void TnRuvDMSequenciaProcessosDet::RenumerarSequencia(int codigoSequencia) {
  TnClientDataSet& ds = nClientDataSet();
  const std::vector<std::pair<int, int>> passos = PassosDaSequencia(codigoSequencia);
  const TnBookmark onde = ds.GetBookmark();
  int posicao = 0;
  for (const auto& [seq, ordem] : passos) {
    if (++posicao == ordem) continue;
    if (!ds.Locate("CODIGOSEQUENCIA;SEQ", {codigoSequencia, seq})) continue;
    ds.Edit();
    DefinirValorProtegido(ds.FieldByName("SEQUENCIA"), posicao);
    ds.Post();
  }
  if (ds.BookmarkValid(onde)) ds.GotoBookmark(onde);
}

void TnRuvDMSequenciaProcessosDet::TrocarComVizinho(int direcao) {
  TnClientDataSet& ds = nClientDataSet();
  ds.CheckBrowseMode();
  if (ds.IsEmpty()) return;
  const int codigo = ds.FieldByName("CODIGOSEQUENCIA").ComoInteger();
  const int seq = ds.FieldByName("SEQ").ComoInteger();
  const std::vector<std::pair<int, int>> passos = PassosDaSequencia(codigo);
  const auto it = std::find_if(passos.begin(), passos.end(), [&](const auto& p) { return p.first == seq; });
  const auto pos = it - passos.begin();
  if (it == passos.end() || pos + direcao < 0 || pos + direcao >= static_cast<long>(passos.size())) return;
  const auto& vizinho = passos[pos + direcao];

  TnTravaParams trava(*this);
  const auto escrever = [&](int qual, int ordem) {
    ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, qual});
    ds.Edit();
    DefinirValorProtegido(ds.FieldByName("SEQUENCIA"), ordem);
    ds.Post();
  };
  escrever(seq, vizinho.second);
  escrever(vizinho.first, it->second);
  Gravar();
  ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, seq});
}

void TnRuvDMSequenciaProcessosDet::SubirSequencia() { TrocarComVizinho(-1); }
void TnRuvDMSequenciaProcessosDet::DescerSequencia() { TrocarComVizinho(+1); }

void TnRuvDMSequenciaProcessosDet::IncluirPasso(const std::string& classe) {
  if (!nFindClass(classe)) throw std::invalid_argument("Processo não cadastrado: " + classe);
  TnClientDataSet& ds = nClientDataSet();
  ds.Append();
  try {
    DefinirValorProtegido(ds.FieldByName("ACTION"), classe);
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
}

// ---------------------------------------------------------------- statuses

void TnRuvDMSequenciaProcessosDet::CarregarEstatus() {
  estatus_.clear();
  const std::optional<int> empresa = EmpresaDaSelecao();
  if (!empresa) return;
  std::vector<TnEstatusPassoLido> linhas;
  auto r = ExecutarSQL(kSQLEstatus, {{"E", *empresa}, {"C", CompetenciaDaSelecao()}});
  const TnMapEstatus& mapa = PegarMapa<TnMapEstatus>(*r);
  for (; !r->Eof(); r->Next()) {
    const std::string estatus = mapa.Estatus->ComoString();
    linhas.push_back(
        {mapa.CodigoSequencia->ComoInteger(), mapa.Seq->ComoInteger(), estatus.empty() ? '\0' : estatus[0]});
  }
  PropagarRecalcular(linhas);
  for (const TnEstatusPassoLido& l : linhas) estatus_[{l.codigoSequencia, l.seq}] = l.estatus;
}

std::string TnRuvDMSequenciaProcessosDet::EstatusDoPasso(int codigoSequencia, int seq) const {
  const auto it = estatus_.find({codigoSequencia, seq});
  return TextoEstatus(it == estatus_.end() ? '\0' : it->second);
}

// The step's menu place and caption: "Processos\Folha\Cálculo Mensal".
std::string TnRuvDMSequenciaProcessosDet::DescricaoDoPasso(const std::string& action) const {
  const TnAction* a = MontarActionsDoContexto(Contexto()).FindAction(NomeActionDaClasse(action));
  if (!a) return {};
  std::string texto;
  std::string_view categoria = a->Categoria();
  while (!categoria.empty()) {
    const size_t barra = categoria.find('\\');
    const std::string nivel = PegarPaiInfo(categoria.substr(0, barra));
    if (!nivel.empty()) texto += nivel + "\\";
    if (barra == std::string_view::npos) break;
    categoria.remove_prefix(barra + 1);
  }
  return texto + a->Caption();
}

void TnRuvDMSequenciaProcessosDet::CalcularCampos() {
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("DESCRICAO").DefinirValor(DescricaoDoPasso(ds.FieldByName("ACTION").ComoString()));
  const TnValor codigo = ds.FieldByName("CODIGOSEQUENCIA").Valor();
  const TnValor seq = ds.FieldByName("SEQ").Valor();
  ds.FieldByName("STATUS").DefinirValor(
      codigo.EhNulo() || seq.EhNulo() ? TextoEstatus('\0') : EstatusDoPasso(codigo.ComoInteger(), seq.ComoInteger()));
}

// ---------------------------------------------------------------- parameters

void TnRuvDMSequenciaProcessosDet::SetGerarParams(bool liberado) {
  gerarParams_ = liberado;
  if (!liberado) {
    if (editor_) editor_->ClearParams();
    return;
  }
  MostrarParamsPasso();
}

void TnRuvDMSequenciaProcessosDet::MostrarParamsPasso() {
  TnClientDataSet& ds = nClientDataSet();
  if (!gerarParams_ || !editor_ || ds.IsEmpty() || ds.State() != TnDataSetState::dsBrowse) return;
  const std::string action = ds.FieldByName("ACTION").ComoString();
  TnSubProcesso processo(action, "Process");
  editor_->MakeParams(processo->Params(), ds.FieldByName("PARAMS").ComoString(),
                      SecaoSequencia(ds.FieldByName("CODIGOSEQUENCIA").ComoInteger(), action));
}

ITnProcessoExecutavel* TnRuvDMSequenciaProcessosDet::PainelVisivel() {
  return editor_ && editor_->Painel() ? editor_.get() : nullptr;
}

void TnRuvDMSequenciaProcessosDet::GravarPainel() {
  GravarParams();
  Gravar();
}

void TnRuvDMSequenciaProcessosDet::GravarParams() {
  if (!editor_->Painel()) throw std::logic_error("Libere a digitação dos parâmetros antes de gravá-los");
  editor_->Executar();
}

}  // namespace corvane

namespace nRuvDMSequenciaProcessosDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMSequenciaProcessosDet>(corvane::kFatosPassos),
                                   fw::Classe<corvane::TnRuvDCSequenciaProcessosDet>(corvane::kFatosConsultaPassos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSequenciaProcessosDet_U
