#include "nFrmVincularRecibosTransacoes_U.h"

#include <set>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kSelecionado = "SELECIONADO";

// The receipt columns the person types: the rest of the left grid is read only.
const std::set<std::string>& EditaveisEsquerda() {
  static const std::set<std::string> campos = {"CODIGOEMPRESA", "EVENTO", "RECIBO", "DESCRICAO", "CODIGOEVENTO"};
  return campos;
}

}  // namespace

void TnFrmVincularRecibosTransacoes::Configurar(TnDMPowerParamcxGrid& processo) {
  processo_ = &processo;
  Dispor();
  Vincular();
  ConfigurarColunas();
  processo.PermitirIncluirLinhas(kGradeEsquerda, true);  // receipts typed by the person
  processo.PermitirExcluirLinhas(kGradeVinculadosForm, true);
}

// Receipts at the left, registry rows beside them, the linked pairs below.
void TnFrmVincularRecibosTransacoes::Dispor() {
  processo_->DefinirPosicaoGrade(kGradeEsquerda, "left");
  processo_->DefinirPosicaoGrade(kGradeDireita, "right");
  processo_->DefinirPosicaoGrade(kGradeVinculadosForm, "bottom");
}

// The process's datasets by name (a missing one fails with the table's
// error); a receipt row added on the left starts unselected.
void TnFrmVincularRecibosTransacoes::Vincular() {
  esquerda_ = &processo_->Tab(kGradeEsquerda);
  direita_ = &processo_->Tab(kGradeDireita);
  esquerda_->AfterInsert += [](TnClientDataSet& ds) {
    if (TnField* f = ds.FindField(kSelecionado)) f->DefinirValor(0);
  };
}

// Only visible fields are switched (a hidden one keeps the grid's default);
// names are compared in upper case.
void TnFrmVincularRecibosTransacoes::ConfigurarColunas() {
  for (int i = 0; i < esquerda_->FieldCount(); ++i) {
    const TnField& f = esquerda_->Fields(i);
    if (!f.Visible) continue;
    processo_->Coluna(kGradeEsquerda, f.Nome()).somenteLeitura = !EditaveisEsquerda().count(EmMaiusculas(f.Nome()));
  }
  for (int i = 0; i < direita_->FieldCount(); ++i)
    if (direita_->Fields(i).Visible) processo_->Coluna(kGradeDireita, direita_->Fields(i).Nome()).somenteLeitura = true;
  for (const char* grade : {kGradeEsquerda, kGradeDireita})
    if (processo_->Tab(grade).FindField(kSelecionado)) processo_->Coluna(grade, kSelecionado).caixa = true;
}

void TnFrmVincularRecibosTransacoes::SincronizarRegistrosFocados() {
  for (auto [grade, dados] : {std::pair{kGradeEsquerda, esquerda_}, std::pair{kGradeDireita, direita_}}) {
    const int focada = processo_->LinhaFocada(grade);
    if (focada < 0) continue;  // nothing focused: the current row stays
    dados->CheckBrowseMode();
    dados->SetRecNo(focada + 1);
  }
}

}  // namespace ostrel

namespace nFrmVincularRecibosTransacoes_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, report::Formulario<ostrel::TnFrmVincularRecibosTransacoes>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nFrmVincularRecibosTransacoes_U
