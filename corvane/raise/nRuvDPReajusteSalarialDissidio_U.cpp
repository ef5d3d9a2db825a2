/*
 * Previews a collective salary raise in a grid and, when the person saves, writes the rows into
 * the salary history. The panel items become the F... fields in ValidarDado; Executar loads the
 * database rows into keyed maps through CarregarCursores, walks the companies and contracts, and
 * appends a row per contract or per class type of a teacher. The person may then correct or delete
 * rows before Gravar inserts them in one transaction. Gravar takes the amounts from the grid but
 * the reason and description from the fields of the last ValidarDado, so it depends on a preview
 * having run. The cursors live just for the length of a preview or a save, which is why both load
 * them again.
 */
#include "nRuvDPReajusteSalarialDissidio_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nUtilSalario_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncSalario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosReajusteSalarialDissidio{.categoria = menu::kHistoricoSalario,
                                                       .caption = "Reajuste Salarial Dissídio Coletivo",
                                                       .ordem = 40};

// These aliases tie the panel together: CriarParametros creates the items under them, ValidarDado
// reads them back, and EnParam uses them to put an error on the item that caused it. An alias
// changed as a literal in one place would break that link.
constexpr const char* kParamReajDataAlteracao = "pDataAlteracao";
constexpr const char* kParamReajMotivo = "pCodigoMotivo";
constexpr const char* kParamReajDataEfeito = "pDataEfeito";
constexpr const char* kParamReajDescrSal = "pDescrSal";
constexpr const char* kParamReajAplicar = "pAplicar";
constexpr const char* kParamReajIntegrar = "pIntegrar";
constexpr const char* kParamReajConsiderarNormativo = "pConsiderarNormativo";
constexpr const char* kParamReajDataDissidio = "pDataDissidio";
constexpr const char* kParamReajPercentualGeral = "pPercentualGeral";
constexpr const char* kParamReajDiaCalcPerc = "pDiaCalcPerc";
constexpr const char* kParamReajGrid = "pGrid";
constexpr const char* kParamReajEmpresa = "pCodigoEmpresa";
constexpr const char* kParamReajEstab = "pCodigoEstab";
constexpr const char* kParamReajClassifOrgan = "pClassifOrgan";
constexpr const char* kParamReajFuncContr = "pCodigoFuncContr";
constexpr const char* kParamReajProfTipoAula = "pCodigoProfTipoAula";
constexpr const char* kParamReajSind = "pCodigoSind";
constexpr const char* kParamReajTipoContr = "pCodigoTipoContr1";

// Taken by ValidarDado when the day is left blank on the panel; the item itself has no default
// value.
constexpr int kDiaCalcPercPadrao = 14;
// Stored in ORIGEMDADO by both inserts, so the FUNCSALARIO row and its FUNCSALARIOPROF rows carry
// the same origin.
constexpr int kOrigemDadoReajuste = 2;

// ---------------------------------------------------------------- statements

// The salary row in force at :pData of each contract (the latest start not
// after it, and of that day the highest SEQ); a teacher's row once per class
// type, with its class value. "%0:s": the company and contract selection.
constexpr const char* kTextoFuncSalario16 =
    "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.VALORSAL, FS.COMPLSAL, FS.ANTECSAL, "
    "FS.SALCARNE, FS.TIPOSALARIO, FP.CODIGOPROFTIPOAULA, FP.VALORAULA, FS.SEQ, FS.DATAEFEITO "
    "FROM FUNCSALARIO FS "
    "LEFT JOIN FUNCSALARIOPROF FP ON FP.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = "
    "FS.CODIGOFUNCCONTR AND FP.DATAINICIAL = FS.DATAINICIAL AND FP.SEQFUNCSALARIO = FS.SEQ "
    "WHERE FS.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSALARIO S2 WHERE S2.CODIGOEMPRESA = "
    "FS.CODIGOEMPRESA AND S2.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND S2.DATAINICIAL <= :pData) "
    "AND FS.SEQ = (SELECT MAX(S3.SEQ) FROM FUNCSALARIO S3 WHERE S3.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
    "S3.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND S3.DATAINICIAL = FS.DATAINICIAL) %0:s";

// The contracts not terminated before :pDataFinal with their union,
// location, schedule and salary start in force then; a teacher once per
// class type of that salary row whose contract is open at the date.
// "%0:s": the panel's selections.
constexpr const char* kTextoFuncionariosDissidio =
    "SELECT FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, P.NOMEFUNC, FC.DATAADM, FC.DATADEM, "
    "FC.CODIGOTIPOCONTR, FS.CODIGOSIND, FE.CODIGOESCALA, SAL.DATAINICIAL AS DATASALARIO, "
    "FP.CODIGOPROFTIPOAULA, PT.DESCRPROFTIPOAULA "
    "FROM FUNCCONTRATO FC "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "JOIN FUNCSALARIO SAL ON SAL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND SAL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND SAL.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSALARIO S2 WHERE S2.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND S2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND S2.DATAINICIAL <= :pDataFinal) "
    "AND SAL.SEQ = (SELECT MAX(S3.SEQ) FROM FUNCSALARIO S3 WHERE S3.CODIGOEMPRESA = SAL.CODIGOEMPRESA AND "
    "S3.CODIGOFUNCCONTR = SAL.CODIGOFUNCCONTR AND S3.DATAINICIAL = SAL.DATAINICIAL) "
    "LEFT JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR AND FS.DATAINICIAL = (SELECT MAX(S4.DATAINICIAL) FROM FUNCSINDICATO S4 WHERE "
    "S4.CODIGOEMPRESA = FC.CODIGOEMPRESA AND S4.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND S4.DATAINICIAL <= "
    ":pDataFinal) "
    "LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND L2.DATATRANSF <= :pDataFinal) "
    "LEFT JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FE.DATAINICIAL = (SELECT MAX(E2.DATAINICIAL) FROM FUNCESCALA E2 WHERE E2.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND E2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND E2.DATAINICIAL <= :pDataFinal) "
    "LEFT JOIN FUNCSALARIOPROF FP ON FP.CODIGOEMPRESA = SAL.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = "
    "SAL.CODIGOFUNCCONTR AND FP.DATAINICIAL = SAL.DATAINICIAL AND FP.SEQFUNCSALARIO = SAL.SEQ "
    "LEFT JOIN PROFTIPOAULA PT ON PT.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PT.CODIGOPROFTIPOAULA = "
    "FP.CODIGOPROFTIPOAULA "
    "WHERE (FC.DATADEM IS NULL OR FC.DATADEM >= :pDataFinal) "
    "AND (FP.CODIGOPROFTIPOAULA IS NULL OR EXISTS (SELECT 1 FROM FUNCCONTRATOPROF CP WHERE CP.CODIGOEMPRESA = "
    "FP.CODIGOEMPRESA AND CP.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND CP.CODIGOPROFTIPOAULA = "
    "FP.CODIGOPROFTIPOAULA AND CP.DATAINICIAL <= :pDataFinal AND (CP.DATAFINAL IS NULL OR CP.DATAFINAL >= "
    ":pDataFinal))) %0:s "
    "ORDER BY FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FP.CODIGOPROFTIPOAULA";

