/*
 * Keeps a teacher's class-type closing in step with the items of a partial termination. A change
 * passes through the provider twice: before the write the stored closing is undone, after it the
 * receipts are rebuilt and the closing is made again from the new values. Both halves build the
 * same item key from the delta, and differ in whether they read old or new values. Two lookups,
 * one over the items and one over the contract's class types, share the labels of the joined
 * columns. The constants near the top describe the classes to the framework, and the registration
 * at the end pairs them.
 */
#include "nRuvDMResilicaoItem_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "nRecibosFeriasResilicao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasResilicao_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

// The ORDER BY repeats the columns of kChaveResilicaoItem in the same order, so a change to the
// key belongs in both places.
constexpr TnFatosClasse kFatosResilicaoItem{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionResilicaoItem,
    .ordem = 2,
    .direitoDe = "TnRuvDMResilicao",
    .tabela = "RESILICAOITEM",
    .sql = "SELECT T.* FROM RESILICAOITEM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, "
           "T.CODIGOPROFTIPOAULA, T.DATAINICIAL",
    .criarMenu = false};

// Starts from the item facts and replaces what the lookup needs differently. The LEFT JOINs keep
// an item listed even when its class type or contract row is gone. DATAINICIAL is part of the join
// to FUNCCONTRATOPROF because a class type can have several rows over time, and without it an item
// would appear once per row.
constexpr TnFatosClasse kFatosConsultaResilicaoItem = ConsultaDe(
    kFatosResilicaoItem,
    {.categoria = menu::kConsultas,
     .caption = kCaptionResilicaoItem,
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOPROFTIPOAULA, T.DATAINICIAL, T.CODIGOMOTIVO, "
            "T.QTDEHORADIURNA, T.QTDEHORANOTURNA, T.REMUNRES, A.DESCRPROFTIPOAULA, P.INDICESEMANAL, P.INDICEDSR, "
            "P.AFASTESCALA FROM RESILICAOITEM T LEFT JOIN PROFTIPOAULA A ON A.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
            "A.CODIGOPROFTIPOAULA = T.CODIGOPROFTIPOAULA LEFT JOIN FUNCCONTRATOPROF P ON P.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND P.CODIGOPROFTIPOAULA = "
            "T.CODIGOPROFTIPOAULA AND P.DATAINICIAL = T.DATAINICIAL ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
            "T.SEQ, T.CODIGOPROFTIPOAULA, T.DATAINICIAL",
     .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOPROFTIPOAULA",
     .criarMenu = false});

