#include "nRuvDMAcrescimoSAT_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAcrescimoSAT{.categoria = menu::kValores,
                                           .caption = "Acréscimo RAT",
                                           .ordem = 10,
                                           .tabela = "ACRESCIMOSAT",
                                           .sql = "SELECT A.* FROM ACRESCIMOSAT A ORDER BY A.COMPET"};
constexpr TnFatosClasse kFatosConsultaAcrescimoSAT = ConsultaDe(
    kFatosAcrescimoSAT,
    {.categoria = menu::kConsultaValores,
     .caption = "Acréscimo Seguro Acidente Trabalho",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT A.COMPET, A.PERC15ANOS, A.PERC20ANOS, A.PERC25ANOS FROM ACRESCIMOSAT A ORDER BY A.COMPET"});
}  // namespace

// A competence where one kind has no surcharge (0) is stored as it is.
void TnRuvDMAcrescimoSAT::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  for (const TnPercentualAcrescimo& p : kPercentuaisAcrescimoSAT) {
    const TnField& f = ds.FieldByName(p.campo);
    if (!f.EhNulo() && f.ComoDecimal() < TnDecimal()) throw std::runtime_error(p.mensagem);
  }
}

}  // namespace corvane

namespace nRuvDMAcrescimoSAT_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAcrescimoSAT>(corvane::kFatosAcrescimoSAT),
                                   fw::Classe<corvane::TnRuvDCAcrescimoSAT>(corvane::kFatosConsultaAcrescimoSAT));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAcrescimoSAT_U
