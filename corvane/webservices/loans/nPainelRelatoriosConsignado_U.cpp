/*
 * Supplies the parameter panel, the value readers and the dataset and grid set-up that the
 * payroll-loan report screens have in common. A result dataset gets its fields from a table of
 * definitions, and the grid later takes captions and formats from those same fields. The dataset
 * must therefore have its fields before its grid is configured.
 */
#include "nPainelRelatoriosConsignado_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// Each item's expressions test the other item. With both empty, both are enabled and required;
// once a company is typed, the group stops being required, is disabled and is cleared, and the
// reverse holds for a typed group.
void AdicionarGrupoOuEmpresas(TnpqPowerParam& p, const char* legendaEmpresa) {
  const std::string grupo = kParamConsignadoGrupo, empresa = kParamConsignadoEmpresa;
  p.AddItemEntrada(grupo, "Grupo Processamento", "CODIGOGRUPOPROC")
      .SetExpressao(TnSlotExpressao::Enabled, "VAZIO(" + empresa + ")")
      .SetExpressao(TnSlotExpressao::Required, "VAZIO(" + empresa + ")")
      .SetExpressao(TnSlotExpressao::Clear, "NOT(VAZIO(" + empresa + "))");
  p.AddItem(empresa, legendaEmpresa, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetExpressao(TnSlotExpressao::Enabled, "VAZIO(" + grupo + ")")
      .SetExpressao(TnSlotExpressao::Required, "VAZIO(" + grupo + ")")
      .SetExpressao(TnSlotExpressao::Clear, "NOT(VAZIO(" + grupo + "))");
}

void AdicionarSelecao(TnpqPowerParam& p, const char* alias, const char* legenda) {
  p.AddItem(alias, legenda, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
}

// Any day typed within a month yields the same competence: the 17th becomes the 1st.
TnData CompetenciaDoParametro(TnDMPowerParam& processo, const char* alias) {
  const TnpqParamItem& item = processo.Param(alias);
  return item.EhNulo() ? TnData() : item.AsDate().InicioDoMes();
}

// A typed 0 and an empty item give the same result, so callers cannot tell them apart.
int InteiroDoParametro(TnDMPowerParam& processo, const char* alias) {
  const TnpqParamItem& item = processo.Param(alias);
  return item.EhNulo() ? 0 : item.AsInteger();
}

namespace {

void AdicionarCampo(TnClientDataSet& ds, const TnCampoRelatorioConsignado& c) {
  TnField& f = ds.AdicionarCampo(c.nome, c.tipo);
  f.DisplayLabel = c.legenda;
  if (c.tipo.tipo == TnTipoCampo::FMTBCD || c.tipo.tipo == TnTipoCampo::Float) f.DisplayFormat = "#,##0.00";
}

// Runs after the fields have been added, since the dataset is created from those definitions.
void Criar(TnClientDataSet& ds) {
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

}  // namespace

void CriarCamposRelatorio(TnClientDataSet& ds, std::span<const TnCampoRelatorioConsignado> campos) {
  for (const TnCampoRelatorioConsignado& c : campos) AdicionarCampo(ds, c);
  Criar(ds);
}

void CriarCamposRelatorio(TnClientDataSet& ds, std::span<const TnCampoRelatorioConsignado> campos,
                          std::initializer_list<const char*> nomes) {
  for (const char* nome : nomes) {
    const TnCampoRelatorioConsignado* achado = nullptr;
    // Compared as text, not by pointer. The scan has no early exit, so if a name occurred twice in
    // `campos` the later definition would win.
    for (const TnCampoRelatorioConsignado& c : campos)
      if (std::string_view(c.nome) == nome) achado = &c;
    // An unknown name is a programming error and stops before the dataset is created, though
    // fields named earlier in the list have already been added.
    if (!achado) throw std::logic_error(std::string("Campo de relatório desconhecido: ") + nome);
    AdicionarCampo(ds, *achado);
  }
  Criar(ds);
}

void ConfigurarGradeRelatorio(TnDMPowerParamcxGrid& processo, const char* grade) {
  processo.SomenteLeituraExceto(grade, {});
  const TnClientDataSet& dados = processo.Tab(grade);
  // Walks the fields of the dataset, looking up each column by field name, so the order of the
  // grid's columns does not matter.
  for (int i = 0; i < dados.FieldCount(); ++i) {
    const TnField& f = dados.Fields(i);
    TnColunaGrade& c = processo.Coluna(grade, f.Nome());
    c.legenda = f.Rotulo();
    c.formato = f.DisplayFormat;
  }
}

}  // namespace corvane
