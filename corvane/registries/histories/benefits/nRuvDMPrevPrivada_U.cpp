#include "nRuvDMPrevPrivada_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosPrevPrivada{
    .categoria = menu::kPlanoPrevidencia,
    .caption = "Planos de Previdência",
    .ordem = 10,
    .tabela = "PREVPRIVADA",
    .sql = "SELECT T.CODIGOPREVPRIVADA, T.TPPREV, T.INSCRFEDERAL, T.NOMEENTIDADE FROM PREVPRIVADA T "
           "ORDER BY T.CODIGOPREVPRIVADA"};
constexpr TnFatosClasse kFatosConsultaPrevPrivada = ConsultaDe(kFatosPrevPrivada,
                                                               {.categoria = menu::kConsultas,
                                                                .caption = "Planos de Previdência",
                                                                .ordem = 10,
                                                                .direito = TnDireitoClasse::NaoControlado,
                                                                .criarMenu = false});
constexpr const char* kCampoCNPJ = "INSCRFEDERAL";
}  // namespace

// ---------------------------------------------------------------- CNPJ

void TnRuvDMPrevPrivada::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), kCampoCNPJ)) FormatarCNPJ();
}

void TnRuvDMPrevPrivada::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), kCampoCNPJ)) return;
  ChecarCNPJ();
  FormatarCNPJ();
}

// A row posted without leaving the field (an import) is stored masked too.
void TnRuvDMPrevPrivada::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  FormatarCNPJ();
}

void TnRuvDMPrevPrivada::FormatarCNPJ() { FormatarCampoCNPJ(nClientDataSet(), kCampoCNPJ); }

// An empty CNPJ passes here: the save refuses it as a required column.
void TnRuvDMPrevPrivada::ChecarCNPJ() { ChecarCampoCNPJ(nClientDataSet(), kCampoCNPJ, true); }

}  // namespace corvane

namespace nRuvDMPrevPrivada_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMPrevPrivada>(corvane::kFatosPrevPrivada),
                                   fw::Classe<corvane::TnRuvDCPrevPrivada>(corvane::kFatosConsultaPrevPrivada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPrevPrivada_U
