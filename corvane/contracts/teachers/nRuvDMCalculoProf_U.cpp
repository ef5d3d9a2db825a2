/*
 * Registers the desktop and web variants of the teacher's calculated items and fills in the
 * automatic values of a new row. Both variants share one query and the same row defaults, because
 * the web class inherits them; they differ in menu order, in the class whose right they follow and
 * in the web flag.
 */
#include "nRuvDMCalculoProf_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/payroll/engine/nAulasProfessor_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Orders by pay item and class type before SEQ, so the class types of one item stay together
// whatever order they were written in.
constexpr const char* kSQLCalculoProf =
    "SELECT T.* FROM CALCULOPROF T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, "
    "T.CODIGOPROFTIPOAULA, T.SEQ";

// With web set to false this entry is kept from the web client, which has its own facts below.
constexpr TnFatosClasse kFatosCalculoProf{.categoria = menu::kUtilitarios,
                                          .caption = kCaptionCalculoProf,
                                          .ordem = 60,
                                          .direitoDe = "TnRuvDMFuncPerCalculo",
                                          .web = false,
                                          .tabela = "CALCULOPROF",
                                          .sql = kSQLCalculoProf};
constexpr TnFatosClasse kFatosCalculoProfCloud{.categoria = menu::kUtilitarios,
                                               .caption = kCaptionCalculoProf,
                                               .ordem = 61,
                                               .direitoDe = "TnRuvDMFuncPerCalculoCloud",
                                               .tabela = "CALCULOPROF",
                                               .sql = kSQLCalculoProf};
}  // namespace

// ---------------------------------------------------------------- a new row

void TnRuvDMCalculoProf::ConfigurarAutoValor(TnField* campo) {
  // The base class sets its automatic values first, so the null test on the amounts below sees
  // what it filled in.
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Goes on only for the call without a field on a row being inserted. Without this test a later
  // call would draw another sequence number and replace the row's SEQ.
  if (campo || ds.State() != TnDataSetState::dsInsert) return;
  const int origem = Importacao() ? kOrigemImportado : kOrigemDigitado;
  ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(origem));
  // The number is used up when drawn: a cancelled row leaves a gap, and the next row gets the
  // following number.
  ds.FieldByName("SEQ").DefinirValor(static_cast<std::int32_t>(PegarProximaSequence(payroll::kGeradorCalculoProf)));
  // Only null amounts become zero. A row typed with just a value of 50,00 is stored with reference
  // 0.00 and base 0.00.
  for (const char* nome : {"REFEREVENTO", "VALOREVENTO", "BASEEVENTO"})
    if (ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).DefinirValor(TnDecimal());
}

}  // namespace corvane

namespace nRuvDMCalculoProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalculoProf>(corvane::kFatosCalculoProf),
                                   fw::Classe<corvane::TnRuvDMCalculoProfCloud>(corvane::kFatosCalculoProfCloud));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoProf_U
