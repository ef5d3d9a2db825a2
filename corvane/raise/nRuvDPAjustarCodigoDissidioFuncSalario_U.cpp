/*
 * Lists the salary-history rows that match a parameter panel and carry no raise code, then writes
 * the raise's code into the rows that were ticked. Executar copies the panel into the F fields,
 * and the listing query is built from those fields alone. The apply action reads nothing from the
 * panel: each grid row holds its own key and the raise code it was listed with, so a later change
 * in the panel does not alter what is written. The closing namespace registers the expression
 * function that fills the union parameter.
 */
#include "nRuvDPAjustarCodigoDissidioFuncSalario_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nFieldMapper_U.h"
#include "nSelecaoDissidio_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAjustarCodigoDissidio{.categoria = menu::kConsultasGerais,
                                                    .caption = "Ajustar Código Dissídio",
                                                    .ordem = 2};
constexpr const char* kCaptionAjusteDissidio = "Ajustar Código Dissídio no Histórico de Salário";
// These aliases are the keys of the panel: CriarParametros declares them, ValidarDado and
// LerParametros read by them, and kParamDissidio is also spliced into the union's expression.
constexpr const char* kParamDissidio = "pCodigoSindDissidioEmp";
constexpr const char* kParamSindicato = "pCodigoSindicato";
constexpr const char* kParamDataAlteracao = "pDataAlteracao";
constexpr const char* kParamDataEfeito = "pDataInicialEfeito";
constexpr const char* kParamMotivo = "pMotivo";
constexpr const char* kParamEmpresa = "pCodigoEmpresa";
constexpr const char* kParamFuncs = "pFuncs";
constexpr int kImagemEfetivarAjuste = 375;
// Values of the tick column: rows are listed with kNao, and the apply action filters on kSim.
constexpr std::int16_t kSim = 1, kNao = 0;

// The union of the raise; none for an empty or unknown raise.
TnValor FuncaoBuscarSindicato(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  // Returning a null value here clears the union on the panel when the raise is erased, without
  // running a query.
  if (!ArgTemValor(args, 0)) return {};
  return PegarValorCampo("SINDDISSIDIO", "CODIGOSINDICATO", "CODIGOSINDDISSIDIO = :D",
                         {{"D", TnValor(ArgInteiro(args, 0))}});
}

// The listing: salary rows without raise code, of the contract's unions.
constexpr const char* kTextoListagem =
    "SELECT DISTINCT FS.CODIGOEMPRESA, E.NOMEEMPRESA, FS.CODIGOFUNCCONTR, P.NOMEFUNC, FS.DATAINICIAL, "
    "FS.DATAEFEITO, FS.SEQ, FS.CODIGOMOTIVO, M.DESCRMOTIVO, FS.TIPOSALARIO, FS.VALORSAL, FS.ANTECSAL "
    "FROM FUNCSALARIO FS "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FS.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
    "JOIN FUNCSINDICATO FSI ON FSI.CODIGOEMPRESA = C.CODIGOEMPRESA AND FSI.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
    "JOIN SINDICATO S ON S.CODIGOSIND = FSI.CODIGOSIND "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "JOIN EMPRESA E ON E.CODIGOEMPRESA = FS.CODIGOEMPRESA "
    "LEFT JOIN MOTIVO M ON M.CODIGOMOTIVO = FS.CODIGOMOTIVO "
    "WHERE FS.CODIGOSINDDISSIDIOEMP IS NULL";

// Company, contract, start date and sequence together pick out the salary row; two rows of one
// contract on the same date differ only in SEQ.
constexpr const char* kTextoAtualizacao =
    "UPDATE FUNCSALARIO SET CODIGOSINDDISSIDIOEMP = :Dissidio WHERE CODIGOEMPRESA = :Empresa AND "
    "CODIGOFUNCCONTR = :Contrato AND DATAINICIAL = :DataInicial AND SEQ = :Seq";

// Accepts the text only when the number takes up all of it: "12" gives 12, while "12x" stops after
// 2 of 3 characters and gives 0. Empty text and numbers beyond 64 bits make stoll throw and also
// give 0, which the callers take as no raise.
std::int64_t Inteiro64(const std::string& texto) {
  try {
    std::size_t fim = 0;
    const std::int64_t v = std::stoll(texto, &fim);
    return fim == texto.size() ? v : 0;
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

// ---------------------------------------------------------------- the panel

void TnRuvDPAjustarCodigoDissidioFuncSalario::CriarParametros() {
  TnDMPowerParamcxTab::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(kParamDissidio, "Código Dissídio", "CODIGOSINDDISSIDIO").SetRequired(true);
  // The union is computed, not typed: the expression becomes
  // EXTERNO("BUSCARSINDICATO",[pCodigoSindDissidioEmp]), so it follows the raise chosen above. The
  // field is disabled to keep the two from disagreeing.
  p.AddItemEntrada(kParamSindicato, "Código do Sindicato", "CODIGOSIND")
      .SetEnabled(false)
      .SetExpressao(TnSlotExpressao::Valor,
                    std::string("EXTERNO(\"") + kFuncaoBuscarSindicato + "\",[" + kParamDissidio + "])");
  p.AddItem(kParamDataAlteracao, "Data Alteração", {TnTipoCampo::Date}, TnControleParam::Edit).SetRequired(true);
  p.AddItem(kParamDataEfeito, "Data Inicial Efeito", {TnTipoCampo::Date}, TnControleParam::Edit).SetRequired(true);
  p.AddItemEntrada(kParamMotivo, "Motivo", "CODIGOMOTIVO").SetRequired(true);
  p.AddItemEntrada(kParamEmpresa, "Empresa Díssidio", "CODIGOEMPRESA").SetRequired(true);
  // Optional, unlike the raise, dates, reason and company. It holds an interval text such as 1-3,
  // which ValidarDado checks and MontarListagem turns into a condition.
  p.AddItem(kParamFuncs, "Funcionários", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos dos Funcionários");
}

// ---------------------------------------------------------------- the grid

void TnRuvDPAjustarCodigoDissidioFuncSalario::AntesConfigurar() {
  TnDMPowerParamcxTab::AntesConfigurar();
  SetMsgTreeExibir(true);
  TnClientDataSet& ds = AddTabResultado(kGradeAjusteDissidio, kCaptionAjusteDissidio);
  const auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda) -> TnField& {
    TnField& f = ds.AdicionarCampo(nome, tipo);
    f.DisplayLabel = legenda;
    return f;
  };
  // The order of these fifteen columns is a contract with PreencherResultado, which passes its
  // values by position; a column added or moved here must be added or moved there too.
  campo("AplicarReajuste", {TnTipoCampo::SmallInt}, " ");
  campo("CodigoEmpresa", {TnTipoCampo::SmallInt}, "Empresa");
  campo("NomeEmpresa", {TnTipoCampo::String, 50}, "Nome");
  campo("CodigoFuncContr", {TnTipoCampo::Integer}, "Funcionário");
  campo("NomeFunc", {TnTipoCampo::String, 50}, "Nome");
  campo("DataInicial", {TnTipoCampo::Date}, "Data Alteração");
  campo("DataEfeito", {TnTipoCampo::Date}, "Data Inicial Efeito").ReadOnly = true;
  campo("Sequencial", {TnTipoCampo::SmallInt}, "Sequencial");
  campo("CodigoMotivo", {TnTipoCampo::SmallInt}, "Motivo");
  campo("DescrMotivo", {TnTipoCampo::String, 50}, "Descrição Motivo");
  campo("TipoSalario", {TnTipoCampo::SmallInt}, "Tipo Salário");
  campo("DescrTipoSalario", {TnTipoCampo::String, 20}, "Descr. Salário");
  campo("SalarioAtual", {TnTipoCampo::FMTBCD, 0, 18, 2}, "Salário ").DisplayFormat = "#,##0.00";
  // Keeps six decimals in the data although the grid shows two.
  campo("AntecSal", {TnTipoCampo::FMTBCD, 0, 18, 6}, "Antecipação Salário").DisplayFormat = "#,##0.00";
  // Carries the code that the update writes, so the apply action needs no other source for it. It
  // is 64 bits wide, like FCodigoSindDissidio.
  campo("CodigoSindDissidio", {TnTipoCampo::LargeInt}, "Código Dissidio").ReadOnly = true;
  ds.CreateDataSet();
  // No change log is needed: the ticks reach the database through kTextoAtualizacao and not
  // through changes recorded by the dataset.
  ds.SetnLogChanges(false);
}

// Only the tick column is typed; each tick is posted by the row selector.
void TnRuvDPAjustarCodigoDissidioFuncSalario::ConfigurarCxGrid() {
  TnDMPowerParamcxTab::ConfigurarCxGrid();
  ConfigurarGridFields();
  ConfigurarSelecionador(kGradeAjusteDissidio, "AplicarReajuste");
  SomenteLeituraExceto(kGradeAjusteDissidio, {"AplicarReajuste"});
  // Rows come from the listing alone, since the update finds a salary row by the key values that
  // the listing brought.
  PermitirIncluirLinhas(kGradeAjusteDissidio, false);
  PermitirExcluirLinhas(kGradeAjusteDissidio, false);
}

// Adds the apply button once the base class has done its own part. The tests run it by the same
// name, kFerramentaEfetivarAjuste.
void TnRuvDPAjustarCodigoDissidioFuncSalario::DepoisConfigurar() {
  TnDMPowerParamcxTab::DepoisConfigurar();
  AddFerramenta({.nome = kFerramentaEfetivarAjuste,
                 .caption = kCaptionEfetivarAjuste,
                 .atalho = "Ctrl+E",
                 .imagem = kImagemEfetivarAjuste},
                [this] { nActEfetivarAjusteExecute(); });
}

// ---------------------------------------------------------------- checks

// The company must be one the raise reaches (its companies step).
void TnRuvDPAjustarCodigoDissidioFuncSalario::ValidarDado() {
  TnDMPowerParamcxTab::ValidarDado();
  const int empresa = InteiroDeTextoOuZero(ApararEspacos(GetControlValues(kParamEmpresa)));
  const std::int64_t dissidio = Inteiro64(std::string(ApararEspacos(GetControlValues(kParamDissidio))));
  // Without a usable company and raise number there is no pair to look up, and the method returns
  // before both checks below.
  if (empresa == 0 || dissidio == 0) return;
  // The raise existing is not enough: raise 2 with no SINDDISSIDIOEMPRESA row for company 1 is
  // refused, and the error is attached to the company parameter.
  if (!PegarTemRegistro("SINDDISSIDIOEMPRESA", "CODIGOEMPRESA", "CODIGOSINDDISSIDIOEMP = :D AND CODIGOEMPRESA = :E",
                        {{"D", TnValor(dissidio)}, {"E", TnValor(empresa)}}))
    throw EnParam(kParamEmpresa, kMsgEmpresaNaoVinculadaDissidio);
  // The selections are intervals of codes: anything else is refused here.
  (void)FilterInterval("CODIGOFUNCCONTR", GetControlValues(kParamFuncs));
}

// ---------------------------------------------------------------- the run

void TnRuvDPAjustarCodigoDissidioFuncSalario::Executar() {
  TnDMPowerParamcxTab::Executar();
  // Old messages go first, so the tree tells only of this run. LerParametros must come before
  // DoProcess, because the query sees the F fields and not the panel.
  LimparMsgTreeLista();
  LerParametros();
  DoProcess();
}

// Takes a trimmed copy of the panel. Unreadable codes become 0 and unreadable dates the default
// TnData, the values for which MontarListagem leaves a condition out. Company and contracts stay
// as text because they are used as intervals.
void TnRuvDPAjustarCodigoDissidioFuncSalario::LerParametros() {
  const auto texto = [this](const char* alias) { return std::string(ApararEspacos(GetControlValues(alias))); };
  const auto data = [&](const char* alias) {
    const auto d = TnData::Ler(texto(alias));
    return d ? *d : TnData();
  };
  FEmpresas = texto(kParamEmpresa);
  FFuncs = texto(kParamFuncs);
  FCodigoSindDissidio = Inteiro64(texto(kParamDissidio));
  FCodigoSindicato = InteiroDeTextoOuZero(texto(kParamSindicato));
  FCodigoMotivo = InteiroDeTextoOuZero(texto(kParamMotivo));
  FDataAlteracao = data(kParamDataAlteracao);
  FDataInicialEfeito = data(kParamDataEfeito);
}

void TnRuvDPAjustarCodigoDissidioFuncSalario::DoProcess() {
  TnClientDataSet& ds = Resultado();
  // Lifted before the refill: new rows carry kNao, so a filter on ticked rows would hide them all.
  ds.SetFiltered(false);
  ds.EmptyDataSet();
  PreencherResultado();
  ds.First();
}

// The conditions of the panel, every value bound.
std::string TnRuvDPAjustarCodigoDissidioFuncSalario::MontarListagem(TnParametros& parametros) const {
  // The base text ends inside its WHERE clause, so the conditions are appended straight to it.
  // Each has its own parameter prefix, which keeps the bound names apart in the shared parametros.
  std::string sql = kTextoListagem;
  sql += CondicaoIntervalo("FS.CODIGOEMPRESA", FEmpresas, kInclusaoInteiro, "pEmp", parametros);
  sql += CondicaoIntervalo("FS.CODIGOFUNCCONTR", FFuncs, kInclusaoInteiro, "pFunc", parametros);
  if (FCodigoSindicato != 0)
    sql += CondicaoIntervalo("S.CODIGOSIND", std::to_string(FCodigoSindicato), kInclusaoInteiro, "pSind", parametros);
  // The default TnData stands for no date and is not less than itself, so an empty date adds no
  // condition, while 01/03/2025 does.
  if (TnData() < FDataInicialEfeito)
    sql += CondicaoIntervalo("FS.DATAEFEITO", FDataInicialEfeito.ParaTextoBR(), kInclusaoData, "pEfeito", parametros);
  if (FCodigoMotivo != 0)
    sql += CondicaoIntervalo("FS.CODIGOMOTIVO", std::to_string(FCodigoMotivo), kInclusaoInteiro, "pMot", parametros);
  if (TnData() < FDataAlteracao)
    sql += CondicaoIntervalo("FS.DATAINICIAL", FDataAlteracao.ParaTextoBR(), kInclusaoData, "pAlt", parametros);
  // With SELECT DISTINCT, the columns sorted on have to be in the select list, as these four are.
  // DISTINCT itself keeps a salary row from repeating when its contract has several matching union
  // rows.
  return sql + " ORDER BY FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ";
}

// Runs the query and copies each record into the grid, unticked and stamped with the raise code of
// this run.
void TnRuvDPAjustarCodigoDissidioFuncSalario::PreencherResultado() {
  TnParametros parametros;
  const std::string sql = MontarListagem(parametros);
  auto cur = Contexto().Conexao().Abrir(sql, parametros);
  const TnMapCurDados& m = PegarMapa<TnMapCurDados>(*cur);
  const TnEntradaDef* tipos = TnDicionario::Instancia()->EncontrarEntrada("FUNCSALARIO_TIPOSALARIO");
  // Gives the caption of a salary type, such as "Mensal" for 1. A missing dictionary entry, a null
  // type or a value without caption leaves the description null and the row still listed.
  const auto descricaoTipo = [tipos](const TnValor& tipo) -> TnValor {
    if (!tipos || tipo.EhNulo()) return {};
    const auto legenda = tipos->nomesValores.LegendaDoValor(tipo.ComoString());
    return legenda ? TnValor(*legenda) : TnValor();
  };
  TnClientDataSet& ds = Resultado();
  for (cur->First(); !cur->Eof(); cur->Next())
    ds.AdicionarLinha({TnValor(kNao), m.CODIGOEMPRESA->Valor(), m.NOMEEMPRESA->Valor(), m.CODIGOFUNCCONTR->Valor(),
                       m.NOMEFUNC->Valor(), m.DATAINICIAL->Valor(), m.DATAEFEITO->Valor(), m.SEQ->Valor(),
                       m.CODIGOMOTIVO->Valor(), m.DESCRMOTIVO->Valor(), m.TIPOSALARIO->Valor(),
                       descricaoTipo(m.TIPOSALARIO->Valor()), m.VALORSAL->Valor(), m.ANTECSAL->Valor(),
                       TnValor(FCodigoSindDissidio)});
}

// ---------------------------------------------------------------- applying

// The ticked rows in one transaction: all written or none. The result is
// emptied whatever the outcome.
void TnRuvDPAjustarCodigoDissidioFuncSalario::nActEfetivarAjusteExecute() {
  TnClientDataSet& ds = Resultado();
  // Nothing listed or no raise code means nothing to apply: it returns with no message and before
  // aoFim exists. IsEmpty is tested first, so the fields are read only when there is a row.
  if (ds.IsEmpty() || ds.FieldByName("CodigoSindDissidio").EhNulo() ||
      ds.FieldByName("CodigoSindDissidio").ComoInt64() == 0)
    return;
  // Being a destructor, it runs both after success and when the throw below leaves the method. It
  // swallows its own errors because an exception escaping a destructor ends the program.
  struct TnAoFim {
    TnClientDataSet& ds;
    ~TnAoFim() {
      try {
        FiltrarGrade(ds, "");
        ds.EmptyDataSet();
      } catch (...) {  // the update's own outcome is the one told
      }
    }
  } aoFim{ds};
  // Leaves only the ticked rows for the loop below. With none ticked the block stays empty and the
  // method still ends with the success message.
  FiltrarGrade(ds, "AplicarReajuste = " + std::to_string(kSim));
  bool falhou = false;
  GravarEmBlocoDissidio(
      Contexto().Conexao(),
      [&ds](TBlockCommand& bloco) {
        // One update per ticked row, with the code and key taken from that row.
        for (ds.First(); !ds.Eof(); ds.Next())
          bloco.Adicionar(kTextoAtualizacao, {{"Dissidio", ds.FieldByName("CodigoSindDissidio").Valor()},
                                              {"Empresa", ds.FieldByName("CodigoEmpresa").Valor()},
                                              {"Contrato", ds.FieldByName("CodigoFuncContr").Valor()},
                                              {"DataInicial", ds.FieldByName("DataInicial").Valor()},
                                              {"Seq", ds.FieldByName("Sequencial").Valor()}});
      },
      [&falhou](const std::exception&) { falhou = true; });
  // The handler only notes the failure; the throw here gives the person a fixed text and keeps the
  // success message from being reached.
  if (falhou) throw std::runtime_error(kMsgErroAtualizacaoSalarios);
  MsgTree(TnTipoMensagem::Informacao, kMsgAjusteConcluido);
}

}  // namespace corvane

namespace nRuvDPAjustarCodigoDissidioFuncSalario_U {
namespace {
// Registers the function under the name used in the union's expression, so kFuncaoBuscarSindicato
// has to stay the same constant in both places.
void AoIniciar() {
  fw::FieldExpressionFunctions().RegisterFunction(corvane::kFuncaoBuscarSindicato, corvane::FuncaoBuscarSindicato);
}
// Undoes AoIniciar, so the name does not outlive the unit.
void AoFinalizar() { fw::FieldExpressionFunctions().UnregisterFunction(corvane::kFuncaoBuscarSindicato); }
// Ties the start and end routines to the panel's class and its menu facts.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDPAjustarCodigoDissidioFuncSalario>(
                                       corvane::kFatosAjustarCodigoDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAjustarCodigoDissidioFuncSalario_U
