#include "nScrollBoxGridNotif_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kPrefixoListaNotif = "GridNotif";
}  // namespace

// ---------------------------------------------------------------- a grid

TnFraGrid::TnFraGrid() = default;
TnFraGrid::~TnFraGrid() = default;

void TnFraGrid::Configurar(const std::string& caption) {
  caption_ = caption;
  colunas_.clear();
  if (!dataSet_) return;
  for (int i = 0; i < dataSet_->FieldCount(); ++i) {
    const TnField& f = dataSet_->Fields(i);
    if (f.Visible) colunas_.push_back({f.Nome(), f.Rotulo()});
  }
}

// ---------------------------------------------------------------- the grids

TnScrollBoxGridNotif::TnScrollBoxGridNotif(TnDMClientDataSet* pagina)
    : pagina_(pagina), FNotGerente(std::make_unique<payroll::TnRuvGerenteNotificacao>()) {}

TnScrollBoxGridNotif::~TnScrollBoxGridNotif() { LiberarGrades(); }

void TnScrollBoxGridNotif::SetGerenteNotificacao(std::unique_ptr<payroll::TnRuvGerenteNotificacao> gerente) {
  if (!gerente) throw std::invalid_argument("Gerente de notificações vazio");
  // The grids show the held manager's datasets: they go with it.
  LiberarGrades();
  FNotGerente = std::move(gerente);
}

std::string TnScrollBoxGridNotif::NomeLista(std::size_t indice) {
  return kPrefixoListaNotif + std::to_string(indice + 1);
}

void TnScrollBoxGridNotif::Notificar() {
  LiberarGrades();
  FNotGerente->GerarCDS();
  FNotGerente->DepoisGerarCDS();
  const std::vector<payroll::TnChecagemNotificacao*> checagens = FNotGerente->GetChecagens();
  // Each grid goes on top of those made before it: the last check first.
  for (auto it = checagens.rbegin(); it != checagens.rend(); ++it) {
    payroll::TnChecagemNotificacao& checagem = **it;
    std::shared_ptr<TnClientDataSet> ds = checagem.DataSetCompartilhado();
    if (!ds) continue;
    auto grade = std::make_unique<TnFraGrid>();
    grade->SetDataSet(ds);
    grade->ReadOnly = true;
    grade->Name.clear();
    for (int i = 0; i < ds->FieldCount(); ++i) {
      TnField& f = ds->Fields(i);
      if (f.Visible) f.DisplayLabel = checagem.CaptionCampo(f.Nome());
    }
    grade->Configurar(checagem.Caption());
    grades_.insert(grades_.begin(), std::move(grade));
  }
  MostrarGrades();
}

void TnScrollBoxGridNotif::LimparNotificacoes() {
  LiberarGrades();
  FNotGerente->LimparNotificacoes();
}

std::string TnScrollBoxGridNotif::SalvarXLM() {
  if (FNotGerente->GetChecagens().empty()) throw std::runtime_error(payroll::kMsgSemNotificacoesSalvar);
  return FNotGerente->actSalvarXML();
}

void TnScrollBoxGridNotif::MostrarGrades() {
  if (!pagina_) return;
  for (std::size_t i = 0; i < grades_.size(); ++i) {
    TnFraGrid& g = *grades_[i];
    OferecerListaFormulario(*pagina_, {.nome = NomeLista(i),
                                       .legenda = g.Caption(),
                                       .colunas = g.Colunas(),
                                       .dados = [ds = g.DataSetCompartilhado()] { return ds.get(); }});
  }
}

void TnScrollBoxGridNotif::LiberarGrades() {
  if (pagina_)
    for (std::size_t i = 0; i < grades_.size(); ++i) RetirarListaFormulario(*pagina_, NomeLista(i));
  grades_.clear();
}

}  // namespace corvane
