#include "nRuvDMBeneficioQtde_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseDetalheBeneficioQtde = "TnRuvDMBeneficioQtdeDet";

constexpr TnFatosClasse kFatosBeneficioQtde{
    .categoria = menu::kBeneficios,
    .caption = "Quantidades Benefício",
    .ordem = 20,
    .tabela = "BENEFICIOQTDE",
    .sql = "SELECT T.* FROM BENEFICIOQTDE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET"};
constexpr TnFatosClasse kFatosConsultaBeneficioQtde = ConsultaDe(
    kFatosBeneficioQtde,
    {.categoria = menu::kConsultaBeneficios,
     .caption = "Quantidades Benefício",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET, T.DATAINICIAL, T.DATAFINAL, T.CODIGOESCALABENEFICIO "
            "FROM BENEFICIOQTDE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET",
     .criarMenu = false});

// The calculation is the suite's: it gets the row's company, contract,
// competence and period.
const TnDefAbrirProcesso kCalcularBeneficio{"CalcularBeneficio", "Calcular Benefício", "TnRuvDPCalculoBeneficio",
                                            "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET;DATAINICIAL;DATAFINAL",
                                            "PCODIGOEMPRESA;PCODIGOFUNCCONTR;COMPET;DATAINICIAL;DATAFINAL"};

}  // namespace

void TnRuvDMBeneficioQtde::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  const std::string chave = ChavePrimaria();
  // The days show under the masters' grid, following its row.
  AddInfoDetalhe({.classe = kClasseDetalheBeneficioQtde,
                  .camposMestre = chave,
                  .camposDetalhe = chave,
                  .nome = "",
                  .titulo = "Detalhamento Quantidades Benfício",
                  .emGrade = true});
  CriarActAbrirProcesso(*this, kCalcularBeneficio);
}

void TnRuvDMBeneficioQtde::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// A period that ends before it starts holds no benefit day.
void TnRuvDMBeneficioQtde::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  const TnField& fim = ds.FieldByName("DATAFINAL");
  if (!inicio.EhNulo() && !fim.EhNulo() && fim.ComoData() < inicio.ComoData())
    throw EnField("DATAINICIAL", kMsgDataFinalMenorInicial);
}

}  // namespace corvane

namespace nRuvDMBeneficioQtde_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMBeneficioQtde>(corvane::kFatosBeneficioQtde),
    fw::Classe<corvane::TnRuvDCBeneficioQtde>(corvane::kFatosConsultaBeneficioQtde));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMBeneficioQtde_U