// The union's normative salary of each contract: the union in force at
// :pData, its normative row of the latest start not after :pDataDissidio.
// "%0:s": the company and contract selection.
constexpr const char* kTextoNormativoDissidio =
    "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.CODIGOSIND, SN.ESCALA, SN.NORMATBASICO AS VLRSALNORMATIVO "
    "FROM FUNCSINDICATO FS "
    "JOIN SINDNORMATIVO SN ON SN.CODIGOSIND = FS.CODIGOSIND AND SN.DATAINICIAL = (SELECT MAX(N2.DATAINICIAL) "
    "FROM SINDNORMATIVO N2 WHERE N2.CODIGOSIND = FS.CODIGOSIND AND N2.DATAINICIAL <= :pDataDissidio) "
    "WHERE FS.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSINDICATO S2 WHERE S2.CODIGOEMPRESA = "
    "FS.CODIGOEMPRESA AND S2.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND S2.DATAINICIAL <= :pData) %0:s "
    "ORDER BY FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, SN.CODIGOSINDDISSIDIO";

// The start date is bound here as :Data, while the class type insert binds it as :DataInicial.
// GravarLinha fills both names from the same value, since one parameter list serves the two
// statements.
constexpr const char* kTextoFuncSalarioIns =
    "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESTRUTSAL, CODIGOTABSAL, "
    "CODIGOMOTIVO, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, SALCARNE, PERCAUMENTO, DESCRSAL, SEQ, DATAEFEITO, "
    "ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:CodigoEmpresa, :CodigoFuncContr, :Data, "
    ":CodigoEstrutSal, :CodigoTabSal, :CodigoMotivo, :TipoSalario, :ValorSal, :ComplSal, :AntecSal, :SalCarne, "
    ":PercAumento, :DescrSal, :Seq, :DataEfeito, :OrigemDado, :CodigoUsuario, :DataHoraLcto)";

// Hangs a class value on its salary row through company, contract, start date and SEQFUNCSALARIO,
// which must equal the SEQ of that FUNCSALARIO row. The selects above join on the same four
// columns, so a row with another sequence would not be found as part of that salary.
constexpr const char* kTextoFuncSalarioProfIns =
    "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
    "CODIGOPROFTIPOAULA, VALORAULA, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:CodigoEmpresa, "
    ":CodigoFuncContr, :DataInicial, :SeqFuncSalario, :CodigoProfTipoAula, :ValorAula, :OrigemDado, "
    ":CodigoUsuario, :DataHoraLcto)";

// ---------------------------------------------------------------- the result grid

struct TnCampoResultadoDissidio {
  // Both the dataset field name and the grid column name; the code that fills and saves the rows
  // looks the fields up by this text.
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  // A hidden field still exists in the dataset: DataInicial and TipoSalario are not shown, yet
  // GravarLinha reads both to write the salary row.
  bool visivel = true;
  const char* formato = "";
};

constexpr const char* kFormatoValorDissidio = "#,##0.00";
// The one list behind the result grid: AntesConfigurar creates the fields from it,
// DepoisConfigurar sets up the columns, and Executar opens and locks the fields by it. A new
// column needs its entry here and a value in AdicionarLinha.
const TnCampoResultadoDissidio kCamposResultadoDissidio[] = {
    {"CodigoEmpresa", {TnTipoCampo::Integer}, "Empresa"},
    {"NomeEmpresa", {TnTipoCampo::String, 50}, "Nome"},
    {"CodigoEstab", {TnTipoCampo::Integer}, "Filial"},
    {"CodigoFuncContr", {TnTipoCampo::Integer}, "Funcionário"},
    {"NomeFunc", {TnTipoCampo::String, 50}, "Nome"},
    {"DataAdm", {TnTipoCampo::Date}, "Admissão"},
    {"DataInicial", {TnTipoCampo::Date}, "Data Inicial", false},
    {"DataEfeito", {TnTipoCampo::Date}, "Data Efeito"},
    {"TipoSalario", {TnTipoCampo::Integer}, "Tipo Salário", false},
    {"DescrTipoSalario", {TnTipoCampo::String, 20}, "Tipo Salário"},
    {"CodigoProfTipoAula", {TnTipoCampo::Integer}, "Tipo Aula"},
    {"DescrProfTipoAula", {TnTipoCampo::String, 20}, "Descrição"},
    {"SalarioAnterior", {TnTipoCampo::FMTBCD, 0, 18, 2}, "Salário Anterior", true, kFormatoValorDissidio},
    {"AntecipacaoAnterior", {TnTipoCampo::FMTBCD, 0, 18, 6}, "Antecipação Anterior", true, kFormatoValorDissidio},
    {"ComplementoAnterior", {TnTipoCampo::FMTBCD, 0, 18, 6}, "Complemento Anterior", true, kFormatoValorDissidio},
    {"Percentual", {TnTipoCampo::FMTBCD, 0, 18, 4}, "Percentual", true, "#,####0.0000"},
    {"SalarioAtual", {TnTipoCampo::FMTBCD, 0, 18, 2}, "Salário Atual", true, kFormatoValorDissidio},
    {"AntecipacaoAtual", {TnTipoCampo::FMTBCD, 0, 18, 6}, "Antecipação Atual", true, kFormatoValorDissidio},
    {"ComplementoAtual", {TnTipoCampo::FMTBCD, 0, 18, 6}, "Complemento Atual", true, kFormatoValorDissidio},
};
// After a preview the person changes only these.
const std::vector<std::string> kEditaveisDissidio = {"DataEfeito", "SalarioAtual", "AntecipacaoAtual",
                                                     "ComplementoAtual"};

// Null counts as zero. The map keys rely on this: a salary without a class type is stored under
// type 0, and the lookup for a contract whose class type is null asks for 0 as well, so the two
// meet.
int InteiroOuZeroReaj(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInteger(); }
TnDecimal DecimalOuZeroReaj(const TnField& f) { return f.EhNulo() ? TnDecimal(0) : f.ComoDecimal(); }

// The start dates of the unions' normative salaries, the newest first, each
// captioned with the unions that have a normative row starting then: what
// "Data Dissídio" offers to pick (another date is still taken: the
// normative in force at it applies).
std::string DatasNormativoDissidio() {
  // The descending date order matters to the loop below, which compares each row with the last
  // entry alone; equal dates have to arrive next to each other to be gathered into one.
  auto linhas = ExecutarSQL(
      "SELECT N.DATAINICIAL, S.NOMESIND FROM SINDNORMATIVO N JOIN SINDICATO S ON S.CODIGOSIND = N.CODIGOSIND "
      "WHERE N.DATAINICIAL IS NOT NULL ORDER BY N.DATAINICIAL DESC, S.NOMESIND");
  std::vector<TnNomeValor> datas;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const std::string data = linhas->FieldByName("DATAINICIAL").ComoData().ParaTextoBR();
    const std::string sindicato = linhas->FieldByName("NOMESIND").ComoString();
    // Two unions starting on the same day give one entry, captioned with the date and then both
    // names separated by a comma. A name already in the caption is not added again, so a union
    // with several normative rows of that day appears once.
    if (!datas.empty() && datas.back().valor == data) {
      if (datas.back().legenda.find(sindicato) == std::string::npos) datas.back().legenda += ", " + sindicato;
      continue;
    }
    datas.push_back({data + " - " + sindicato, data});
  }
  // The date text serves as the value and the longer text as the caption, so what the panel item
  // receives on a pick is the bare date.
  return TnNomesValores(std::move(datas)).Escrever(";");
}

// What the progress display shows of the company and the worker at hand.
std::string TextoProgressoEmpresaDissidio(int empresa, const std::string& nome) {
  return "Empresa " + std::to_string(empresa) + " - " + nome;
}
std::string TextoProgressoFuncionarioDissidio(int contrato, const std::string& nome) {
  return "Funcionário " + std::to_string(contrato) + " - " + nome;
}

// The text of a statement kept by name with its "%0:s" replaced.
std::string TextoComFiltroDissidio(const char* nome, const std::string& filtro) {
  // The statements are found by the names registered in kUnidade at the end. A name without a
  // statement is a programming error and not a wrong input, hence the logic_error instead of an
  // error on a panel item.
  const std::string* texto = PegarSQLNomeado(nome, TnSQLNomeado::kGeral);
  if (!texto) throw std::logic_error(std::string("Instrução não registrada: ") + nome);
  return SubstituirSemCaixa(*texto, "%0:s", filtro);
}

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDPReajusteSalarialDissidio::CriarParametros() {
  // Builds the panel after the items of the base class. Items marked as required and the defaults
  // here shape what ValidarDado meets, but that method still has its own fallback for a blank
  // item.
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Reajuste Salarial Dissídio Coletivo");
  p.AddItemEntrada(kParamReajDataAlteracao, "Data Alteração", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetRequired(true);
  p.AddItemEntrada(kParamReajMotivo, "Motivo", "FUNCSALARIO_CODIGOMOTIVO").SetRequired(true);
  p.AddItemEntrada(kParamReajDataEfeito, "Data Efeito", "DICDATAEFEITOSAL").SetControle(TnControleParam::Data);
  p.AddItem(kParamReajDescrSal, "Descrição", {TnTipoCampo::String, 999});
  // The value is a list of codes separated by semicolons, and the default marks all three parts.
  // ValidarDado splits it into the three flags of FOpcoes.
  p.AddItem(kParamReajAplicar, "Aplicar Sobre", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Salário=1;Antecipação=2;Complemento=3")
      .SetValorPadrao("1;2;3")
      .SetRequired(true);
  p.AddItem(kParamReajIntegrar, "Integrar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Individual=1;Todos ao Salário=2")
      .SetValorPadrao("1")
      .SetRequired(true);
  p.AddItem(kParamReajConsiderarNormativo, "Considerar Normativo", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Sempre=1;Somente quando menor=2;Não Considerar=3")
      .SetValorPadrao("1")
      .SetRequired(true);
  // The pick list comes from the database, so it is left empty when there is no context or no
  // connection, and the panel can still be built. Other values are accepted because the normative
  // in force at any date can be asked for, not just at the dates on which one starts.
  p.AddItem(kParamReajDataDissidio, "Data Dissídio", {TnTipoCampo::Date}, TnControleParam::Combo)
      .SetHint("Data Inicial do salário normativo do sindicato")
      .SetNomesValores(TemContexto() && Contexto().TemConexao() ? DatasNormativoDissidio() : std::string())
      .SetAceitaOutrosValores(true)
      .SetRequired(true);
  p.AddItemEntrada(kParamReajPercentualGeral, "Percentual geral Dissídio", "DICVALOR4").SetRequired(true);
  p.AddItem(kParamReajDiaCalcPerc, "Dia para o Cálculo do Perc.", {TnTipoCampo::String, 10});
  // The grid is held as one text of date and percentage pairs, which LerPercentuaisDissidio turns
  // into FcurPercDissidio during validation.
  p.AddItem(kParamReajGrid, "Percentuais Dissídio", {TnTipoCampo::String, 2000})
      .SetColunasGrade({{"DataInicial", "Data Inicial", {TnTipoCampo::Date}},
                        {"Percentual", "Percentual", {TnTipoCampo::FMTBCD, 0, 18, 4}}})
      .SetHint("Percentual por mês de admissão: dd/mm/aaaa=percentual;dd/mm/aaaa=percentual");
  p.AddSeparador("[Filtros]");
  p.AddItem(kParamReajEmpresa, "Empresa", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamReajEstab, "Filial", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamReajClassifOrgan, "Organograma", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamReajFuncContr, "Funcionário", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamReajProfTipoAula, "Tipo Aula", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamReajSind, "Sindicato", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamReajTipoContr, "Tipo Contrato", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
}

// The date of the normative salary is asked exactly while the normative is used.
void TnRuvDPReajusteSalarialDissidio::npqPowerParamParamChange(TnpqParamItem& item, const TnValor& anterior) {
  TnDMPowerParamcxGrid::npqPowerParamParamChange(item, anterior);
  if (!IguaisSemCaixa(item.Alias(), kParamReajConsiderarNormativo)) return;
  // An empty choice counts as using the normative, so the date stays enabled and required until
  // the person explicitly picks not to consider it.
  const bool usa = item.EhNulo() || item.AsInteger() != static_cast<int>(TnUsoNormativo::NaoConsiderar);
  // Enabled and required change together; a disabled item that stayed required would demand a
  // value nobody could enter.
  Param(kParamReajDataDissidio).SetEnabled(usa).SetRequired(usa);
}

// Defines the result dataset before the grid is configured. All fields must be added before
// CreateDataSet, which builds the dataset from them.
void TnRuvDPReajusteSalarialDissidio::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& g = AddTab(kGradeResultadoDissidio, "Resultados");
  for (const TnCampoResultadoDissidio& c : kCamposResultadoDissidio) {
    TnField& f = g.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
    f.DisplayFormat = c.formato;
  }
  g.CreateDataSet();
}

// Applies the looks and the limits of the grid, which need the tab made in AntesConfigurar, and
// adds the save and cancel tools. It ends by clearing the change mark, as an empty grid holds
// nothing to save.
void TnRuvDPReajusteSalarialDissidio::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  for (const TnCampoResultadoDissidio& c : kCamposResultadoDissidio) {
    if (!c.visivel) DefinirVisivel(kGradeResultadoDissidio, c.nome, false);
    Coluna(kGradeResultadoDissidio, c.nome).formato = c.formato;
  }
  SomenteLeituraExceto(kGradeResultadoDissidio, kEditaveisDissidio);
  // Deleting a row is how the person leaves a worker out of the raise: Gravar goes through the
  // rows that remain and does not go back to the selection.
  PermitirExcluirLinhas(kGradeResultadoDissidio, true);
  // A first guess from the active company. Executar decides again from the companies it really
  // went through, which may be others.
  AjustarColunasProfessor(payroll::EmpresaUtilizaCalculoProf(PegarEmpresaAtiva()));
  AddFerramenta({.nome = kFerramentaGravarDissidio, .caption = "Gravar"}, [this] { Gravar(); });
  AddFerramenta({.nome = kFerramentaCancelarDissidio, .caption = "Cancelar"}, [this] { Cancelar(); });
  SetTemAlteracoes(false);
}

void TnRuvDPReajusteSalarialDissidio::AjustarColunasProfessor(bool mostrar) {
  DefinirVisivel(kGradeResultadoDissidio, "CodigoProfTipoAula", mostrar);
  DefinirVisivel(kGradeResultadoDissidio, "DescrProfTipoAula", mostrar);
}

// ---------------------------------------------------------------- the panel

void TnRuvDPReajusteSalarialDissidio::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  // The former preview goes before the new values are read. Gravar combines the grid rows with
  // FCodigoMotivo and FDescrSal, so rows left from an earlier panel would be saved under the new
  // reason and description.
  Resultado().EsvaziarLinhas();
  const auto texto = [this](const char* alias) { return std::string(ApararEspacos(GetControlValues(alias))); };
  const auto data = [this](const char* alias) { return Param(alias).EhNulo() ? TnData() : Param(alias).AsDate(); };
  // Blank text gives the fallback of the caller, which need not be the default shown on the panel.
  // Both failures of std::stoi, no number and a number out of range, are caught here and reported
  // on the item.
  const auto inteiro = [&](const char* alias, int padrao) {
    const std::string t = texto(alias);
    if (t.empty()) return padrao;
    try {
      return std::stoi(t);
    } catch (const std::exception&) {
      throw EnParam(alias, "Valor inválido: " + t);
    }
  };
  FCodigoEmpresa = texto(kParamReajEmpresa);
  FCodigoEstab = texto(kParamReajEstab);
  FCodigoFuncContr = texto(kParamReajFuncContr);
  FClassifOrgan = texto(kParamReajClassifOrgan);
  FCodigoSind = texto(kParamReajSind);
  FCodigoTipoContr = texto(kParamReajTipoContr);
  FCodigoProfTipoAula = texto(kParamReajProfTipoAula);
  FDescrSal = texto(kParamReajDescrSal);
  FDataAlteracao = data(kParamReajDataAlteracao);
  FDataDissidio = data(kParamReajDataDissidio);
  FDataEfeito = data(kParamReajDataEfeito);
  FCodigoMotivo = Param(kParamReajMotivo).EhNulo() ? 0 : Param(kParamReajMotivo).AsInteger();
  // The added semicolons let a code be searched as a whole entry, the first and last included. A
  // choice of "1;3" becomes ";1;3;", which contains ";1;" and ";3;" but not ";2;": salary and
  // complement are raised, the advance is not.
  const std::string aplicar = ";" + texto(kParamReajAplicar) + ";";
  FOpcoes.salario = aplicar.find(";1;") != std::string::npos;
  FOpcoes.antecipacao = aplicar.find(";2;") != std::string::npos;
  FOpcoes.complemento = aplicar.find(";3;") != std::string::npos;
  // A blank choice falls back to 2, everything into the salary, although the panel proposes 1.
  FIntegrar = inteiro(kParamReajIntegrar, 2);
  // Blank gives 0, which like 3 or an unknown code ends as NaoConsiderar; just 1 and 2 bring the
  // normative into the calculation.
  const int normativo = inteiro(kParamReajConsiderarNormativo, 0);
  FOpcoes.normativo = normativo == 1   ? TnUsoNormativo::Sempre
                      : normativo == 2 ? TnUsoNormativo::SomenteQuandoMenor
                                       : TnUsoNormativo::NaoConsiderar;
  FPercentualGeral = Param(kParamReajPercentualGeral).EhNulo() ? TnDecimal(0) : Param(kParamReajPercentualGeral).AsDecimal();
  FDiaCalcPerc = inteiro(kParamReajDiaCalcPerc, kDiaCalcPercPadrao);
  // The parser reports a malformed list with invalid_argument; it is passed on as an error on the
  // percentages item, so the message appears where the text was typed.
  try {
    FcurPercDissidio = LerPercentuaisDissidio(GetControlValues(kParamReajGrid));
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamReajGrid, e.what());
  }
}

// Looks up the kind of change of the chosen reason and asks the payroll rule whether that kind
// needs an effect date. A missing reason or an empty kind is treated as kind 0. The lookup runs on
// every call, and both the preview and the save call it per row.
bool TnRuvDPReajusteSalarialDissidio::MotivoExigeDataEfeito() const {
  const TnValor tipo = PegarValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = :M", {{"M", FCodigoMotivo}});
  return TipoAlteracaoExigeDataEfeito(tipo.EhNulo() ? 0 : tipo.ComoInteger());
}

// One condition per filled selection, every value bound; a selection that
// is no interval stops the run on its item.
std::string TnRuvDPReajusteSalarialDissidio::PegarFiltroSQL(TnParametros& parametros) const {
  // One selection of the panel: the item to blame for an error, its text, the column it limits,
  // how its values are read and the prefix of its parameters. The text is a reference to a field
  // of this object, so the list must not outlive the call.
  struct TnSelecao {
    const char* alias;
    const std::string& texto;
    const char* coluna;
    int tipo;
    const char* prefixo;
  };
  // The column prefixes are the table aliases of kTextoFuncionariosDissidio, where FS is the union
  // table and FL the location. The filter fits that statement alone. FL, FS and FP are outer joins
  // there, so a filled selection on one of them also drops contracts that have no such row. The
  // parameter prefixes differ to keep the bound values apart.
  const TnSelecao selecoes[] = {
      {kParamReajEmpresa, FCodigoEmpresa, "FC.CODIGOEMPRESA", kInclusaoInteiro, "pFiltroEmpresa"},
      {kParamReajFuncContr, FCodigoFuncContr, "FC.CODIGOFUNCCONTR", kInclusaoInteiro, "pFiltroContrato"},
      {kParamReajEstab, FCodigoEstab, "FL.CODIGOESTAB", kInclusaoInteiro, "pFiltroEstab"},
      {kParamReajClassifOrgan, FClassifOrgan, "FL.CLASSIFORGAN", kInclusaoTexto, "pFiltroOrgan"},
      {kParamReajSind, FCodigoSind, "FS.CODIGOSIND", kInclusaoInteiro, "pFiltroSind"},
      {kParamReajTipoContr, FCodigoTipoContr, "FC.CODIGOTIPOCONTR", kInclusaoInteiro, "pFiltroTipoContr"},
      {kParamReajProfTipoAula, FCodigoProfTipoAula, "FP.CODIGOPROFTIPOAULA", kInclusaoInteiro, "pFiltroTipoAula"},
  };
  std::string filtro;
  for (const TnSelecao& s : selecoes) {
    try {
      filtro += CondicaoIntervalo(s.coluna, s.texto, s.tipo, s.prefixo, parametros);
    } catch (const std::invalid_argument& e) {
      throw EnParam(s.alias, e.what());
    }
  }
  return filtro;
}

