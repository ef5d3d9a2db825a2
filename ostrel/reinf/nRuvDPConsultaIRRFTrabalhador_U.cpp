/*
 * Lists the IRRF figures of the eSocial return beside the payroll's in one grid, a row per person
 * and receita, and marks the cells where the two sides disagree. One column table drives the
 * dataset fields and the widths. A run copies the panel into member fields, stops if the company
 * is not on the simplified layout, loads the rows and then sets up sums and groups.
 * CarregarConsulta reads those member fields, so LerPainel has to come first. Comparisons are made
 * in whole cents, both when rows are filtered and when cells are coloured.
 */
#include "nRuvDPConsultaIRRFTrabalhador_U.h"

#include <cmath>
#include <memory>
#include <string>

#include "nRuvDPConsultaIRRFTrab_U.h"
#include "nRuvSQLConsultaIRRFTrab_U.h"
#include "nRuvSQLConsultaIRRFTrabalhador_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "ostrel/transactions/nRuvDPProcessarEventoRetornoXML_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

// These facts reach the class registration at the end of the unit. The module set here is what
// limits the menu action to the payroll.
constexpr TnFatosClasse kFatosConsultaIRRFTrabalhador{.categoria = menu::kConsultasGerais,
                                                      .caption = "Consulta IRRF Por Trabalhador",
                                                      .ordem = 86,
                                                      .modulo = kModuloFolha,
                                                      .imageIndex = 397,
                                                      .areaTrabalho = "TnRuvDPAreaTrabalhoeSocialWidget",
                                                      .areaTrabalhoNaNuvem = false};

// A width of 0 means that none is set and the grid keeps its own.
struct TnColunaIRRFTrabalhador {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  int largura;
};
constexpr TnDefTipo kValorIRRFTrabalhador{TnTipoCampo::Float};
// The order here is the order of the dataset's fields. The names ending in Q hold the payroll's
// side and their counterparts the return's. A new column also needs a value in CarregarConsulta,
// which fills the fields by name.
const TnColunaIRRFTrabalhador kColunasIRRFTrabalhador[] = {
    {"Cabecalho", {TnTipoCampo::String, 500}, "Empresa", 15},
    {"Codigo", {TnTipoCampo::Integer}, "Código", 15},
    {"Nome", {TnTipoCampo::String, 100}, "Nome", 15},
    {"CPF", {TnTipoCampo::String, 20}, "CPF", 15},
    {"RendTrib", kValorIRRFTrabalhador, "Rendimento Tributável", 0},
    {"Deducao", kValorIRRFTrabalhador, "Dedução", 0},
    {"Suspencao", kValorIRRFTrabalhador, "Suspensão", 0},
    {"BaseIRRF", kValorIRRFTrabalhador, "Base IRRF", 0},
    {"BaseIRRFQ", kValorIRRFTrabalhador, "Base IRRF Tavirel", 0},
    {"VlrCRMen", kValorIRRFTrabalhador, "Valor IR Retido", 0},
    {"ValorIRRFQ", kValorIRRFTrabalhador, "Valor IR Tavirel", 0},
};
// Used for both the footer and the group sums. The names must match those of the column table.
const std::vector<std::string> kSomadosIRRFTrabalhador = {"Suspencao", "BaseIRRF", "Deducao", "RendTrib",
                                                          "VlrCRMen",  "BaseIRRFQ", "ValorIRRFQ"};

// An amount of the statement in cents (empty: 0).
long long CentavosIRRF(const TnValor& v) { return v.EhNulo() ? 0 : std::llround(v.ComoDouble() * 100); }

// The conversion gives 0 for text it cannot read, so a 0 is believed only when the trimmed text is
// exactly "0". With a default of 1, " 0 " gives 0, while an empty text or "abc" gives 1.
int InteiroPainelIRRFTrabalhador(std::string_view texto, int padrao) {
  const std::string_view t = ApararEspacos(texto);
  const int v = InteiroDeTextoOuZero(t);
  return v == 0 && t != "0" ? padrao : v;
}

}  // namespace

void TnRuvDPConsultaIRRFTrabalhador::DataModuleCreate() {
  TnDMPowerParamcxTab::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPConsultaIRRFTrabalhador::CriarParametros() {
  TnDMPowerParamcxTab::CriarParametros();
  TnpqPowerParam& p = Params();
  AdicionarCompetenciaIndicativoIRRF(p);
  p.AddSeparador("Filtros");
  // The active company is read here, once, as the default of the panel item; the run uses whatever
  // the panel holds by then.
  AdicionarEmpresaIRRF(p, Contexto().PegarValorExternalVar("gCodigoEmpresa"));
  AdicionarContratosIRRF(p);
  AdicionarListarIRRF(p);
}

void TnRuvDPConsultaIRRFTrabalhador::AntesConfigurar() {
  TnDMPowerParamcxTab::AntesConfigurar();
  TnClientDataSet& ds = AddTabResultado(kGradeConsultaIRRFTrabalhador, "Consulta IRRF Por Trabalhador");
  for (const TnColunaIRRFTrabalhador& c : kColunasIRRFTrabalhador) {
    TnField& f = ds.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    if (c.tipo.tipo == TnTipoCampo::Float) f.DisplayFormat = "#,##0.00";
  }
  // The fields must all be added before this call, which builds the dataset from them.
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnRuvDPConsultaIRRFTrabalhador::ConfigurarCxGrid() {
  TnDMPowerParamcxTab::ConfigurarCxGrid();
  // The empty list of exceptions leaves no column open to editing.
  SomenteLeituraExceto(kGradeConsultaIRRFTrabalhador, {});
  for (const TnColunaIRRFTrabalhador& c : kColunasIRRFTrabalhador)
    if (c.largura) DefinirLargura(kGradeConsultaIRRFTrabalhador, c.nome, c.largura);
}

// The filter built from the contracts is discarded; the call is made only for its refusal of bad
// text, before Executar uses that text in the statement.
void TnRuvDPConsultaIRRFTrabalhador::ValidarDado() {
  TnDMPowerParamcxTab::ValidarDado();
  // The contracts are an interval of codes: anything else is refused here.
  (void)FilterInterval("CODIGOFUNCCONTR", GetControlValues("pCodigoFuncPessoa"));
}

void TnRuvDPConsultaIRRFTrabalhador::LerPainel() {
  FCodigoEmpresa = InteiroPainelIRRFTrabalhador(GetControlValues("pCodigoEmpresa"), 0);
  // The competence is brought to the first day of its month, so 15/04/2025 becomes 01/04/2025. An
  // empty item gives an empty date.
  FCompet = Param("pCompet").EhNulo() ? TnData() : Param("pCompet").AsDate().InicioDoMes();
  FCodigoFuncPessoa = GetControlValues("pCodigoFuncPessoa");
  FIndicativo = InteiroPainelIRRFTrabalhador(GetControlValues("pIndicativo"), 0);
  // Falls back to 1, which matches neither of the skip tests in CarregarConsulta and so lists
  // every row.
  FListar = InteiroPainelIRRFTrabalhador(GetControlValues("pListar"), 1);
}

void TnRuvDPConsultaIRRFTrabalhador::Executar() {
  TnDMPowerParamcxTab::Executar();
  LerPainel();
  // The check needs the company from LerPainel and comes before the load, so a company off this
  // layout gets the message and neither reprocessing nor query.
  if (!bookkeeping::TneSocialUtil::EhLeiauteSimplicado01_01_00(FCodigoEmpresa)) {
    MsgTree(TnTipoMensagem::AvisoFinal, kMsgIRRFSomenteSimplificado);
    return;
  }
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto("Carregando consulta IRRF por funcionários...");
  CarregarConsulta();
  ConfigurarGridFields();
  ConfigurarGrade();
}

void TnRuvDPConsultaIRRFTrabalhador::ConfigurarGrade() {
  TnGerentecxGrid& gerente = GetGerenteGrid();
  gerente.CriarColunasSomatoriasNoRodapeParaFieldsNumericos(kSomadosIRRFTrabalhador);
  gerente.CriarColunasSomatoriasNoRodapeDeGrupoParaFieldsNumericos(kSomadosIRRFTrabalhador);
  // Grouping by the header text comes before the expansion, which needs the groups to exist.
  gerente.CriarGrupoPelosCampos({"Cabecalho"});
  gerente.ExpandirTodos();
}

void TnRuvDPConsultaIRRFTrabalhador::CarregarConsulta() {
  TnDMConexao& conexao = Contexto().Conexao();
  // Both statements below take the same company and competence.
  const TnParametros valores = ParametrosConsultaIRRF(FCodigoEmpresa, FCompet);
  bool informado = false;
  {
    auto retornos = conexao.Abrir(SqlRetornosInformadosIRRFTrabalhador(), valores);
    // Finding a row is not enough: a null or 0 in the first column does not count as information.
    // The loop ends at the first value that does.
    for (retornos->First(); !retornos->Eof() && !informado; retornos->Next())
      informado = !retornos->Fields(0).EhNulo() && retornos->Fields(0).Valor().ComoInt64() != 0;
  }
  // The list is read after the reprocessing: a worker it brings is listed
  // once, among those with a return.
  if (!informado) ReprocessarRetornosESocial(FCodigoEmpresa, FCompet, TnData::Hoje(), GetMsgTreeLista());
  auto linhas = conexao.Abrir(SqlConsultaIRRFTrabalhador(FIndicativo, FCodigoFuncPessoa), valores);
  TnClientDataSet& grade = Tab(kGradeConsultaIRRFTrabalhador);
  // Clears the rows of an earlier run, so running again replaces them instead of adding to them.
  grade.EmptyDataSet();
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    auto valor = [&](const char* nome) { return linhas->FieldByName(nome).Valor(); };
    // The return's base is the taxable income less the deductions; the suspended amount is shown
    // but not subtracted. An income of 3000.00 with deductions of 607.20 gives 300000 - 60720 =
    // 239280 cents, shown as 2392.80. Working in whole cents keeps binary fractions from making
    // equal amounts look different.
    const long long base = CentavosIRRF(valor("RENDTRIB")) - CentavosIRRF(valor("DEDUCAO"));
    const long long baseFolha = CentavosIRRF(valor("BASEIRRFQ"));
    const long long imposto = CentavosIRRF(valor("VLRCRMEN"));
    const long long impostoFolha = CentavosIRRF(valor("VALORIRRFQ"));
    // Kind 2 looks at the bases and taxes, not at the income: 100.00 of income with 100.00 of
    // deductions has a base of 0 and is dropped unless another of these figures is above zero.
    if (FListar == 2 && !(baseFolha > 0 || impostoFolha > 0 || base > 0 || imposto > 0)) continue;
    // Kind 3 drops a row only when both pairs agree. Null counts as 0 here, so a person without a
    // return and with zeros in the payroll is dropped too.
    if (FListar == 3 && baseFolha == base && impostoFolha == imposto) continue;
    grade.Append();
    // This text is the grouping key: rows share a group only if it is identical, receita included.
    grade.FieldByName("Cabecalho")
        .DefinirValor(TnValor(linhas->FieldByName("CABECALHO").ComoString() +
                              ReceitaESocialIRRF(ApararEspacos(linhas->FieldByName("RECEITA").ComoString()))));
    grade.FieldByName("Codigo").DefinirValor(valor("CODIGO"));
    grade.FieldByName("Nome").DefinirValor(valor("NOME"));
    grade.FieldByName("CPF").DefinirValor(valor("CPF"));
    // Null stays null, so a missing figure shows as a blank cell and not as 0.00. CorDaCelula
    // relies on this to leave such cells uncoloured.
    for (const auto& [campo, coluna] : {std::pair{"RendTrib", "RENDTRIB"}, std::pair{"Deducao", "DEDUCAO"},
                                        std::pair{"Suspencao", "SUSPENCAO"}, std::pair{"BaseIRRFQ", "BASEIRRFQ"},
                                        std::pair{"VlrCRMen", "VLRCRMEN"}, std::pair{"ValorIRRFQ", "VALORIRRFQ"}})
      grade.FieldByName(campo).DefinirValor(valor(coluna).EhNulo() ? TnValor() : TnValor(valor(coluna).ComoDouble()));
    // The computed base is written even when the return's figures are null, so such a row shows
    // 0.00 here beside blank cells.
    grade.FieldByName("BaseIRRF").DefinirValor(TnValor(static_cast<double>(base) / 100));
    grade.Post();
  }
  grade.First();
}

// A base cell (and the identity) when the bases differ, a tax cell (and the
// identity) when the taxes differ; a blank cell never.
std::string TnRuvDPConsultaIRRFTrabalhador::CorDaCelula(std::string_view grade, int linha, std::string_view campo) {
  const TnClientDataSet& ds = Tab(grade);
  // Reads the cell by row number and field index, without moving the dataset's current record.
  auto valor = [&](const char* nome) { return ds.Valor(linha, ds.FieldByName(nome).Indice()); };
  const TnValor texto = valor(std::string(campo).c_str());
  // A third party without a return and with a payroll tax of 15.00 has a blank VlrCRMen, which
  // stays plain, while its ValorIRRFQ turns red because 1500 cents differ from 0.
  if (texto.EhNulo() || ApararEspacos(texto.ComoString()).empty()) return {};
  const bool identidade = campo == "Codigo" || campo == "Nome" || campo == "CPF";
  const bool base = campo == "BaseIRRFQ" || campo == "BaseIRRF";
  const bool imposto = campo == "ValorIRRFQ" || campo == "VlrCRMen";
  // The identity cells take part in both tests, so a difference in either the base or the tax
  // marks the person.
  if ((base || identidade) && CentavosIRRF(valor("BaseIRRFQ")) != CentavosIRRF(valor("BaseIRRF"))) return "red";
  if ((imposto || identidade) && CentavosIRRF(valor("ValorIRRFQ")) != CentavosIRRF(valor("VlrCRMen"))) return "red";
  return {};
}

}  // namespace ostrel

namespace nRuvDPConsultaIRRFTrabalhador_U {
namespace {
// Ties the class to its facts, which is how the screen can be found by name and gets its menu
// action.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPConsultaIRRFTrabalhador>(
                                           ostrel::kFatosConsultaIRRFTrabalhador));
}  // namespace
// Supplies the Inicializar and Finalizar that the header declares for this unit.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPConsultaIRRFTrabalhador_U
