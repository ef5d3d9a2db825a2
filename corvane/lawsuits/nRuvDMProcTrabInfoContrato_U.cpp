/*
 * Keeps the contract row of a lawsuit and the rows that hang from it. Configuration sets the
 * choice lists and declares the details; on the desktop, leaving CODIGOFUNCCONTR copies the
 * payroll contract into the row. A save checks the row, stamps it and, once posted on the desktop,
 * loads the salary history and brings the competences into line. On the cloud these steps are
 * separate methods, registered when the unit starts: the payroll contract is answered as JSON, and
 * the others end in the same member functions that the desktop uses.
 */
#include "nRuvDMProcTrabInfoContrato_U.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nChecagensContratoProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosProcTrabInfoContrato{
    .categoria = menu::kCadastros,
    .caption = "Informações do Contrato",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMeSocialProcTrab",
    .tabela = "PROCTRABINFOCONTRATO",
    .sql = "SELECT T.* FROM PROCTRABINFOCONTRATO T "
           "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA"};
// The order of the columns matters beyond the query: the lookup's ConfigurarCampo puts those
// before COMPINI on one page and COMPINI with all that follow it on another. A column added here
// lands on a page by its place in this list.
constexpr TnFatosClasse kFatosConsultaProcTrabInfoContrato = ConsultaDe(
    kFatosProcTrabInfoContrato,
    {.categoria = menu::kConsultasProduto,
     .caption = "Informações do Contrato",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.CODIGOFUNCCONTR, T.ESTAB, "
            "T.TPCONTR, T.INDCONTR, T.DTADMORIG, T.INDREINT, T.INDCATEG, T.INDNATATIV, T.INDMOTDESLIG, T.INDUNIC, "
            "T.MATRICULA, T.CODCATEG, T.CATEGORIG, T.DTINICIO, T.CODIGOCARGO, T.NATATIVIDADE, T.TPREGTRAB, "
            "T.TPREGPREV, T.DTADM, T.TMPPARC, T.TPCONT, T.DTTERM, T.CLAUASSEC, T.OBJDET, T.TPINSCSUCEDIDO, "
            "T.NRINSCSUCEDIDO, T.MATRICANT, T.DTTRANSF, T.DTDESLIG, T.CODIGOCAUSA, T.MTVDESLIGTSV, T.DTPROJFIMAPI, "
            "T.COMPINI, T.COMPFIM, T.REPERCPROC, T.VRREMUN, T.VRAPI, T.VR13API, T.VRINDEN, T.VRBASEINDENFGTS, "
            "T.PAGDIRETORESC FROM PROCTRABINFOCONTRATO T "
            "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA"});

// The payroll contract with its latest job title and schedule, every salary
// row and its termination; the first row is the one used.
constexpr const char* kSQLCarregarFuncContrato = "ProcTrabCarregarFuncContrato";
// The LEFT joins keep a contract that has no job title, schedule, salary or termination; those
// columns then come back null. The salary join has no date condition, so three salaries give three
// rows. They differ in the S columns, which the copy lists below do not read, so the first row
// serves for the copied values.
constexpr const char* kTextoCarregarFuncContrato =
    "SELECT C.MATRICULAESOCIAL, C.DATAADM, C.CLAUSULAASSEGRESC, C.REGIMETRAB, C.REGIMEPREV, C.CATEGESOCIAL, "
    "C.CATEGORIG, C.CATEGORIGCEDIDO, FC.CODIGOCARGO, G.DESCRCARGO, FE.TEMPOPARCIAL, S.VALORSAL, S.DATAINICIAL, "
    "S.TIPOSALARIO, S.DESCRSAL, R.CODIGOCAUSA, R.DATARESC "
    "FROM FUNCCONTRATO C "
    "LEFT JOIN FUNCCARGO FC ON FC.CODIGOEMPRESA = C.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND "
    "FC.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCARGO X WHERE X.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
    "X.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR) "
    "LEFT JOIN CARGO G ON G.CODIGOCARGO = FC.CODIGOCARGO "
    "LEFT JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = C.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND "
    "FE.DATAINICIAL = (SELECT MAX(Y.DATAINICIAL) FROM FUNCESCALA Y WHERE Y.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
    "Y.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR) "
    "LEFT JOIN FUNCSALARIO S ON S.CODIGOEMPRESA = C.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
    "LEFT JOIN RESCISAO R ON R.CODIGOEMPRESA = C.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
    "WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

// The contract columns that take the choices of a dictionary entry.
struct TnListaDicionario {
  const char* campo;
  const char* entrada;
};
// TPCONTR and INDREPERC are left out because their choices depend on the layout version;
// ConfigurarTabela treats them apart.
constexpr TnListaDicionario kListasDicionarioContrato[] = {
    {"TPREGTRAB", "DICTPREGTRAB"},          {"TPREGPREV", "DICTPREGPREV"},
    {"TMPPARC", "TEMPOPARCIAL"},            {"TPCONT", "DICTPCONTPROCTRAB"},
    {"TPINSCSUCEDIDO", "DICTPINSCSUCEDIDO"}, {"MTVDESLIGTSV", "DICMTVDESLIGTSV"},
    {"PENSALIM", "DICPENSALIM"},            {"REPERCPROC", "DICREPERCPROC"}};

// The form's own lists of the layouts before version 12.
constexpr const char* kTiposContratoFormulario =
    "1 - Trabalhador com vínculo formalizado, sem alteração nas datas de admissão e de desligamento=1\n"
    "2 - Trabalhador com vínculo formalizado, com alteração na data de admissão=2\n"
    "3 - Trabalhador com vínculo formalizado, com inclusão ou alteração de data de desligamento=3\n"
    "4 - Trabalhador com vínculo formalizado, com alteração na data de admissão e inclusão ou alteração de data de "
    "desligamento=4\n"
    "5 - Empregado com reconhecimento de vínculo=5\n"
    "6 - Trabalhador sem vínculo de emprego/estatutário (TSVE), sem reconhecimento de vínculo empregatício=6\n"
    "7 - Trabalhador com vínculo de emprego formalizado em período anterior ao eSocial=7\n"
    "8 - Responsabilidade indireta=8\n"
    "9 - Trabalhador cujos contratos foram unificados (unicidade contratual)=9";
// Each line is the text shown, an equals sign and the value stored: choosing the second one stores
// 2. The lines are parted by a line feed, with none after the last.
constexpr const char* kRepercussoesFormulario =
    "1 - Decisão com repercussão tributária e/ou FGTS=1\n"
    "2 - Decisão sem repercussão tributária ou FGTS=2\n"
    "3 - Decisão com repercussão exclusiva para declaração de rendimentos para fins de Imposto de Renda=3";

// The details of a contract, in the form's order; the allowance years need
// S-1.2 of the active company, the intermittent days layout version 12.
enum class TnCondicaoDetalhe { Sempre, LeiauteS12, Versao12 };
// The classe must be the name the detail is registered under, as nFindClass looks it up before the
// detail is declared. The nome and titulo go to AddInfoDetalhe as they stand.
struct TnDetalheContrato {
  const char* classe;
  const char* nome;
  const char* titulo;
  TnCondicaoDetalhe condicao;
};
constexpr TnDetalheContrato kDetalhesContrato[] = {
    {"TnRuvDMProcTrabFuncSalario", "ProcTrabFuncSalario", "Histórico Salarial", TnCondicaoDetalhe::Sempre},
    {"TnRuvDMProcTrabObservacoes", "ProcTrabObservacoes", "Observações", TnCondicaoDetalhe::Sempre},
    {"TnRuvDMProcTrabMudCateg", "ProcTrabMudCateg", "Mudança Categoria/Natureza Atividade", TnCondicaoDetalhe::Sempre},
    {"TnRuvDMProcTrabUnicContr", "ProcTrabUnicContr", "Unificação de Vínculo", TnCondicaoDetalhe::Sempre},
    {"TnRuvDMProcTrabBasesCalculo", "ProcTrabBasesCalculo", "Bases de Cálculo", TnCondicaoDetalhe::Sempre},
    {"TnRuvDMProcTrabAbono", "ProcTrabAbono", "Abono", TnCondicaoDetalhe::LeiauteS12},
    {"TnRuvDMProcTrabIntermitente", "ProcTrabIntermitente", "Intermitente", TnCondicaoDetalhe::Versao12}};

constexpr int kVersaoLeiaute12 = 12;
constexpr int kOrigemDadoDigitado = 2;

// The switch has no default: a condition added to the enumeration without a case here ends in the
// final false, and its details are not declared. The layout is asked of the active company, which
// the caller passes in.
bool CondicaoAtendida(TnCondicaoDetalhe condicao, int empresaAtiva) {
  switch (condicao) {
    case TnCondicaoDetalhe::Sempre:
      return true;
    case TnCondicaoDetalhe::LeiauteS12:
      return TneSocialUtil::EhLeiauteSimplificado01_02_00(empresaAtiva);
    case TnCondicaoDetalhe::Versao12:
      return TneSocialUtil::ConferirVersaoLeiaute(empresaAtiva, kVersaoLeiaute12);
  }
  return false;
}

// Runs the query by its registered name, so the unit must have been started, which registers the
// text. Both callers test IsEmpty before they read a column.
std::unique_ptr<TnClientDataSet> LerContratoFolha(int codigoEmpresa, int codigoFuncContr) {
  return ExecutarSQL(kSQLCarregarFuncContrato,
                     {{"CODIGOEMPRESA", TnValor(codigoEmpresa)}, {"CODIGOFUNCCONTR", TnValor(codigoFuncContr)}}, 1);
}

// The category of origin: the contract's own from 1, else its loan's above 0.
TnValor CategoriaOrigem(const TnClientDataSet& contrato) {
  // A zero counts as no category. With CATEGORIG 0 and CATEGORIGCEDIDO 101 the result is 101; with
  // CATEGORIG 103 the loan is not looked at. When neither serves, the null value returned tells
  // the callers to leave CATEGORIG alone.
  const TnField& propria = contrato.FieldByName("CATEGORIG");
  if (!propria.EhNulo() && propria.ComoInteger() >= 1) return propria.Valor();
  const TnField& cedido = contrato.FieldByName("CATEGORIGCEDIDO");
  if (!cedido.EhNulo() && cedido.ComoInteger() > 0) return cedido.Valor();
  return {};
}

// The contract's columns and the row's (and the JSON's) names, in the JSON's order.
struct TnCopiaContrato {
  const char* origem;
  const char* destino;
};
// Both the JSON answer and the desktop copy run through this list, so a pair added here reaches
// both. Its origem must be a column the query selects, and its destino a column of the contract
// row.
constexpr TnCopiaContrato kCopiasContrato[] = {
    {"MATRICULAESOCIAL", "MATRICULA"}, {"CODIGOCARGO", "CODIGOCARGO"}, {"DATAADM", "DTADM"},
    {"TEMPOPARCIAL", "TMPPARC"},       {"CLAUSULAASSEGRESC", "CLAUASSEC"}, {"REGIMETRAB", "TPREGTRAB"},
    {"REGIMEPREV", "TPREGPREV"},       {"CATEGESOCIAL", "CODCATEG"}};
// Kept apart from the list above because the desktop copies these only when filled, while a null
// from the other list does overwrite the row.
constexpr TnCopiaContrato kCopiasRescisao[] = {{"DATARESC", "DTDESLIG"}, {"CODIGOCAUSA", "CODIGOCAUSA"}};

}  // namespace

std::string CarregarFuncContratoJSON(int codigoEmpresa, int codigoFuncContr) {
  auto contrato = LerContratoFolha(codigoEmpresa, codigoFuncContr);
  // An unknown contract still gives a complete answer: every member of the two copy lists is
  // present with null. Only CATEGORIG is then missing.
  const bool achou = !contrato->IsEmpty();
  // Written member by member: the members keep their order.
  std::string json;
  auto membro = [&json](const char* nome, const TnValor& valor) {
    // An empty text means the first member, which opens the brace; the later ones are put after a
    // comma. A plain nlohmann object would sort its members by name, so the library is used only
    // to quote and escape each name and value.
    json += (json.empty() ? "{" : ",") + nlohmann::json(nome).dump() + ":" + ValorJSON(valor).dump();
  };
  for (const auto& c : kCopiasContrato) membro(c.destino, achou ? contrato->FieldByName(c.origem).Valor() : TnValor());
  for (const auto& c : kCopiasRescisao) membro(c.destino, achou ? contrato->FieldByName(c.origem).Valor() : TnValor());
  if (achou) {
    const TnValor origem = CategoriaOrigem(*contrato);
    // Without a category of origin the member is left out instead of sent as null, so a reader
    // must allow for its absence.
    if (!origem.EhNulo()) membro("CATEGORIG", origem);
  }
  return json + "}";
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMProcTrabInfoContrato::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The labour regime is always CLT, yet the web client may change it.
  GetDefinicao("TPREGTRAB").SetForcarValor(true);
  GetDefinicao("TPREGTRAB").SetPermiteAlterarValorCloud(true);
}

// The definitions exist from here on, before the fields take them.
void TnRuvDMProcTrabInfoContrato::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  // The dictionary may be absent, and so may an entry in it: the column then keeps the choices it
  // had and the configuration goes on.
  const auto dicionario = TnDicionario::Instancia();
  for (const auto& [campo, entrada] : kListasDicionarioContrato)
    if (const TnEntradaDef* e = dicionario ? dicionario->EncontrarEntrada(entrada) : nullptr) {
      GetDefinicao(campo).SetNomesValores(e->nomesValores);
      GetDefinicao(campo).SetTipoControle(TnTipoControle::Combo);
    }
  const bool versao12 = TneSocialUtil::ConferirVersaoLeiaute(PegarEmpresaAtiva(), kVersaoLeiaute12);
  // A null list means that the choices come from the dictionary. The array of entries after this
  // one is read with the same index, so the two must keep the same order: position 0 is TPCONTR
  // and position 1 is INDREPERC.
  const std::pair<const char*, const char*> listas[] = {{"TPCONTR", versao12 ? nullptr : kTiposContratoFormulario},
                                                        {"INDREPERC", versao12 ? nullptr : kRepercussoesFormulario}};
  const std::pair<const char*, const char*> entradas[] = {{"TPCONTR", "DICTPCONTRPROCTRAB"}, {"INDREPERC", "DICINDREPERC"}};
  for (std::size_t i = 0; i < 2; ++i) {
    TnFieldDefinicao& def = GetDefinicao(listas[i].first);
    if (listas[i].second) {
      def.TrocarNomesValores(listas[i].second);
    } else if (const TnEntradaDef* e = dicionario ? dicionario->EncontrarEntrada(entradas[i].second) : nullptr) {
      def.SetNomesValores(e->nomesValores);
    }
    // These two become combos even when no list was found, unlike the columns of the loop above,
    // which change control only together with their choices.
    def.SetTipoControle(TnTipoControle::Combo);
  }
}

void TnRuvDMProcTrabInfoContrato::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  DeclararDetalhes();
}

// The details not installed here are left out.
void TnRuvDMProcTrabInfoContrato::DeclararDetalhes() {
  const int empresaAtiva = PegarEmpresaAtiva();
  // The details are declared in the table's order. The contract's key is given twice, once for
  // each side of the link, so a detail must have the key columns under the same names. The active
  // company decides the conditions, not the company of the row.
  for (const TnDetalheContrato& d : kDetalhesContrato)
    if (nFindClass(d.classe) && CondicaoAtendida(d.condicao, empresaAtiva))
      AddInfoDetalhe({d.classe, kChaveProcTrabInfoContrato, kChaveProcTrabInfoContrato, d.nome, d.titulo});
}

void TnRuvDMProcTrabInfoContrato::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // A null field stands for the whole row, so the stamp is not repeated for each column. It writes
  // to fields, hence the test that the row is being edited.
  if (!campo && nClientDataSet().EmEdicao()) CarimbarContrato();
}

void TnRuvDMProcTrabInfoContrato::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // The contract's own checks come after the inherited ones, so they run only on a row that those
  // let through.
  ChecarContratoProcTrab(nClientDataSet());
}

void TnRuvDMProcTrabInfoContrato::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // The stamp is renewed here even if the automatic values already set it, so DATAHORALCTO is the
  // moment of the post and not the moment the editing began.
  CarimbarContrato();
}

// Who saved the row and when, on an insertion or a change; every save is a
// typed one.
void TnRuvDMProcTrabInfoContrato::CarimbarContrato() {
  TnClientDataSet& ds = nClientDataSet();
  // A row posted without a change keeps the user and time of its last real change. ORIGEMDADO is
  // written after this test, so that writing it cannot make the row look changed within the same
  // call.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(PegarCodigoUsuario());
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{kOrigemDadoDigitado});
}

void TnRuvDMProcTrabInfoContrato::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  // On the cloud the post ends here; the salary history and the competences are then reached
  // through the registered methods CarregarFuncSalario and ValidaCompetencias.
  if (EhCloud()) return;
  const TnClientDataSet& ds = nClientDataSet();
  // The three readers turn a null into 0, an empty text or an empty date. A contract with no
  // payroll number thus passes 0 as its CODIGOFUNCCONTR, and an open period passes empty dates.
  auto inteiro = [&ds](const char* c) { return ds.FieldByName(c).EhNulo() ? 0 : static_cast<int>(ds.FieldByName(c).ComoInteger()); };
  auto texto = [&ds](const char* c) { return ds.FieldByName(c).EhNulo() ? std::string() : ds.FieldByName(c).ComoString(); };
  auto data = [&ds](const char* c) { return ds.FieldByName(c).EhNulo() ? TnData() : ds.FieldByName(c).ComoData(); };
  const int empresa = inteiro("CODIGOEMPRESA");
  // The salary history comes first, then the competences, both under the key of the row just
  // posted. Their boolean results are not used: a false does not stop the sequence, while an
  // exception from the first call would keep the second from running.
  CarregarFuncSalario(empresa, inteiro("CODIGOFUNCCONTR"), texto("NRPROCTRAB"), texto("CPFTRAB"),
                      inteiro("IDESEQTRAB"), inteiro("SEQUENCIA"));
  ValidaCompetencias(empresa, texto("NRPROCTRAB"), texto("CPFTRAB"), inteiro("IDESEQTRAB"), inteiro("SEQUENCIA"),
                     data("COMPINI"), data("COMPFIM"), inteiro("INDREPERC"), inteiro("CODCATEG"));
}

bool TnRuvDMProcTrabInfoContrato::CarregarFuncSalario(int aCodEmpresa, int aCodigoFuncContr,
                                                      const std::string& aNrProcTrab, const std::string& aCPFTrab,
                                                      int aIdeSeqTrab, int aSequencia) {
  // The braces fill the contract's key by position: company, lawsuit, CPF, IDESEQTRAB, SEQUENCIA.
  // The last two are both integers, so swapping them would compile and point to another contract.
  return CarregarFuncSalarioProcTrab(aCodigoFuncContr, {aCodEmpresa, aNrProcTrab, aCPFTrab, aIdeSeqTrab, aSequencia});
}

bool TnRuvDMProcTrabInfoContrato::ValidaCompetencias(int aCodEmpresa, const std::string& aNrProcTrab,
                                                     const std::string& aCPFTrab, int aIdeSeqTrab, int aSequencia,
                                                     TnData aDataInicial, TnData aDataFinal, int aIndReperc,
                                                     int aCodCateg) {
  // The desktop post and the cloud method both pass through here, so a change to this call reaches
  // both. The repercussion and the category go along with the period because the competences
  // depend on them too.
  return ValidaCompetenciasProcTrab({aCodEmpresa, aNrProcTrab, aCPFTrab, aIdeSeqTrab, aSequencia}, aDataInicial,
                                    aDataFinal, aIndReperc, aCodCateg);
}

bool TnRuvDMProcTrabInfoContrato::InserirCompetencias(TTipoCompet aTipoCompet, int aCodEmpresa,
                                                      const std::string& aNrProcTrab, const std::string& aCPFTrab,
                                                      int aIdeSeqTrab, int aSequencia, TnData aDataInicial,
                                                      TnData aDataFinal) {
  return InserirCompetenciasProcTrab(aTipoCompet, {aCodEmpresa, aNrProcTrab, aCPFTrab, aIdeSeqTrab, aSequencia},
                                     aDataInicial, aDataFinal);
}

void TnRuvDMProcTrabInfoContrato::ExcluirCompetencias(TTipoCompet aTipoCompet, int aCodEmpresa,
                                                      const std::string& aNrProcTrab, const std::string& aCPFTrab,
                                                      int aIdeSeqTrab, int aSequencia) {
  // No period is passed, unlike on insertion: the type and the contract's key are all that choose
  // the rows to delete.
  ExcluirCompetenciasProcTrab(aTipoCompet, {aCodEmpresa, aNrProcTrab, aCPFTrab, aIdeSeqTrab, aSequencia});
}

void TnRuvDMProcTrabInfoContrato::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  // Only a filled payroll number on the desktop triggers the copy. Clearing the number therefore
  // leaves the columns copied earlier as they are.
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") || EhCloud() || campo.EhNulo()) return;
  const TnField& empresa = nClientDataSet().FieldByName("CODIGOEMPRESA");
  CarregarFuncContrato(empresa.EhNulo() ? 0 : empresa.ComoInteger(), campo.ComoInteger());
}

void TnRuvDMProcTrabInfoContrato::CarregarFuncContrato(int codigoEmpresa, int codigoFuncContr) {
  TnClientDataSet& ds = nClientDataSet();
  // Editing starts before the payroll is read, so the row is in edition on return even when no
  // contract was found and nothing was copied.
  if (!ds.EmEdicao()) ds.Edit();
  auto contrato = LerContratoFolha(codigoEmpresa, codigoFuncContr);
  if (contrato->IsEmpty()) return;
  // A 0 is not written over the row's number. On the way from the field's exit the number is
  // already there; another caller gets it set here.
  if (codigoFuncContr != 0) ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(codigoFuncContr);
  // Nulls are copied as well: a payroll contract without a schedule empties TMPPARC, so nothing of
  // a contract chosen before remains in these columns.
  for (const auto& c : kCopiasContrato) ds.FieldByName(c.destino).DefinirValor(contrato->FieldByName(c.origem).Valor());
  // A contract without a termination keeps the DTDESLIG and CODIGOCAUSA already in the row, since
  // the lawsuit may have its own.
  for (const auto& c : kCopiasRescisao)
    if (!contrato->FieldByName(c.origem).EhNulo())
      ds.FieldByName(c.destino).DefinirValor(contrato->FieldByName(c.origem).Valor());
  const TnValor origem = CategoriaOrigem(*contrato);
  if (!origem.EhNulo()) ds.FieldByName("CATEGORIG").DefinirValor(origem);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCProcTrabInfoContrato::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  // The pages are set once, in the call for the whole set of fields, which comes with a null
  // field.
  if (campo) return;
  bool periodos = false;
  for (int i = 0; i < nClientDataSet().FieldCount(); ++i) {
    const std::string& nome = nClientDataSet().Fields(i).Nome();
    // The flag stays true once COMPINI has been met: DTPROJFIMAPI, just before it, goes to the
    // contract's page, and COMPINI, COMPFIM and the values after them go to the page of periods
    // and values.
    periodos = periodos || IguaisSemCaixa(nome, "COMPINI");
    GetDefinicao(nome).SetNomePage(periodos ? "Informações dos períodos e valores" : "Informações do contrato");
  }
  GetDefinicao("CODIGOFUNCCONTR").SetRequired(true);
}

}  // namespace corvane

namespace nRuvDMProcTrabInfoContrato_U {
namespace {

using corvane::TnRuvDMProcTrabInfoContrato;

// The cast is to a reference, so a module of another class raises std::bad_cast instead of giving
// a null pointer.
TnRuvDMProcTrabInfoContrato& Contrato(fw::TnDM& dm) { return dynamic_cast<TnRuvDMProcTrabInfoContrato&>(dm); }

// The contract's key members of a call, in the operations' order.
struct TnChaveChamada {
  int empresa;
  std::string processo;
  std::string cpf;
  int ideSeq;
  int sequencia;
};
TnChaveChamada Chave(const fw::TnArgumentosCloud& a) {
  // Each value is looked up under two names, the operation's parameter and the table's column, so
  // a call may send ANrProcTrab or NRPROCTRAB. The values fill TnChaveChamada by position and must
  // follow its order.
  return {a.Inteiro({"ACodEmpresa", "CODIGOEMPRESA"}), a.Texto({"ANrProcTrab", "NRPROCTRAB"}),
          a.Texto({"ACPFTrab", "CPFTRAB"}), a.Inteiro({"AIdeSeqTrab", "IDESEQTRAB"}),
          a.Inteiro({"ASequencia", "SEQUENCIA"})};
}
corvane::TTipoCompet Tipo(const fw::TnArgumentosCloud& a) {
  // Only 0 means the calculation bases; any other number is taken as the intermittent type.
  return a.Inteiro({"ATipoCompet", "TIPOCOMPET"}) == 0 ? corvane::TTipoCompet::tcBaseCalculo
                                                       : corvane::TTipoCompet::tcIntermitente;
}
// The answers of the methods are JSON text, hence the bare words.
std::string Booleano(bool v) { return v ? "true" : "false"; }

// The names must match those in RegistrarMetodos one for one: a method registered there but not
// listed here would stay registered after the unit is closed.
constexpr const char* kMetodos[] = {"CarregarFuncContrato", "CarregarFuncSalario", "ValidaCompetencias",
                                    "InserirCompetencias", "ExcluirCompetencias"};

void RegistrarMetodos() {
  // The only method declared as reading: it queries the payroll and returns the values without
  // touching the module, whose parameter is unnamed. The other four are declared as writing, since
  // they work on the contract's salary or competence rows.
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrabInfoContrato, "CarregarFuncContrato", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view a) {
                             const fw::TnArgumentosCloud args(a);
                             return corvane::CarregarFuncContratoJSON(
                                 args.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                 args.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}));
                           });
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrabInfoContrato, "CarregarFuncSalario", fw::TnEfeitoMetodo::Grava,
                           [](fw::TnDM& dm, std::string_view a) {
                             const fw::TnArgumentosCloud args(a);
                             const TnChaveChamada c = Chave(args);
                             return Booleano(Contrato(dm).CarregarFuncSalario(
                                 c.empresa, args.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}), c.processo, c.cpf,
                                 c.ideSeq, c.sequencia));
                           });
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrabInfoContrato, "ValidaCompetencias", fw::TnEfeitoMetodo::Grava,
                           [](fw::TnDM& dm, std::string_view a) {
                             const fw::TnArgumentosCloud args(a);
                             const TnChaveChamada c = Chave(args);
                             return Booleano(Contrato(dm).ValidaCompetencias(
                                 c.empresa, c.processo, c.cpf, c.ideSeq, c.sequencia,
                                 args.Data({"ADataInicial", "COMPINI"}), args.Data({"ADataFinal", "COMPFIM"}),
                                 args.Inteiro({"AIndReperc", "INDREPERC"}), args.Inteiro({"ACodCateg", "CODCATEG"})));
                           });
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrabInfoContrato, "InserirCompetencias", fw::TnEfeitoMetodo::Grava,
                           [](fw::TnDM& dm, std::string_view a) {
                             const fw::TnArgumentosCloud args(a);
                             const TnChaveChamada c = Chave(args);
                             return Booleano(Contrato(dm).InserirCompetencias(
                                 Tipo(args), c.empresa, c.processo, c.cpf, c.ideSeq, c.sequencia,
                                 args.Data({"ADataInicial", "COMPINI"}), args.Data({"ADataFinal", "COMPFIM"})));
                           });
  fw::RegistrarMetodoCloud(corvane::kClasseProcTrabInfoContrato, "ExcluirCompetencias", fw::TnEfeitoMetodo::Grava,
                           [](fw::TnDM& dm, std::string_view a) {
                             const fw::TnArgumentosCloud args(a);
                             const TnChaveChamada c = Chave(args);
                             Contrato(dm).ExcluirCompetencias(Tipo(args), c.empresa, c.processo, c.cpf, c.ideSeq,
                                                              c.sequencia);
                             // The operation has no result, so the answer is a JSON null rather
                             // than an empty text, which would not be valid JSON.
                             return std::string("null");
                           });
}
void RemoverMetodos() {
  for (const char* m : kMetodos) fw::DesregistrarMetodoCloud(corvane::kClasseProcTrabInfoContrato, m);
}

// Ties together what the unit needs while it is active: the payroll query, the cloud methods and
// the two classes with their facts. LerContratoFolha and the cloud calls depend on this
// registration.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLCarregarFuncContrato, corvane::kTextoCarregarFuncContrato}},
     .aoIniciar = RegistrarMetodos,
     .aoFinalizar = RemoverMetodos},
    fw::Classe<corvane::TnRuvDMProcTrabInfoContrato>(corvane::kFatosProcTrabInfoContrato),
    fw::Classe<corvane::TnRuvDCProcTrabInfoContrato>(corvane::kFatosConsultaProcTrabInfoContrato));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabInfoContrato_U