// The narrower filter for the salary and the normative statements, which both call their main
// table FS. CarregarCursores runs PegarFiltroSQL first on the same two texts, so a bad contract
// selection is normally reported on its own item before this one is reached.
std::string TnRuvDPReajusteSalarialDissidio::FiltroEmpresaContrato(TnParametros& parametros) const {
  try {
    return CondicaoIntervalo("FS.CODIGOEMPRESA", FCodigoEmpresa, kInclusaoInteiro, "pFiltroEmpresa", parametros) +
           CondicaoIntervalo("FS.CODIGOFUNCCONTR", FCodigoFuncContr, kInclusaoInteiro, "pFiltroContrato",
                             parametros);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamReajEmpresa, e.what());
  }
}

// ---------------------------------------------------------------- the preview

void TnRuvDPReajusteSalarialDissidio::Executar() {
  // The previous preview left the fields outside kEditaveisDissidio read-only, and AdicionarLinha
  // has to write nearly all of them, so they are opened first and locked again by the guard below.
  TnDMPowerParamcxGrid::Executar();
  TnClientDataSet& g = Resultado();
  for (const TnCampoResultadoDissidio& c : kCamposResultadoDissidio) g.FieldByName(c.nome).ReadOnly = false;
  SetTemAlteracoes(true);
  // Ends the preview however it finishes. The destructor also runs when a query or a selection
  // throws, so the cursors are dropped, the fields are locked again and the grid stands on its
  // first row. It is created before CarregarCursores so that a half-finished load is cleared too.
  struct TnFimPrevia {
    TnRuvDPReajusteSalarialDissidio& dm;
    ~TnFimPrevia() {
      dm.FcurFunc.reset();
      dm.FcurFuncSal.clear();
      dm.FCurNormativo.clear();
      dm.FcurEscala.clear();
      dm.FCurFuncContratoProf.clear();
      TnClientDataSet& r = dm.Resultado();
      for (const TnCampoResultadoDissidio& c : kCamposResultadoDissidio) {
        bool editavel = false;
        for (const std::string& e : kEditaveisDissidio) editavel = editavel || IguaisSemCaixa(e, c.nome);
        r.FieldByName(c.nome).ReadOnly = !editavel;
      }
      r.First();
    }
  } fim{*this};
  CarregarCursores();
  TnParametros pe;
  // Built apart from the other filters because this statement has no table alias. The WHERE 1 = 1
  // in the query gives the condition something to be appended to.
  const std::string filtroEmpresa = [&] {
    try {
      return CondicaoIntervalo("CODIGOEMPRESA", FCodigoEmpresa, kInclusaoInteiro, "pEmpresa", pe);
    } catch (const std::invalid_argument& e) {
      throw EnParam(kParamReajEmpresa, e.what());
    }
  }();
  auto empresas = ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE 1 = 1" + filtroEmpresa +
                                  " ORDER BY CODIGOEMPRESA",
                              pe);
  // The companies on the total bar, each company's workers on the partial one.
  TnFraProgresso progresso;
  progresso.MostrarMultiplo();
  progresso.ConfigurarProgressoTotal(empresas->RecordCount());
  bool professor = false;
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    const int empresa = empresas->FieldByName("CODIGOEMPRESA").ComoInteger();
    const std::string nome = empresas->FieldByName("NOMEEMPRESA").ComoString();
    progresso.MostrarTexto(TextoProgressoEmpresaDissidio(empresa, nome));
    // Once one company calculates by class type the answer stays true and the others are no longer
    // asked, so the class columns appear if at least one of the companies needs them.
    professor = professor || payroll::EmpresaUtilizaCalculoProf(empresa);
    ProcessarFuncionario(empresa, nome, progresso);
    progresso.IncProgressoTotal();
  }
  progresso.Fechar();
  AjustarColunasProfessor(professor);
}

