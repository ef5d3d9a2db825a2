#include "nRuvDMBeneficioEscala_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseDetalheBeneficioEscala = "TnRuvDMBeneficioEscalaDet";

constexpr TnFatosClasse kFatosBeneficioEscala{
    .categoria = menu::kBeneficios,
    .caption = "Escalas Benefícios",
    .ordem = 15,
    .tabela = "BENEFICIOESCALA",
    .sql = "SELECT T.* FROM BENEFICIOESCALA T ORDER BY T.CODIGOESCALABENEFICIO"};
constexpr TnFatosClasse kFatosConsultaBeneficioEscala = ConsultaDe(
    kFatosBeneficioEscala,
    {.categoria = menu::kConsultaBeneficios,
     .caption = "Escalas Benefícios",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOESCALABENEFICIO, T.DESCRESCALABENEFICIO FROM BENEFICIOESCALA T "
            "ORDER BY T.CODIGOESCALABENEFICIO",
     .criarMenu = false});

}  // namespace

void TnRuvDMBeneficioEscala::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({kClasseDetalheBeneficioEscala, "CODIGOESCALABENEFICIO", "CODIGOESCALABENEFICIO", "",
                  "Detalhamento Escalas Benefício"});
}

void TnRuvDMBeneficioEscala::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDCBeneficioEscala::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Chave", "CODIGOESCALABENEFICIO");
}

}  // namespace corvane

namespace nRuvDMBeneficioEscala_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMBeneficioEscala>(corvane::kFatosBeneficioEscala),
    fw::Classe<corvane::TnRuvDCBeneficioEscala>(corvane::kFatosConsultaBeneficioEscala));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMBeneficioEscala_U
