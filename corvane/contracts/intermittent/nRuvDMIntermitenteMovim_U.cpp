/*
 * Keeps the rows typed for an intermittent receipt: it sets which fields a row opens, fills a new
 * row, checks it before saving and stamps its origin. The item, contract and competence drive the
 * field states, so a change to one of them runs the configuration again. The rules object, the
 * entry helper and two named queries, all held by the module, serve these steps and last until it
 * is destroyed. The unit also registers the module, its query twin and the text of both queries.
 */
#include "nRuvDMIntermitenteMovim_U.h"

#include <cstdint>
#include <stdexcept>

#include "corvane/contracts/partialtermination/nRuvDMResilicaoMovim_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nMensagensComuns_U.h"
#include "corvane/frame/nOrigemRegistro_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {

// No menu entry is created, since the rows are reached from their receipt. The order follows the
// whole key down to SEQ, so repeated items of a receipt stay in numbering order.
constexpr TnFatosClasse kFatosIntermitenteMovim{
    .categoria = menu::kIntermitente,
    .caption = kCaptionIntermitenteMovim,
    .ordem = 35,
    .tabela = "INTERMITENTEMOVIM",
    .sql = "SELECT T.* FROM INTERMITENTEMOVIM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, "
           "T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE, T.CODIGOEVENTO, T.SEQ",
    .criarMenu = false};

// The twin lists the key.
constexpr TnFatosClasse kFatosConsultaIntermitenteMovim = ConsultaDe(
    kFatosIntermitenteMovim,
    {.categoria = menu::kConsultaIntermitente,
     .caption = kCaptionIntermitenteMovim,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, T.COMPET, T.CODIGOTIPOCALC, "
            "T.SEQRECIBOINTERMITENTE, T.CODIGOEVENTO, T.SEQ FROM INTERMITENTEMOVIM T ORDER BY T.CODIGOEMPRESA, "
            "T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE, "
            "T.CODIGOEVENTO, T.SEQ"});

// A teacher contract of the worker meeting the month from pDataInicial (its
// first day) to pDataFinal (its last), bound by name.
constexpr const char* kTextoIntermitenteMovimProfessor =
    "SELECT FC.CODIGOEMPRESA FROM FUNCCONTRATOPROF FC WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND "
    "FC.CODIGOFUNCCONTR = :pCodigoFuncContr AND FC.DATAINICIAL <= :pDataFinal AND (FC.DATAFINAL >= :pDataInicial "
    "OR FC.DATAFINAL IS NULL) AND COALESCE(FC.STATUS, 0) IN (1, 2, 5, 6)";

// A stored row of the receipt's contract, convocation and competence with
// the item and the class type; a class type 0 (empty) matches any.
constexpr const char* kTextoIntermitenteMovimDuplicado =
    "SELECT CODIGOEMPRESA FROM INTERMITENTEMOVIM WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = "
    ":pCodigoFuncContr AND CODIGOCONVOCACAO = :pCodigoConvocacao AND COMPET = :pCompet AND CODIGOEVENTO = "
    ":pCodigoEvento AND (CODIGOPROFTIPOAULA = :pCodigoProfTipoAula OR CODIGOPROFTIPOAULA IS NULL OR "
    ":pCodigoProfTipoAula = 0) ORDER BY 1";

}  // namespace

// An empty item goes in as 0 and an empty competence as an empty date, so neither field is
// converted while null. Nothing is returned, so a refusal can reach the caller only as an
// exception.
void ChecarRubricaIntermitente(TnDMClientDataSet& dm) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  const TnField& compet = ds.FieldByName("COMPET");
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, evento.EhNulo() ? 0 : evento.ComoInteger(),
                          compet.EhNulo() ? TnData() : compet.ComoData(), true, TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial(compet.Rotulo());
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMIntermitenteMovim::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  regras_.AoCriar({});
}

// The window closing closes its rows: the receipt that opened it hears it.
void TnRuvDMIntermitenteMovim::DataModuleDestroy() {
  // The rows close first, while the rules and both queries still exist; the base class is torn
  // down last, the reverse of creation.
  nClientDataSet().Close();
  regras_.AoDestruir();
  DestruirSQL(cProfessor_);
  DestruirSQL(cDuplicado_);
  TnDMClientDataSet::DataModuleDestroy();
}