// A row ended on 20/06/2025 stays listed when the contract has a partial termination of that date,
// while a row ended on a date without one drops out. EXISTS is used in place of a join so that two
// partial terminations on one date do not list the row twice.
constexpr TnFatosClasse kFatosFuncContratoProfAtivo{
    .caption = "Contrato Professores Ativos",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCCONTRATOPROF",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPROFTIPOAULA, A.DESCRPROFTIPOAULA, T.DATAINICIAL, "
           "T.DATAFINAL, T.QTDEHORADIURNA, T.QTDEHORANOTURNA, T.INDICESEMANAL, T.INDICEDSR, T.AFASTESCALA, T.STATUS "
           "FROM FUNCCONTRATOPROF T LEFT JOIN PROFTIPOAULA A ON A.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
           "A.CODIGOPROFTIPOAULA = T.CODIGOPROFTIPOAULA WHERE T.DATAFINAL IS NULL OR EXISTS (SELECT 1 FROM "
           "RESILICAO R WHERE R.CODIGOEMPRESA = T.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND "
           "R.DATARESILICAO = T.DATAFINAL) ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPROFTIPOAULA, "
           "T.DATAINICIAL",
    .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA"};

// A field absent from the delta and a null one both give 0, so callers cannot tell them apart from
// a stored 0.
int InteiroDoItem(const TnDelta& delta, const char* campo, bool antigo) {
  const int i = delta.IndiceCampo(campo);
  if (i < 0) return 0;
  const TnValor v = antigo ? delta.OldValue(i) : PegarValorDelta(delta, campo);
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// The values are positional: company, contract, class type, sequence. The table's key has the
// sequence before the class type, so copying the key's order here would swap two integers without
// a compile error.
TnItemResilicao ItemDoDelta(const TnDelta& delta, bool antigo) {
  return {InteiroDoItem(delta, "CODIGOEMPRESA", antigo), InteiroDoItem(delta, "CODIGOFUNCCONTR", antigo),
          InteiroDoItem(delta, "CODIGOPROFTIPOAULA", antigo), InteiroDoItem(delta, "SEQ", antigo)};
}

// A null date comes back as a default TnData. The field has to be part of the delta, since its
// index is used directly.
TnData DataDoDelta(const TnDelta& delta, const char* campo, bool antigo) {
  const TnValor v = antigo ? delta.OldValue(delta.IndiceCampo(campo)) : PegarValorDelta(delta, campo);
  return v.EhNulo() ? TnData() : v.ComoData();
}

}  // namespace

// ---------------------------------------------------------------- life cycle

TnRuvDMResilicaoItem::TnRuvDMResilicaoItem()
    : TnTextosCamposEmHoras({"QTDEHORADIURNA", "QTDEHORANOTURNA"}),
      recibos_(std::make_unique<TnRecibosFeriasResilicao>()) {}

// Defined here because the header only forward-declares TnRecibosFeriasResilicao, and unique_ptr
// needs the complete type to delete it.
TnRuvDMResilicaoItem::~TnRuvDMResilicaoItem() = default;

void TnRuvDMResilicaoItem::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The class type's row start is the function's, never typed.
  GetDefinicao("DATAINICIAL").SetForcarValor(true);
}

// The receipts helper goes before the base tears down. It is made in the constructor and not in
// DataModuleCreate, so no update may be applied after this point:
// nDataSetProviderAfterUpdateRecord uses it without a null test.
void TnRuvDMResilicaoItem::DataModuleDestroy() {
  recibos_.reset();
  TnDMClientDataSet::DataModuleDestroy();
}

// Hooks up the two minute fields named in the constructor, after the base has finished its own
// configuration.
void TnRuvDMResilicaoItem::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  LigarCamposEmHoras();
}

bool TnRuvDMResilicaoItem::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  // The hours parser gets the text only when the base has not already handled it.
  return TnDMClientDataSet::nClientDataSetSetText(campo, texto) || DefinirTextoEmHoras(campo, texto);
}

void TnRuvDMResilicaoItem::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // Set after the base's work and on each post, so whatever value the row carried in REMUNRES is
  // replaced by zero with two decimals.
  nClientDataSet().FieldByName("REMUNRES").DefinirValor(TnDecimal::DeUnidades(0, 2));
}

// ---------------------------------------------------------------- applying

void TnRuvDMResilicaoItem::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // An insert has no old values. A change or deletion must be identified by the stored key,
  // because the closing to undo is the one made under that key even if the user has since picked
  // another class type.
  const bool antigo = kind != TnUpdateKind::ukInsert;
  const TnItemResilicao item = ItemDoDelta(delta, antigo);
  const TnData data = DataDaResilicao(item);
  // Runs for inserts too, so it has to stay above the early return.
  payroll::ChecarCalculoProfSuperiorResilicao(item.empresa, data);
  if (kind == TnUpdateKind::ukInsert || data.EhZero()) return;
  // The start is read from the old values as well, to reach the contract row that was closed and
  // not the one now chosen.
  payroll::DesfazerResilicao(item.empresa, item.contrato, item.tipoAula, data, DataDoDelta(delta, "DATAINICIAL", true));
}

void TnRuvDMResilicaoItem::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  const bool exclusao = kind == TnUpdateKind::ukDelete;
  // A deleted row has only old values, so the same flag picks the side of the delta to read and
  // tells the helper that the item is gone.
  recibos_->Reconstruir(ItemDoDelta(delta, exclusao), exclusao);
  if (!exclusao) GravarClasseDoItem(delta);
}