// Loads everything the rows are calculated from in a few statements and keys it in maps, so the
// walk over the contracts needs no query for these values. Each statement gets its own parameter
// list, since the filters add their bound values to the list they are given.
void TnRuvDPReajusteSalarialDissidio::CarregarCursores() {
  TnParametros pf{{"pDataFinal", FDataAlteracao}};
  const std::string filtro = PegarFiltroSQL(pf);
  // The driving set of the preview: ProcessarFuncionario walks it, and the maps below merely
  // answer lookups for its contracts. The change date decides which salary, union, location and
  // schedule are in force.
  FcurFunc = ExecutarSQL(TextoComFiltroDissidio(kSQLFuncionariosDissidio, filtro), pf);

  TnParametros ps{{"pData", FDataAlteracao}};
  auto salarios = ExecutarSQL(TextoComFiltroDissidio(kSQLFuncSalario16, FiltroEmpresaContrato(ps)), ps);
  for (salarios->First(); !salarios->Eof(); salarios->Next()) {
    const TnClientDataSet& s = *salarios;
    // The values are given by position, so their order has to follow the members of
    // TnSalarioVigente: complement comes before advance here, and the class value is last.
    TnSalarioVigente v{s.FieldByName("DATAINICIAL").ComoData(), InteiroOuZeroReaj(s.FieldByName("TIPOSALARIO")),
                       DecimalOuZeroReaj(s.FieldByName("VALORSAL")), DecimalOuZeroReaj(s.FieldByName("COMPLSAL")),
                       DecimalOuZeroReaj(s.FieldByName("ANTECSAL")), DecimalOuZeroReaj(s.FieldByName("VALORAULA"))};
    // A teacher's salary gives an entry per class type, a salary without class types a single one
    // under type 0. The company and contract filter is wider than that of the contracts, so some
    // entries may never be looked up.
    FcurFuncSal.emplace(TnChaveSalario{s.FieldByName("CODIGOEMPRESA").ComoInteger(),
                                       s.FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                                       InteiroOuZeroReaj(s.FieldByName("CODIGOPROFTIPOAULA"))},
                        v);
  }

  // Without the normative the map stays empty and the query is skipped; FDataDissidio may be empty
  // in that case, as the panel no longer requires it.
  if (FOpcoes.normativo != TnUsoNormativo::NaoConsiderar) {
    TnParametros pn{{"pData", FDataAlteracao}, {"pDataDissidio", FDataDissidio}};
    auto normativos = ExecutarSQL(TextoComFiltroDissidio(kSQLNormativoDissidio, FiltroEmpresaContrato(pn)), pn);
    for (normativos->First(); !normativos->Eof(); normativos->Next()) {
      const TnClientDataSet& n = *normativos;
      // The statement can return several normative rows for one contract and union. emplace keeps
      // the first, so the order by CODIGOSINDDISSIDIO in the statement decides which value counts.
      FCurNormativo.emplace(
          TnChaveNormativo{n.FieldByName("CODIGOEMPRESA").ComoInteger(), n.FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                           n.FieldByName("CODIGOSIND").ComoInteger()},
          TnNormativo{DecimalOuZeroReaj(n.FieldByName("VLRSALNORMATIVO")), n.FieldByName("ESCALA").ComoString() == "1"});
    }
  }

  auto escalas = ExecutarSQL("SELECT CODIGOESCALA, CARGAHORMENSAL FROM ESCALA");
  // A schedule without monthly hours is kept as 0, the same value ProcessarFuncionario uses when a
  // contract has no schedule or an unknown one.
  for (escalas->First(); !escalas->Eof(); escalas->Next())
    FcurEscala[escalas->FieldByName("CODIGOESCALA").ComoInteger()] =
        escalas->FieldByName("CARGAHORMENSAL").EhNulo() ? 0 : escalas->FieldByName("CARGAHORMENSAL").Valor().ComoInt64();

  TnParametros pp;
  std::string filtroProf;
  try {
    filtroProf = CondicaoIntervalo("CP.CODIGOEMPRESA", FCodigoEmpresa, kInclusaoInteiro, "pFiltroEmpresa", pp) +
                 CondicaoIntervalo("CP.CODIGOFUNCCONTR", FCodigoFuncContr, kInclusaoInteiro, "pFiltroContrato", pp) +
                 CondicaoIntervalo("CP.CODIGOPROFTIPOAULA", FCodigoProfTipoAula, kInclusaoInteiro, "pFiltroTipoAula",
                                   pp);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamReajProfTipoAula, e.what());
  }
  // Open means here no end date at all and status 1, which is stricter than the contract
  // statement: that one also accepts an end date on or after the change date. A class type ending
  // next month is therefore listed in the preview but is not in this map.
  auto abertos = ExecutarSQL(
      "SELECT CP.CODIGOEMPRESA, CP.CODIGOFUNCCONTR, CP.CODIGOPROFTIPOAULA FROM FUNCCONTRATOPROF CP "
      "WHERE CP.DATAFINAL IS NULL AND CP.STATUS = 1" + filtroProf,
      pp);
  for (abertos->First(); !abertos->Eof(); abertos->Next())
    FCurFuncContratoProf[TnChaveSalario{abertos->FieldByName("CODIGOEMPRESA").ComoInteger(),
                                        abertos->FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                                        abertos->FieldByName("CODIGOPROFTIPOAULA").ComoInteger()}] = true;
}

// The presence of the key is the answer; the stored value is not read. It depends on
// CarregarCursores having filled the map, in the preview as well as in the save.
bool TnRuvDPReajusteSalarialDissidio::TipoAulaAberto(int empresa, int contrato, int tipoAula) const {
  return FCurFuncContratoProf.count(TnChaveSalario{empresa, contrato, tipoAula}) > 0;
}

// Two steps: the admission date and the cut-off day give the month to look for, then the
// percentage is chosen from the list of the panel, with the general percentage handed over as
// well.
TnDecimal TnRuvDPReajusteSalarialDissidio::PegarPercentual(TnData admissao) const {
  return PercentualDaAdmissao(FcurPercDissidio, MesPercentualAdmissao(admissao, FDiaCalcPerc), FPercentualGeral);
}

// Adds the rows of one company. FcurFunc holds the contracts of all selected companies, so the set
// is walked twice for each of them: once to count its contracts for the partial bar, once to
// calculate.
void TnRuvDPReajusteSalarialDissidio::ProcessarFuncionario(int empresa, const std::string& nomeEmpresa,
                                                           TnFraProgresso& progresso) {
  TnClientDataSet& w = *FcurFunc;
  std::int64_t daEmpresa = 0;
  for (w.First(); !w.Eof(); w.Next())
    if (w.FieldByName("CODIGOEMPRESA").ComoInteger() == empresa) ++daEmpresa;
  progresso.ConfigurarProgressoParcial(daEmpresa);
  for (w.First(); !w.Eof(); w.Next()) {
    if (w.FieldByName("CODIGOEMPRESA").ComoInteger() != empresa) continue;
    const int contrato = w.FieldByName("CODIGOFUNCCONTR").ComoInteger();
    // The bar moves before the checks that may skip the contract, so it reaches the counted total
    // even when contracts are left out.
    progresso.IncProgressoParcial(TextoProgressoFuncionarioDissidio(contrato, w.FieldByName("NOMEFUNC").ComoString()));
    std::optional<TnDecimal> normativo;
    if (FOpcoes.normativo != TnUsoNormativo::NaoConsiderar) {
      const auto n = FCurNormativo.find(TnChaveNormativo{empresa, contrato, InteiroOuZeroReaj(w.FieldByName("CODIGOSIND"))});
      // When the normative is used, in either mode, a contract without a normative value for its
      // union gets no row at all, rather than being raised by the percentage alone. A contract
      // without a union is looked up under union 0.
      if (n == FCurNormativo.end()) continue;
      normativo = n->second.valor;
    }
    const auto s = FcurFuncSal.find(TnChaveSalario{empresa, contrato, InteiroOuZeroReaj(w.FieldByName("CODIGOPROFTIPOAULA"))});
    if (s == FcurFuncSal.end()) continue;
    // The normative value has to be brought to the worker's salary type before it can be compared
    // or applied, and that type is known only now that the salary row is found. The entry searched
    // again surely exists, because normativo was filled from the same key above.
    if (normativo) {
      const auto n = FCurNormativo.find(TnChaveNormativo{empresa, contrato, InteiroOuZeroReaj(w.FieldByName("CODIGOSIND"))});
      const auto escala = FcurEscala.find(InteiroOuZeroReaj(w.FieldByName("CODIGOESCALA")));
      normativo = NormativoNoTipoSalario(*normativo, s->second.tipoSalario, n->second.segueEscala,
                                         escala == FcurEscala.end() ? 0 : escala->second);
    }
    AdicionarLinha(w, nomeEmpresa, s->second, normativo);
  }
}

