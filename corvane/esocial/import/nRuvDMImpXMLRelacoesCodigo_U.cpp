#include "nRuvDMImpXMLRelacoesCodigo_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosSindicatoRelac{
    .caption = "Relacionamento Sindicatos Importados",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLSINDICATORELAC",
    .sql = "SELECT T.* FROM IMPXMLSINDICATORELAC T ORDER BY T.CODIGOEMPRESA, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaSindicatoRelac =
    ConsultaDe(kFatosSindicatoRelac, {.caption = "Sindicato ", .direito = TnDireitoClasse::NaoControlado});

constexpr TnFatosClasse kFatosSituacaoRelac{
    .caption = "Relacionar Situação",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLSITUACAORELAC",
    .sql = "SELECT T.* FROM IMPXMLSITUACAORELAC T ORDER BY T.CODIGOEMPRESA, T.CODMOTAFAST"};
constexpr TnFatosClasse kFatosConsultaSituacaoRelac =
    ConsultaDe(kFatosSituacaoRelac, {.caption = "Relacionar Situação", .direito = TnDireitoClasse::NaoControlado});

constexpr TnFatosClasse kFatosCausaDemissaoRelac{
    .caption = "Relacionamento Causa Demissão",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLCAUSADEMISSAORELAC",
    .sql = "SELECT T.* FROM IMPXMLCAUSADEMISSAORELAC T",
    .indice = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaCausaDemissaoRelac = ListaDeEdicao(ConsultaDe(
    kFatosCausaDemissaoRelac, {.caption = "Relacionamento Causa Demissão", .direito = TnDireitoClasse::NaoControlado}));

}  // namespace

void TnRuvDMImpXMLSindicatoRelac::DataModuleCreate() {
  TnRuvDMImpXMLRelacao::DataModuleCreate();
  LigarHandler("CODIGOSIND", [this](TnField& campo) { nClientDatasetCODIGOSINDChange(campo); });
}

void TnRuvDMImpXMLSituacaoRelac::DataModuleCreate() {
  TnRuvDMImpXMLRelacao::DataModuleCreate();
  LigarHandler("CODSITUACAO", [this](TnField& campo) { nClientDatasetCODSITUACAOChange(campo); });
}

void TnRuvDMImpXMLCausaDemissaoRelac::DataModuleCreate() {
  TnRuvDMImpXMLRelacao::DataModuleCreate();
  LigarHandler("CODIGOCAUSA", [this](TnField& campo) { nClientDatasetCODIGOCAUSAChange(campo); });
}

}  // namespace corvane

namespace nRuvDMImpXMLRelacoesCodigo_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, corvane::ClassePorNome<corvane::TnRuvDMImpXMLSindicatoRelac>(corvane::kFatosSindicatoRelac),
    corvane::ClassePorNome<corvane::TnRuvDCImpXMLSindicatoRelac>(corvane::kFatosConsultaSindicatoRelac),
    corvane::ClassePorNome<corvane::TnRuvDMImpXMLSituacaoRelac>(corvane::kFatosSituacaoRelac),
    corvane::ClassePorNome<corvane::TnRuvDCImpXMLSituacaoRelac>(corvane::kFatosConsultaSituacaoRelac),
    corvane::ClassePorNome<corvane::TnRuvDMImpXMLCausaDemissaoRelac>(corvane::kFatosCausaDemissaoRelac),
    corvane::ClassePorNome<corvane::TnRuvDCImpXMLCausaDemissaoRelac>(corvane::kFatosConsultaCausaDemissaoRelac));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLRelacoesCodigo_U