// The class type's row the item names gives its indices and scale flag.
void TnRuvDMResilicaoItem::GravarClasseDoItem(const TnDelta& delta) {
  const TnItemResilicao item = ItemDoDelta(delta, false);
  const TnData data = DataDaResilicao(item);
  // Without a date there is no partial termination to close the class type on.
  if (data.EhZero()) return;
  const TnData inicial = DataDoDelta(delta, "DATAINICIAL", false);
  // Null minutes become 0. The indices and the scale flag start empty and are filled below only
  // when the contract row is found.
  payroll::TnGravacaoResilicao g{.empresa = item.empresa,
                                 .contrato = item.contrato,
                                 .tipoAula = item.tipoAula,
                                 .data = data,
                                 .inicial = inicial,
                                 .motivo = InteiroDoItem(delta, "CODIGOMOTIVO", false),
                                 .minutosDiurnos = PegarValorDelta(delta, "QTDEHORADIURNA").EhNulo()
                                                       ? 0
                                                       : PegarValorDelta(delta, "QTDEHORADIURNA").ComoInt64(),
                                 .minutosNoturnos = PegarValorDelta(delta, "QTDEHORANOTURNA").EhNulo()
                                                        ? 0
                                                        : PegarValorDelta(delta, "QTDEHORANOTURNA").ComoInt64(),
                                 .indiceSemanal = {},
                                 .indiceDSR = {},
                                 .afastEscala = {}};
  // Looks up the row by its exact start date. Company, contract and class type alone could match
  // several periods of the same class type.
  auto linha = ExecutarSQL(
      "SELECT INDICESEMANAL, INDICEDSR, AFASTESCALA FROM FUNCCONTRATOPROF WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND CODIGOPROFTIPOAULA = :T AND DATAINICIAL = :I",
      {{"E", item.empresa}, {"C", item.contrato}, {"T", item.tipoAula}, {"I", inicial}});
  if (!linha->IsEmpty()) {
    linha->First();
    g.indiceSemanal = DecimalOuZero(linha->FieldByName("INDICESEMANAL"));
    g.indiceDSR = DecimalOuZero(linha->FieldByName("INDICEDSR"));
    // Null and blank-only flags both end up as an empty string, which is also the value left when
    // no row was found.
    g.afastEscala = linha->FieldByName("AFASTESCALA").EhNulo() ? std::string()
                                                                : ApararEspacos(linha->FieldByName("AFASTESCALA").ComoString());
  }
  payroll::GravarResilicao(g);
}

// ---------------------------------------------------------------- the lookups

namespace {
// The captions of the class type's columns the lookups join.
void RotularColunasTipoAula(TnDMClientDataSet& consulta) {
  // FindField lets a lookup carry only some of these columns; GetDefinicao is asked just for those
  // present in the dataset.
  for (const auto& [nome, rotulo] :
       {std::pair{"DESCRPROFTIPOAULA", "Descrição Tipo Aula"}, std::pair{"INDICESEMANAL", "Índice Semanal"},
        std::pair{"INDICEDSR", "Índice DSR"}, std::pair{"AFASTESCALA", "Afastamento pela Escala"}})
    if (consulta.nClientDataSet().FindField(nome)) consulta.GetDefinicao(nome).SetDisplayLabel(rotulo);
}
}  // namespace

void TnRuvDCResilicaoItem::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  RotularColunasTipoAula(*this);
}

void TnRuvDCFuncContratoProfAtivo::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  RotularColunasTipoAula(*this);
}

}  // namespace corvane

namespace nRuvDMResilicaoItem_U {
namespace {
// Pairs each class with its own facts constant. The empty first argument is the place where a unit
// lists its named SQL texts; the statement used here is passed inline to ExecutarSQL.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMResilicaoItem>(corvane::kFatosResilicaoItem),
    fw::Classe<corvane::TnRuvDCResilicaoItem>(corvane::kFatosConsultaResilicaoItem),
    fw::Classe<corvane::TnRuvDCFuncContratoProfAtivo>(corvane::kFatosFuncContratoProfAtivo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMResilicaoItem_U
