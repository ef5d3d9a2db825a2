#include "nRuvDMImpXMLRubricaRelac_U.h"

#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosRubricaRelac{
    .caption = "Relacionamento Rubricas Importadas",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLRUBRICARELAC",
    .sql = "SELECT T.* FROM IMPXMLRUBRICARELAC T ORDER BY T.CODIGOEMPRESA, T.IDETABRUBR, T.CODRUBR"};
constexpr TnFatosClasse kFatosConsultaRubricaRelac =
    ConsultaDe(kFatosRubricaRelac, {.caption = "Importação XML Rubrica", .direito = TnDireitoClasse::NaoControlado});

// The check process's button, under the module's own name for it; none when
// the process is not installed here.
void OferecerValidacao(TnDMClientDataSet& dm, const char* nome, const char* classe, const char* hint) {
  if (!nFindClass(classe)) return;
  CriarBotaoRelacao(dm, nome, hint, hint, [&dm, classe, hint](TnAction&) { PedirAberturaProcesso(dm, classe, hint, {}); })
      .SetCategoria(kCategoriaEhCloud);
}

// On the web executable the cloud's buttons show by their hint alone.
void AjustarAcoesWeb(TnDMClientDataSet& dm) {
  if (!EhHttpExe()) return;
  for (TnAction& acao : dm.ActionsDataSet())
    if (EmMaiusculas(acao.Categoria()) == EmMaiusculas(kCategoriaEhCloud)) acao.SetCaption("").SetCriarHTTP(true);
}

}  // namespace

void TnruvDMImpXMLRubricaRelac::DataModuleCreate() {
  TnRuvDMImpXMLRelacao::DataModuleCreate();
  LigarHandler("CODIGOEVENTO", [this](TnField& campo) { nClientDatasetCODIGOEVENTOChange(campo); });
}

void TnruvDMImpXMLRubricaRelac::DepoisConfigurar() {
  TnRuvDMImpXMLRelacao::DepoisConfigurar();
  OferecerValidacao(*this, "nActValidarRubricaNaoImportadaRemuneracao", kClasseValidarRubrica,
                    "Validar Rubricas Não Importadas Remuneração");
  OferecerValidacao(*this, "nActValidarRubricaNaoImportadaDesligamento", kClasseValidarRubricaDesligamento,
                    "Validar Rubricas Não Importadas Desligamento");
  AjustarAcoesWeb(*this);
}

void TnruvDCImpXMLRubricaRelac::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("DTHORAPROCESSAMENTO", false);
  EdVisibleField("UTILIZADO2299", false);
  OferecerValidacao(*this, "nActValidarRubricaNaoImportada", kClasseValidarRubrica, "Validar Rubricas Não Importadas");
  AjustarAcoesWeb(*this);
}

}  // namespace corvane

namespace nRuvDMImpXMLRubricaRelac_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, corvane::ClassePorNome<corvane::TnruvDMImpXMLRubricaRelac>(corvane::kFatosRubricaRelac),
    corvane::ClassePorNome<corvane::TnruvDCImpXMLRubricaRelac>(corvane::kFatosConsultaRubricaRelac));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLRubricaRelac_U
