#include "nRuvDMFuncRateioCompet_U.h"

#include "nRuvDMFuncRateio_U.h"
#include "nRuvDMValeParcela_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

// The latest master of each contract.
constexpr TnFatosClasse kFatosFuncRateioCompet{
    .categoria = menu::kRateios,
    .caption = kCaptionFuncRateioCompet,
    .ordem = 15,
    .tabela = "FUNCRATEIOMESTRE",
    .sql = "SELECT DISTINCT T.CODIGOEMPRESA, T.COMPETINICIAL, T.CODIGOFUNCCONTR FROM FUNCRATEIOMESTRE T WHERE "
           "T.COMPETINICIAL = (SELECT MAX(M.COMPETINICIAL) FROM FUNCRATEIOMESTRE M WHERE M.CODIGOEMPRESA = "
           "T.CODIGOEMPRESA AND M.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR) ORDER BY T.CODIGOEMPRESA, T.COMPETINICIAL, "
           "T.CODIGOFUNCCONTR"};

constexpr TnFatosClasse kFatosFuncRateioMestre{
    .categoria = menu::kRateios,
    .caption = kCaptionFuncRateioDet,
    .tabela = "FUNCRATEIOMESTRE",
    .sql = "SELECT T.* FROM FUNCRATEIOMESTRE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaFuncRateioMestre{
    .categoria = menu::kRateios,
    .caption = kCaptionFuncRateioDet,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "FUNCRATEIOMESTRE",
    .sql = "SELECT T.* FROM FUNCRATEIOMESTRE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL",
    .criarMenu = false};

constexpr TnFatosClasse kFatosParcelaRateio{
    .categoria = menu::kVales,
    .caption = "Parcelas Rateio",
    .direitoDe = kClasseVale,
    .tabela = "PARCELARATEIO",
    .sql = "SELECT T.* FROM PARCELARATEIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAVALE, T.SEQ, T.COMPET, "
           "T.CODIGOOUTEMP",
    .criarMenu = false};

}  // namespace

void TnRuvDMFuncRateioCompet::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  if (nFindClass(kClasseFuncRateioDetCompet))
    AddInfoDetalhe({kClasseFuncRateioDetCompet, kCamposFuncRateioCompetDoDetalhe, kCamposFuncRateioCompetDoDetalhe,
                    kSufixoFuncRateioDetCompet, kCaptionFuncRateioDet});
}

// The key of a saved master is what its percentages hang on.
void TnRuvDmFuncRateioMestre::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPETINICIAL"})
    GetDefinicao(campo).SetPodeAlterarChave(false);
}

// What the instalments discounted is the calculations' to write.
void TnRuvDMParcelaRateio::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  for (const char* nome : {"actDataSetInsert", "actDataSetDelete", "actDataSetEdit", "actDataSetPost", "ActConsultar"})
    if (TnAction* acao = ActionsDataSet().FindAction(nome)) acao->SetEnabled(false);
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) EdReadOnlyField(ds.Fields(i).Nome(), true);
}

}  // namespace corvane

namespace nRuvDMFuncRateioCompet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncRateioCompet>(corvane::kFatosFuncRateioCompet),
    fw::Classe<corvane::TnRuvDmFuncRateioMestre>(corvane::kFatosFuncRateioMestre),
    fw::Classe<corvane::TnRuvDCFuncRateioMestre>(corvane::kFatosConsultaFuncRateioMestre),
    fw::Classe<corvane::TnRuvDMParcelaRateio>(corvane::kFatosParcelaRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncRateioCompet_U
