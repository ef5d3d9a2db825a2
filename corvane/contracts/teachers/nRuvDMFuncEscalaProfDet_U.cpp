/*
 * Fills and totals the day and night minutes of a teacher's schedule lines. A chosen timetable
 * brings its minutes in by one of two paths: a field expression when the module runs under
 * Cloud(), the change event otherwise. Typed text goes through the shared hour-field rules, so the
 * dataset holds whole minutes. The totals don't use the open dataset: a cloud method takes the
 * schedule's key, sums the stored rows by SQL and answers in JSON. The unit object at the end ties
 * the classes to their facts and registers that method along with its total cards.
 */
#include "nRuvDMFuncEscalaProfDet_U.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "corvane/calculation/nRuvProfessorFieldExpressions_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFatosVarianteProf_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nFormatTime_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLFuncEscalaProfDet =
    "SELECT T.* FROM FUNCESCALAPROFDET T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DIASEMANA, "
    "T.CODIGOPROFTIPOAULA, T.CODIGOHORARIO";
// The same six columns, in the same order, as the ORDER BY above; change both together. A weekday
// can hold several lines as long as the class type or timetable differs.
constexpr const char* kChaveFuncEscalaProfDet =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DIASEMANA;CODIGOPROFTIPOAULA;CODIGOHORARIO";

constexpr TnFatosClasse kFatosFuncEscalaProfDet{.categoria = menu::kFuncionariosProfessores,
                                                .caption = "Escala de Professores Detalhamento",
                                                .ordem = 30,
                                                .direitoDe = "TnRuvDMFuncContratoProfGrid",
                                                .tabela = "FUNCESCALAPROFDET",
                                                .sql = kSQLFuncEscalaProfDet,
                                                .indice = kChaveFuncEscalaProfDet};
constexpr TnFatosClasse kFatosFuncEscalaProfDetINS =
    VarianteFatosProf(kFatosFuncEscalaProfDet, "TnRuvDMFuncionarioINS", 31);
constexpr TnFatosClasse kFatosConsultaFuncEscalaProfDet =
    ConsultaDe(kFatosFuncEscalaProfDet, {.categoria = menu::kConsultas,
                                         .caption = "Escala de Professores Detalhamento",
                                         .direito = TnDireitoClasse::NaoControlado,
                                         .indice = kChaveFuncEscalaProfDet});

// Used only under Cloud(); it is the counterpart of HorasDoHorario, so a change in how a timetable
// gives its minutes concerns both.
constexpr const char* kExpressaoHorasEscala = "EXTERNO(\"NUMEROHORASESCALA\",[CODIGOHORARIO])";
}  // namespace

// ---------------------------------------------------------------- totals

TnTotaisEscalaProf TotaisEscalaProf(std::int64_t diurnas, std::int64_t noturnas) {
  // Read once so that the three texts share one format.
  const std::string horaCent = payroll::HoraCentAtual();
  // The total is added in minutes before formatting, never from the two texts: 1200 and 240 give
  // 1440, shown as 24:00 beside 20:00 and 04:00.
  return {payroll::FormatTime(diurnas, horaCent), payroll::FormatTime(noturnas, horaCent),
          payroll::FormatTime(diurnas + noturnas, horaCent)};
}

// Lines still being edited don't count until they are saved. A schedule with no rows gives three
// zero totals rather than an error.
TnTotaisEscalaProf TotaisEscalaProfGravada(int codigoEmpresa, int codigoFuncContr, TnData dataInicial) {
  auto ds = ExecutarSQL(
      "SELECT QTDEHORADIURNA, QTDEHORANOTURNA FROM FUNCESCALAPROFDET WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND "
      "CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND DATAINICIAL = :PDATAINICIAL ",
      {{"PCODIGOEMPRESA", codigoEmpresa}, {"PCODIGOFUNCCONTR", codigoFuncContr}, {"PDATAINICIAL", dataInicial}});
  std::int64_t diurnas = 0, noturnas = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnField& dia = ds->FieldByName("QTDEHORADIURNA");
    const TnField& noite = ds->FieldByName("QTDEHORANOTURNA");
    // Each column is tested by itself, so a line with null night minutes still adds its day
    // minutes.
    if (!dia.EhNulo()) diurnas += dia.ComoInt64();
    if (!noite.EhNulo()) noturnas += noite.ComoInt64();
  }
  return TotaisEscalaProf(diurnas, noturnas);
}

// These key names are repeated in the card list of RegistrarMetodos; a renamed key must change in
// both places.
std::string TotaisEscalaProfJSON(const TnTotaisEscalaProf& totais) {
  return nlohmann::json{{"HorasDiurnas", totais.horasDiurnas},
                        {"HorasNoturnas", totais.horasNoturnas},
                        {"HorasTotais", totais.horasTotais}}
      .dump();
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncEscalaProfDet::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Outside the cloud the definition stays plain and nClientDataSetChange does the filling, so the
  // two paths never both apply.
  if (!Cloud()) return;
  TnFieldDefinicao& horas = GetDefinicao("QTDEHORADIURNA");
  horas.SetExpressao(TnSlotExpressao::Valor, kExpressaoHorasEscala);
  horas.SetForcarValor(true);
  // The timetable's minutes stand until the person types others.
  horas.SetPermiteAlterarValorCloud(true);
}

void TnRuvDMFuncEscalaProfDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  LigarCamposEmHoras();
}

bool TnRuvDMFuncEscalaProfDet::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  // The base class goes first, and the hour conversion runs only if it did not take the text. A
  // typed 20:00 is stored as 1200.
  return TnDMClientDataSet::nClientDataSetSetText(campo, texto) || DefinirTextoEmHoras(campo, texto);
}

void TnRuvDMFuncEscalaProfDet::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // HorasDoHorario writes QTDEHORADIURNA, whose own change would not match this name, so the fill
  // cannot trigger itself again.
  if (campo.Nome() == "CODIGOHORARIO" && !Cloud()) HorasDoHorario();
}

// Keeps the hour setup of the base class and only points the class type's lookup at the company's
// class types. The two key lists pair up by position.
void TnRuvDMFuncEscalaProfDetINS::DataModuleCreate() {
  TnRuvDMFuncEscalaProfDet::DataModuleCreate();
  TnFieldDefinicao& tipo = GetDefinicao("CODIGOPROFTIPOAULA");
  tipo.SetLinkLookupCadastro("TnRuvDMProfTipoAula");
  tipo.SetLinkLookupDataSetNome("TnRuvDCProfTipoAula");
  tipo.SetLinkKeyFields("CODIGOEMPRESA;CODIGOPROFTIPOAULA");
  tipo.SetLinkLookupKeyFields("CODIGOEMPRESA;CODIGOPROFTIPOAULA");
}

// A timetable chosen gives its minutes as the day minutes; one without a
// detail row leaves what was typed.
void TnRuvDMFuncEscalaProfDet::HorasDoHorario() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& horario = ds.FieldByName("CODIGOHORARIO");
  // Clearing the timetable keeps the minutes already there.
  if (!ds.EmEdicao() || horario.EhNulo()) return;
  const std::optional<std::int64_t> minutos = MinutosHorarioEscalaProf(horario.ComoInteger());
  // Replaces day minutes typed earlier; the night minutes are left alone.
  if (minutos) ds.FieldByName("QTDEHORADIURNA").DefinirValor(static_cast<std::int32_t>(*minutos));
}

}  // namespace corvane

namespace nRuvDMFuncEscalaProfDet_U {
namespace {

// Each argument is accepted under two names, the parameter's or the field's. The cards registered
// below send the field names.
std::string TotaisEscalaProfCloud(fw::TnDM&, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  return corvane::TotaisEscalaProfJSON(corvane::TotaisEscalaProfGravada(
      a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}), a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
      a.Data({"ADataInicial", "DATAINICIAL"})));
}

// The registration's embedded lines show no totals.
void RegistrarMetodos() {
  fw::RegistrarMetodoCloud(corvane::kClasseFuncEscalaProfDet, corvane::kMetodoTotaisEscalaProf, fw::TnEfeitoMetodo::Le,
                           TotaisEscalaProfCloud);
  // Refers to the method registered just above by the same constant, and its key fields are what
  // that method needs to find one schedule.
  fw::RegistrarTotalizadoresCloud(corvane::kClasseFuncEscalaProfDet,
                                  {corvane::kMetodoTotaisEscalaProf,
                                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"},
                                   {{"HorasDiurnas", "Horas Diurnas", "000:00"},
                                    {"HorasNoturnas", "Horas Noturnas", "000:00"},
                                    {"HorasTotais", "Carga Horária", "000:00"}}});
}
// Undoes the registration in reverse, so the cards go before the method they call.
void RemoverMetodos() {
  fw::DesregistrarTotalizadoresCloud(corvane::kClasseFuncEscalaProfDet);
  fw::DesregistrarMetodoCloud(corvane::kClasseFuncEscalaProfDet, corvane::kMetodoTotaisEscalaProf);
}

const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = RegistrarMetodos, .aoFinalizar = RemoverMetodos},
    fw::Classe<corvane::TnRuvDMFuncEscalaProfDet>(corvane::kFatosFuncEscalaProfDet),
    fw::Classe<corvane::TnRuvDMFuncEscalaProfDetINS>(corvane::kFatosFuncEscalaProfDetINS),
    fw::Classe<corvane::TnRuvDCFuncEscalaProfDet>(corvane::kFatosConsultaFuncEscalaProfDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncEscalaProfDet_U