// The class type's visibility and requirement both rest on utilCalcProf, one of the switches read
// here.
void TnRuvDMIntermitenteMovim::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  regras_.LerChaves();
}

// In the web client the entry fields and the beneficiary follow the item
// through their expressions.
void TnRuvDMIntermitenteMovim::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  Horas().Ligar();
  TnRuvOEventosFixoVariavel::New(*this)->SetExpressoesReferEvento().SetExpressoesValorEvento().SetExpressoesCodigoBenef();
}

// ---------------------------------------------------------------- field states

void TnRuvDMIntermitenteMovim::ConfigurarCampo(TnField* campo) {
  // A null field means all fields. The test for it must stay first in each condition, because it
  // keeps the name of a null pointer from being read.
  TnDMClientDataSet::ConfigurarCampo(campo);
  const bool todos = campo == nullptr;
  if (todos || IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO")) {
    entrada_.ConfigurarReferenciaValor();
    entrada_.HabilitarBeneficiario();
  }
  // Contract and competence are the inputs of the teacher check, so either one can change whether
  // the class type is required.
  if (todos || IguaisSemCaixa(campo->Nome(), "CODIGOFUNCCONTR") || IguaisSemCaixa(campo->Nome(), "COMPET"))
    ConfigurarTipoAula();
}

// Shown with the teachers' calculation; required for a teacher of the month.
void TnRuvDMIntermitenteMovim::ConfigurarTipoAula() {
  // With the switch off the teacher check also answers false, so the field is never required while
  // hidden.
  EdVisibleField("CODIGOPROFTIPOAULA", regras_.Chaves().utilCalcProf);
  EdRequiredField("CODIGOPROFTIPOAULA", ContratoProfessorNaCompetencia());
}

bool TnRuvDMIntermitenteMovim::ContratoProfessorNaCompetencia() {
  if (!regras_.Chaves().utilCalcProf) return false;
  const TnClientDataSet& ds = nClientDataSet();
  // A row being inserted counts even when the dataset is otherwise empty; without that exception
  // the first row of a receipt would never ask for the class type.
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return false;
  const TnField& compet = ds.FieldByName("COMPET");
  if (compet.EhNulo() || regras_.Inteiro("CODIGOFUNCCONTR") == 0) return false;
  // The whole month is compared, not the competence's day: for 01/03/2025 the range is 01/03 to
  // 31/03, so a contract starting 10/03 meets it, while one ended 28/02 or starting 01/04 does
  // not.
  const TnData mes = compet.ComoData();
  return AbrirOuRefrescarSQLNomeado(cProfessor_, kSQLIntermitenteMovimProfessor,
                                    {{"pCodigoEmpresa", regras_.Inteiro("CODIGOEMPRESA")},
                                     {"pCodigoFuncContr", regras_.Inteiro("CODIGOFUNCCONTR")},
                                     {"pDataInicial", mes.InicioDoMes()},
                                     {"pDataFinal", mes.FimDoMes()}});
}

void TnRuvDMIntermitenteMovim::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntEnter(campo);
  if (IguaisSemCaixa(campo.Nome(), "REFEREVENTO") || IguaisSemCaixa(campo.Nome(), "VALOREVENTO")) entrada_.Entrar(campo);
}

// True means the text was already handled. Hours become minutes here: "8:30" is 8 x 60 + 30 = 510,
// and "8,30" with centesimal hours is 480 + 18 = 498. An import skips this conversion.
bool TnRuvDMIntermitenteMovim::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  return !Importacao() && Horas().DefinirTextoPelaMascara(campo, texto);
}

void TnRuvDMIntermitenteMovim::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  NumerarSeqEvDoEvento(*this, campo, "SEQ");
  // These are the fields ConfigurarCampo reacts to; one added there has to be added here too, or
  // typing it leaves the states as they were.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO") || IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") ||
      IguaisSemCaixa(campo.Nome(), "COMPET"))
    ChecarConfigurarCampo(campo);
}

void TnRuvDMIntermitenteMovim::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) regras_.FiltrarEventosDaEmpresa(filtro);
}

// ---------------------------------------------------------------- new rows

void TnRuvDMIntermitenteMovim::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Defaults are written only into a row being inserted or edited.
  if (!ds.EmEdicao()) return;
  entrada_.ZerarVazios(true);
  // The key values below belong to the pass over all fields; a call for a single field stops here.
  if (campo) return;
  ds.FieldByName("CODIGOTIPOCALC").DefinirValor(std::int16_t{1});
  ds.FieldByName("SEQRECIBOINTERMITENTE").DefinirValor(1);
}

// The previous row's item may have closed the reference or the value, and the new row has no item
// yet, so both open.
void TnRuvDMIntermitenteMovim::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  entrada_.AbrirAmbos();
}

void TnRuvDMIntermitenteMovim::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  entrada_.ZerarAmbos();
  // The teacher check reads the row's own contract and competence, so it has to wait until the new
  // row exists.
  ConfigurarTipoAula();
}

void TnRuvDMIntermitenteMovim::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // Set on every post, edits included, so a row that came with another origin becomes a typed one
  // once saved here.
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(TnValor(static_cast<std::int16_t>(kOrigemDigitado)));
}

// ---------------------------------------------------------------- checks

void TnRuvDMIntermitenteMovim::ChecarPositivo(int valor, const char* campo, const char* mensagem) {
  if (valor <= 0) throw EnField(campo, mensagem);
}

// The framework's checks of values and lookups come last: the item's lookup
// leaves the company's inactive items out, and would refuse one with its own
// text.
void TnRuvDMIntermitenteMovim::ValidarDado() {
  // The first failure throws and ends the checks, so the duplicate query runs only with positive
  // codes.
  ChecarPositivo(regras_.Inteiro("CODIGOEMPRESA"), "CODIGOEMPRESA", kMsgEmpresaInvalida);
  ChecarPositivo(regras_.Inteiro("CODIGOEVENTO"), "CODIGOEVENTO", kMsgIntermitenteEventoInvalido);
  ChecarPositivo(regras_.Inteiro("CODIGOFUNCCONTR"), "CODIGOFUNCCONTR", kMsgIntermitenteContratoInvalido);
  ChecarPositivo(regras_.Inteiro("CODIGOCONVOCACAO"), "CODIGOCONVOCACAO", kMsgIntermitenteConvocacaoInvalida);
  // An edited row would find its own stored copy, hence the limit to new rows.
  if (nClientDataSet().State() == TnDataSetState::dsInsert && ExisteRegistroDuplicado())
    throw std::runtime_error(kMsgResilicaoMovimDuplicado);
  regras_.ChecarEventoInativo();
  regras_.ChecarLimiteInclusao();
  ChecarRubricaIntermitente(*this);
  TnDMClientDataSet::ValidarDado();
}

// An empty class type is bound as 0. With item 4941 stored for class type 1, a new row of type 2
// passes and one of type 1 or empty is refused; a stored row without a class type blocks every new
// row of that item. Calculation type and sequence are not compared.
bool TnRuvDMIntermitenteMovim::ExisteRegistroDuplicado() {
  const TnField& compet = nClientDataSet().FieldByName("COMPET");
  return AbrirOuRefrescarSQLNomeado(cDuplicado_, kSQLIntermitenteMovimDuplicado,
                                    {{"pCodigoEmpresa", regras_.Inteiro("CODIGOEMPRESA")},
                                     {"pCodigoFuncContr", regras_.Inteiro("CODIGOFUNCCONTR")},
                                     {"pCodigoConvocacao", regras_.Inteiro("CODIGOCONVOCACAO")},
                                     {"pCompet", compet.EhNulo() ? TnData() : compet.ComoData()},
                                     {"pCodigoEvento", regras_.Inteiro("CODIGOEVENTO")},
                                     {"pCodigoProfTipoAula", regras_.Inteiro("CODIGOPROFTIPOAULA")}});
}

}  // namespace corvane

namespace nRuvDMIntermitenteMovim_U {
namespace {
// The methods open the queries by name, so each name must be registered here with its text.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLIntermitenteMovimProfessor, corvane::kTextoIntermitenteMovimProfessor},
              {corvane::kSQLIntermitenteMovimDuplicado, corvane::kTextoIntermitenteMovimDuplicado}}},
    fw::Classe<corvane::TnRuvDMIntermitenteMovim>(corvane::kFatosIntermitenteMovim),
    fw::Classe<corvane::TnRuvDCIntermitenteMovim>(corvane::kFatosConsultaIntermitenteMovim));
}  // namespace
// Supplies the Inicializar and Finalizar declared in the header, working from kUnidade.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntermitenteMovim_U
