#include "nRuvDMDirFeriasDet_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLDirFeriasDet =
    "SELECT T.* FROM DIRFERIASDET T ORDER BY T.CODIGODIRFERIAS, T.DIASFALTAS";
constexpr TnFatosClasse kFatosDirFeriasDet{.categoria = menu::kCalculo,
                                           .caption = "Detalhe do Direito de Férias",
                                           .direito = TnDireitoClasse::EmprestadoDe,
                                           .direitoDe = "TnRuvDMDireitoFerias",
                                           .tabela = "DIRFERIASDET",
                                           .sql = kSQLDirFeriasDet};
constexpr TnFatosClasse kFatosConsultaDirFeriasDet =
    ConsultaDe(kFatosDirFeriasDet, {.categoria = menu::kConsultaCalculo,
                                    .caption = "Detalhe do Direito de Férias",
                                    .direito = TnDireitoClasse::NaoControlado});

}  // namespace

// ---------------------------------------------------------------- checks

// Zero days of right is a row of the table (the absences take the right away).
void TnRuvDMDirFeriasDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGODIRFERIAS")) < 1) throw std::runtime_error(kMsgCodigoDireitoFeriasInvalido);
  if (InteiroOuZero(ds.FieldByName("DIASDIREITO")) < 0) throw std::runtime_error(kMsgDiasDireitoNegativo);
  if (InteiroOuZero(ds.FieldByName("DIASFALTAS")) < 1) throw std::runtime_error(kMsgDiasFaltasInvalido);
}

}  // namespace corvane

namespace nRuvDMDirFeriasDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMDirFeriasDet>(corvane::kFatosDirFeriasDet),
                                   fw::Classe<corvane::TnRuvDCDirFeriasDet>(corvane::kFatosConsultaDirFeriasDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDirFeriasDet_U
