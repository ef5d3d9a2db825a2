/*
 * Shows one table, PONTORELAC, as two modules split by TIPOHORARIO: the kinds of day, and the
 * absence row of kind 99, which the first module opens as its detail. Each has a lookup twin whose
 * facts are derived from its own with a few replaced. The kind never comes from the user in the
 * absence module: it is hidden, defaulted and set again during editing, in step with the filter of
 * its query. The unit object at the end ties the four classes to their facts.
 */
#include "nRuvDMPontoRelac_U.h"

#include <cstdint>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The filter on 99 is the opposite of the one in the absence facts below, so no row shows in both
// modules; the two must change together.
constexpr TnFatosClasse kFatosPontoRelac{
    .categoria = menu::kDigitacaoPonto,
    .caption = kCaptionPontoRelac,
    .ordem = 10,
    .tabela = "PONTORELAC",
    .sql = "SELECT T.* FROM PONTORELAC T WHERE T.TIPOHORARIO <> 99 ORDER BY T.CODIGOEMPRESA, T.TIPOHORARIO",
    .verificaSelecao = "CodigoEmpresa"};
// Replacing the query replaces its whole text, so the filter on 99 has to be repeated here.
constexpr TnFatosClasse kFatosConsultaPontoRelac =
    ConsultaDe(kFatosPontoRelac, {.categoria = menu::kConsultaHorarios,
                                  .caption = "Configuração de Horários",
                                  .ordem = 10,
                                  .direito = TnDireitoClasse::NaoControlado,
                                  .sql = "SELECT T.* FROM PONTORELAC T WHERE T.TIPOHORARIO <> 99 "
                                         "ORDER BY T.TIPOHORARIO"});

// The class of the kinds of day is named by a string in direitoDe, which the compiler does not
// check if that class is renamed.
constexpr TnFatosClasse kFatosPontoRelacFalta{
    .categoria = menu::kDigitacaoPonto,
    .caption = "Configuração dos Eventos de Faltas",
    .ordem = 10,
    .direitoDe = "TnRuvDMPontoRelac",
    .tabela = "PONTORELAC",
    .sql = "SELECT T.* FROM PONTORELAC T WHERE T.TIPOHORARIO = 99 ORDER BY T.CODIGOEMPRESA",
    .verificaSelecao = "CodigoEmpresa"};
constexpr TnFatosClasse kFatosConsultaPontoRelacFalta =
    ConsultaDe(kFatosPontoRelacFalta, {.categoria = menu::kConsultaHorarios,
                                       .caption = "Configuração dos Eventos de Faltas",
                                       .ordem = 10,
                                       .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- kinds of day

void TnRuvDMPontoRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                         const TnModulos& rodando) {
  // The action may come back null, so it is tested before its caption is touched. Outside the
  // cloud the caption of the facts stays.
  TnAction* acao = AdicionarActionDe<TnRuvDMPontoRelac>(lista, kFatosPontoRelac, executar, rodando);
  if (acao && EhCloud()) acao->SetCaption(kCaptionPontoRelacNuvem);
}

void TnRuvDMPontoRelac::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Master and detail are linked by the company alone, so the same absence row belongs to
  // whichever kind of day is current.
  AddInfoDetalhe({"TnRuvDMPontoRelacFalta", "CODIGOEMPRESA", "CODIGOEMPRESA", "", "Configuração dos Eventos de Faltas"});
}

// ---------------------------------------------------------------- absence items

void TnRuvDMPontoRelacFalta::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // A company keeps its one absence row: it is changed, not deleted.
  ConfigurarActionForm({TnActBtnForm::Excluir}, false);
}

void TnRuvDMPontoRelacFalta::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  // The kinds of day are not its values: its one kind is the absences'.
  TnFieldDefinicao& tipo = GetDefinicao("TIPOHORARIO");
  tipo.SetVisible(false);
  tipo.SetNomesValores(TnNomesValores::Ler("Faltas=99"));
  // A hidden field cannot be filled by the user, so a new row has to start with its kind. The
  // value list above and the queries in the facts spell the same 99 as text, and changing the
  // constant alone would part them.
  tipo.SetValorPadrao(std::to_string(kTipoHorarioFaltas));
  // The second items and the limit are the overtime's: an absence has none.
  for (const char* campo : {"EVENTODIURNO2", "EVENTONOTURNO2", "LIMITE"}) GetDefinicao(campo).SetVisible(false);
  GetDefinicao("EVENTODIURNO1").SetDisplayLabel("Evento de Falta Diurno");
  GetDefinicao("EVENTONOTURNO1").SetDisplayLabel("Evento de Falta Noturno");
}

void TnRuvDMPontoRelacFalta::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // The kind is written whichever field the call is for, but only while the row is being edited,
  // so merely reading rows changes none. The braces make the compiler reject a constant that does
  // not fit 16 bits.
  if (!nClientDataSet().EmEdicao()) return;
  nClientDataSet().FieldByName("TIPOHORARIO").DefinirValor(std::int16_t{kTipoHorarioFaltas});
}

}  // namespace corvane

namespace nRuvDMPontoRelac_U {
namespace {
// The facts are constexpr, so they are ready before this object is built during static
// initialisation.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMPontoRelac>(corvane::kFatosPontoRelac),
                                   fw::Classe<corvane::TnRuvDCPontoRelac>(corvane::kFatosConsultaPontoRelac),
                                   fw::Classe<corvane::TnRuvDMPontoRelacFalta>(corvane::kFatosPontoRelacFalta),
                                   fw::Classe<corvane::TnRuvDCPontoRelacFalta>(corvane::kFatosConsultaPontoRelacFalta));
}  // namespace
// Provides the Inicializar and Finalizar that the header declares.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPontoRelac_U
