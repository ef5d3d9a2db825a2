#include "nRuvDMSindAviso_U.h"

#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMSindicato_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindAviso{.categoria = menu::kSindicatos,
                                        .caption = "Aviso Indenizado/Reavido",
                                        .ordem = 85,
                                        .tabela = "SINDAVISO",
                                        .sql = "SELECT T.* FROM SINDAVISO T ORDER BY T.CODIGOSIND, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaSindAviso =
    ConsultaDe(kFatosSindAviso, {.categoria = menu::kConsultaSindicatos,
                                 .caption = "Aviso Indenizado/Reavido",
                                 .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMSindAviso::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CriarBotaoDuplicarTabela(*this, "TnRuvDPDuplicarSindAviso", [this] {
    return std::vector<std::pair<std::string, TnValor>>{
        {"pCodigoSindOrigem", TnValor(nClientDataSet().FieldByName("CODIGOSIND").ComoString())}};
  });
}

void TnRuvDMSindAviso::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

}  // namespace corvane

namespace nRuvDMSindAviso_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMSindAviso>(corvane::kFatosSindAviso),
                                   fw::Classe<corvane::TnRuvDCSindAviso>(corvane::kFatosConsultaSindAviso));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindAviso_U
