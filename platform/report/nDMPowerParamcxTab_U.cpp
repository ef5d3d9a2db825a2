#include "nDMPowerParamcxTab_U.h"

#include <stdexcept>
#include <utility>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

TnClientDataSet& TnDMPowerParamcxTab::AddTabResultado(std::string nome, std::string caption) {
  if (!grade_.empty()) throw std::logic_error("O processo já tem a grade de resultado " + grade_);
  TnClientDataSet& dados = AddTab(nome, std::move(caption));
  grade_ = std::move(nome);
  return dados;
}

const std::string& TnDMPowerParamcxTab::GradeResultado() const {
  if (grade_.empty()) throw std::logic_error("O processo não tem a grade de resultado");
  return grade_;
}

void TnDMPowerParamcxTab::ConfigurarGridFields() {
  const TnClientDataSet& dados = Tab(GradeResultado());
  for (int i = 0; i < dados.FieldCount(); ++i) {
    const TnField& f = dados.Fields(i);
    TnColunaGrade& c = Coluna(grade_, f.Nome());
    c.legenda = f.Rotulo();
    c.visivel = f.Visible;
    c.formato = f.DisplayFormat;
  }
}

std::optional<TnTotaisGrade> TnDMPowerParamcxTab::TotaisGrade(std::string_view grade) const {
  if (grade_.empty() || !IguaisSemCaixa(grade, grade_) || !gerente_.TemTotais()) return std::nullopt;
  return gerente_.Totais(Tab(grade_));
}

}  // namespace report