// Calculates and appends one preview row from the contract, its salary in force and the normative
// already converted to the salary type. An empty normativo means the normative plays no part.
void TnRuvDPReajusteSalarialDissidio::AdicionarLinha(const TnClientDataSet& w, const std::string& nomeEmpresa,
                                                     const TnSalarioVigente& salario,
                                                     const std::optional<TnDecimal>& normativo) {
  TnClientDataSet& g = Resultado();
  const int empresa = w.FieldByName("CODIGOEMPRESA").ComoInteger();
  const int contrato = w.FieldByName("CODIGOFUNCCONTR").ComoInteger();
  const int tipoAula = InteiroOuZeroReaj(w.FieldByName("CODIGOPROFTIPOAULA"));
  g.Append();
  g.FieldByName("CodigoEmpresa").DefinirValor(empresa);
  // Names are cut to the size of their grid fields, here 50 characters and for the class type
  // description 20.
  g.FieldByName("NomeEmpresa").DefinirValor(nomeEmpresa.substr(0, 50));
  g.FieldByName("CodigoEstab").DefinirValor(w.FieldByName("CODIGOESTAB").Valor());
  g.FieldByName("CodigoFuncContr").DefinirValor(contrato);
  g.FieldByName("NomeFunc").DefinirValor(w.FieldByName("NOMEFUNC").ComoString().substr(0, 50));
  g.FieldByName("DataAdm").DefinirValor(w.FieldByName("DATAADM").Valor());
  if (tipoAula > 0) {
    g.FieldByName("CodigoProfTipoAula").DefinirValor(tipoAula);
    g.FieldByName("DescrProfTipoAula").DefinirValor(w.FieldByName("DESCRPROFTIPOAULA").ComoString().substr(0, 20));
  }
  // The date is offered just where the reason calls for one; GravarLinha refuses a row whose date
  // and reason disagree.
  if (!FDataEfeito.EhZero() && MotivoExigeDataEfeito()) g.FieldByName("DataEfeito").DefinirValor(FDataEfeito);
  // The new salary must start after the one in force. The statement returns a start not later than
  // the change date, so the second case is that of equal days: a salary in force since the 10th
  // and a change date of the 10th give a start on the 11th, while one in force since the 1st gives
  // the 10th.
  g.FieldByName("DataInicial")
      .DefinirValor(FDataAlteracao > salario.dataInicial ? FDataAlteracao : salario.dataInicial.SomarDias(1));
  g.FieldByName("TipoSalario").DefinirValor(salario.tipoSalario);
  g.FieldByName("DescrTipoSalario").DefinirValor(DescricaoTipoSalarioDissidio(salario.tipoSalario));
  // For a class type the raise works on its class value, and the salary of the contract row is not
  // used; this same figure becomes SalarioAnterior.
  const TnDecimal anterior = tipoAula > 0 ? salario.valorAula : salario.valorSal;
  g.FieldByName("SalarioAnterior").DefinirValor(anterior);
  g.FieldByName("AntecipacaoAnterior").DefinirValor(salario.antecSal);
  g.FieldByName("ComplementoAnterior").DefinirValor(salario.complSal);
  // A class type that is no longer open keeps its row, with percentage 0, so the teacher's new
  // salary row still carries that class value when saved.
  const TnDecimal percentual = tipoAula <= 0 || TipoAulaAberto(empresa, contrato, tipoAula)
                                   ? PegarPercentual(w.FieldByName("DATAADM").ComoData())
                                   : TnDecimal(0);
  g.FieldByName("Percentual").DefinirValor(percentual);
  const TnDecimal fator = FatorDissidio(percentual);
  const TnDecimal novoSalario = NovoSalarioDissidio(FOpcoes, anterior, fator, salario.tipoSalario, normativo);
  const TnDecimal novaAntecipacao = NovoValorDissidio(FOpcoes.antecipacao, salario.antecSal, fator);
  const TnDecimal novoComplemento = NovoValorDissidio(FOpcoes.complemento, salario.complSal, fator);
  // With 1 the three amounts stay apart. Otherwise they are added into the salary and rounded
  // once: 2100.00, 105.50 and 50.25 give a salary of 2255.75. The other two current fields then
  // stay null, which GravarLinha writes as zero, so nothing is counted twice.
  if (FIntegrar == 1) {
    g.FieldByName("SalarioAtual").DefinirValor(novoSalario);
    g.FieldByName("AntecipacaoAtual").DefinirValor(novaAntecipacao.Arredondar(6));
    g.FieldByName("ComplementoAtual").DefinirValor(novoComplemento.Arredondar(6));
  } else {
    g.FieldByName("SalarioAtual").DefinirValor(RoundValor(novoSalario + novaAntecipacao + novoComplemento, 2));
  }
  g.Post();
}

// ---------------------------------------------------------------- the save

void TnRuvDPReajusteSalarialDissidio::Gravar() {
  TnClientDataSet& g = Resultado();
  // An edit still open in the grid is posted first, otherwise the last typed amount would not be
  // part of the save.
  if (g.EmEdicao()) g.Post();
  LimparMsgTreeLista();
  // The preview released its cursors at the end. GravarLinha needs the map of open class types
  // again through TipoAulaAberto.
  CarregarCursores();
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    const auto sequencias = TnUtilSalario::ListaProximaSeq(FCodigoEmpresa, FCodigoFuncContr);
    TnParametros p;
    // Carried from row to row to recognise the second and later class types of a teacher; zero
    // stands for no contract written yet.
    int ultimaEmpresa = 0, ultimoContrato = 0;
    for (g.First(); !g.Eof(); g.Next()) GravarLinha(p, g, ultimaEmpresa, ultimoContrato, *sequencias);
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    FcurFunc.reset();
    throw;
  }
  FcurFunc.reset();
  FcurFuncSal.clear();
  FCurNormativo.clear();
  FCurFuncContratoProf.clear();
  // The list was emptied at the start, so if it is still empty here no row produced a confirmation
  // or a refusal; the person is told that nobody was processed.
  if (Mensagens().Vazia()) Mensagens().AddInformacao(kMsgNenhumFuncionarioProcessado);
  g.First();
  AtualizarDM("TnRuvDMFuncSalario");
  SetTemAlteracoes(false);
}

// Writes one grid row: a salary row for the contract and, for a teacher, a class value row below
// it. The last two contract variables are changed here for the next call, which works because the
// preview orders the rows of one contract one after the other.
void TnRuvDPReajusteSalarialDissidio::GravarLinha(TnParametros& p, const TnClientDataSet& g, int& ultimaEmpresa,
                                                  int& ultimoContrato, const TnClientDataSet& sequencias) {
  const int empresa = g.FieldByName("CodigoEmpresa").ComoInteger();
  const int contrato = g.FieldByName("CodigoFuncContr").ComoInteger();
  const int tipoAula = InteiroOuZeroReaj(g.FieldByName("CodigoProfTipoAula"));
  const TnData inicio = g.FieldByName("DataInicial").ComoData();
  const bool exige = MotivoExigeDataEfeito();
  const TnField& efeito = g.FieldByName("DataEfeito");
  const std::string codigo = std::to_string(contrato);
  // The effect date can be edited in the grid, so it is checked again against the reason. A date
  // the reason does not take, or a missing one it demands, skips this row with a message. The
  // return comes before the contract is remembered, so the next class type of the same teacher can
  // still write the salary row.
  if (!efeito.EhNulo() && !exige) {
    Mensagens().AddInformacao(kMsgMotivoReajuste + codigo + kMsgMotivoSemDataEfeito);
    return;
  }
  if (efeito.EhNulo() && exige) {
    Mensagens().AddInformacao(kMsgMotivoReajuste + codigo + kMsgMotivoComDataEfeito);
    return;
  }
  // The sequence distinguishes salary rows of one contract that start on the same day. If the list
  // has an entry of 3 for this company, contract and day, 3 is used; with no entry the row is the
  // first of its day and gets 1.
  int seq = 1;
  for (int i = 0; i < sequencias.RecordCount(); ++i) {
    const auto& ds = sequencias;
    if (ds.Valor(i, ds.FieldByName("CODIGOEMPRESA").Indice()).ComoInteger() == empresa &&
        ds.Valor(i, ds.FieldByName("CODIGOFUNCCONTR").Indice()).ComoInteger() == contrato &&
        ds.Valor(i, ds.FieldByName("DATAINICIAL").Indice()).ComoData() == inicio)
      seq = ds.Valor(i, ds.FieldByName("SEQUENCIAL").Indice()).ComoInteger();
  }
  const TnDecimal atual = DecimalOuZeroReaj(g.FieldByName("SalarioAtual"));
  // Starts from an empty list on each row, so no value of the previous worker can remain bound.
  p = TnParametros{};
  // One list feeds both inserts, which is why some values appear under two names: Data and
  // DataInicial, Seq and SeqFuncSalario. For a teacher the salary, complement and advance are
  // written as zero in the salary row, and the amount goes to ValorAula. The columns without a
  // value are bound as nulls of a stated type.
  p.Adicionar("CodigoEmpresa", empresa)
      .Adicionar("CodigoFuncContr", contrato)
      .Adicionar("DataInicial", inicio)
      .Nulo("CodigoEstrutSal", TnTipoCampo::SmallInt)
      .Nulo("CodigoTabSal", TnTipoCampo::String)
      .Adicionar("CodigoMotivo", FCodigoMotivo)
      .Adicionar("DescrSal", FDescrSal)
      .Adicionar("TipoSalario", InteiroOuZeroReaj(g.FieldByName("TipoSalario")))
      .Adicionar("ValorSal", tipoAula > 0 ? TnDecimal(0) : atual)
      .Adicionar("ComplSal", tipoAula > 0 ? TnDecimal(0) : DecimalOuZeroReaj(g.FieldByName("ComplementoAtual")))
      .Adicionar("AntecSal", tipoAula > 0 ? TnDecimal(0) : DecimalOuZeroReaj(g.FieldByName("AntecipacaoAtual")))
      .Adicionar("Data", inicio)
      .Adicionar("SalCarne", TnDecimal(0))
      .Adicionar("CodigoProfTipoAula", tipoAula > 0 ? TnValor(tipoAula) : TnValor())
      .Adicionar("ValorAula", atual)
      .Adicionar("PercAumento", DecimalOuZeroReaj(g.FieldByName("Percentual")))
      .Adicionar("Seq", seq)
      .Adicionar("SeqFuncSalario", seq)
      .Tipado("DataEfeito", efeito.EhNulo() ? TnValor() : TnValor(efeito.ComoData()), TnTipoCampo::Date)
      .Adicionar("OrigemDado", kOrigemDadoReajuste)
      .Adicionar("CodigoUsuario", PegarCodigoUsuario())
      .Adicionar("DataHoraLcto", TnDataHora::Agora());
  // A teacher has a grid row per class type but must get one salary row. Contract 120 with types 1
  // and 2 writes FUNCSALARIO on the first row and skips it on the second, while both add their
  // FUNCSALARIOPROF row with the same date and sequence.
  if (empresa != ultimaEmpresa || contrato != ultimoContrato) {
    ExecutarSQLDireto(kSQLFuncSalarioIns, p);
    ultimaEmpresa = empresa;
    ultimoContrato = contrato;
  }
  if (tipoAula > 0) ExecutarSQLDireto(kSQLFuncSalarioProfIns, p);
  // A class type that is not open was written above but is not reported as raised, in line with
  // the percentage 0 it got in the preview.
  if (tipoAula <= 0 || TipoAulaAberto(empresa, contrato, tipoAula)) {
    const std::string aula =
        tipoAula > 0 ? std::string(ApararEspacos(std::to_string(tipoAula) + " " +
                                                 g.FieldByName("DescrProfTipoAula").ComoString()))
                     : std::string();
    Mensagens().AddConfirmacao("Empresa " + std::to_string(empresa) + " - Funcionário " + codigo +
                               (aula.empty() ? std::string() : " - " + aula));
  }
}

// Drops the preview. An open edit is cancelled before the rows are emptied, and nothing has to be
// undone in the database, as the preview itself writes nothing there.
void TnRuvDPReajusteSalarialDissidio::Cancelar() {
  TnClientDataSet& g = Resultado();
  if (g.EmEdicao()) g.Cancel();
  g.EsvaziarLinhas();
  SetTemAlteracoes(false);
}

}  // namespace corvane

namespace nRuvDPReajusteSalarialDissidio_U {
namespace {
// Registers the five statements under the names by which the methods above ask for them, together
// with the class and its menu facts. The texts with "%0:s" are completed by TextoComFiltroDissidio
// before they run; the two inserts are run by name as they are.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLFuncSalario16, corvane::kTextoFuncSalario16},
              {corvane::kSQLFuncionariosDissidio, corvane::kTextoFuncionariosDissidio},
              {corvane::kSQLNormativoDissidio, corvane::kTextoNormativoDissidio},
              {corvane::kSQLFuncSalarioIns, corvane::kTextoFuncSalarioIns},
              {corvane::kSQLFuncSalarioProfIns, corvane::kTextoFuncSalarioProfIns}}},
    fw::Classe<corvane::TnRuvDPReajusteSalarialDissidio>(corvane::kFatosReajusteSalarialDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPReajusteSalarialDissidio_U
