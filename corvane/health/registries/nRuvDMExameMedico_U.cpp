/*
 * Registers the maintenance and lookup classes of EXAMEMEDICO, whose captions, SQL and menu places
 * come from the constant facts below. On the maintenance side the key is fixed once the base
 * configuration is done, and a missing type is filled in when automatic values are set. The lookup
 * facts derive from the maintenance facts.
 */
#include "nRuvDMExameMedico_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nExamesMedicosESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kAreaTrabalhoSSTExameMedico = "TnRuvDPAreaTrabalhoLaudoMedicoSST";
constexpr TnFatosClasse kFatosExameMedico{.categoria = menu::kAreaSST,
                                      .caption = "Exames Médicos",
                                      .ordem = 30,
                                      .tabela = "EXAMEMEDICO",
                                      .sql = "SELECT T.* FROM EXAMEMEDICO T ORDER BY T.CODIGOEXAMEMED",
                                      .areaTrabalho = kAreaTrabalhoSSTExameMedico};
constexpr TnFatosClasse kFatosConsultaExameMedico = ConsultaDe(kFatosExameMedico, {.categoria = menu::kConsultaOutros, .caption = "Exame Médico", .ordem = 30,
                                          .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// An examination saved without a type is an admission examination.
void TnRuvDMExameMedico::ConfigurarAutoValor(TnField* campo) {
  // The base class sets its own automatic values first; the type is then checked whichever field
  // `campo` is.
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Outside an edit or insertion the row must not be written, so the default is left alone.
  if (!ds.EmEdicao()) return;
  TnField& tipo = ds.FieldByName("TIPOEXAMEMED");
  // Only a null type is replaced, by 1; a typed 5 stays 5.
  if (tipo.EhNulo())
    tipo.DefinirValor(static_cast<std::int16_t>(
        bookkeeping::TnExameMedicoEnum::IntExameMedico(bookkeeping::TnExameMedico::emAdmissional)));
}

void TnRuvDMExameMedico::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGOEXAMEMED").SetPodeAlterarChave(false);
}

}  // namespace corvane

namespace nRuvDMExameMedico_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMExameMedico>(corvane::kFatosExameMedico),
                                   fw::Classe<corvane::TnRuvDCExameMedico>(corvane::kFatosConsultaExameMedico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMExameMedico_U
