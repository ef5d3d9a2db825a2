/*
 * Keeps the tax bases of a worker per competence, in an editing class with a query twin, and links
 * the revenue codes below them. Two hooks act on a row: ValidarDado refuses a competence that is
 * too early, and nClientDataSetBeforePost clears the IRRF bases for companies on a layout that no
 * longer has them. The clearing changes data silently, whereas the check throws and leaves the row
 * unsaved.
 */
#include "nRuvDMFuncProcessoTrabTribCompet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosTribCompet{
    .categoria = menu::kCadastros,
    .caption = "Tributos Decorrentes de Processo Trabalhista Competência",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseTribProcTrab,
    .tabela = "FUNCPROCESSOTRABTRIBCOMPET",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABTRIBCOMPET T "
           "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.COMPETENCIA",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaTribCompet = ConsultaDe(
    kFatosTribCompet,
    {.categoria = menu::kConsultasProduto,
     .caption = "Tributos Decorrentes de Processo Trabalhista Competência",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.COMPETENCIA, T.VRBCCPMENSAL, "
            "T.VRBCCP13, T.VRRENDIRRF, T.VRRENDIRRF13 FROM FUNCPROCESSOTRABTRIBCOMPET T "
            "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.COMPETENCIA",
     .verificaSelecao = kChaveTrabalhadorTrib});

// First day of the month, so a competence dated 01/12/2008 passes and 30/11/2008 is refused.
const TnData kCompetenciaMinima = TnData::DeAnoMesDia(2008, 12, 1);
}  // namespace

void TnRuvDMFuncProcessoTrabTribCompet::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMFuncProcessoTrabTribCR", kChaveCompetenciaTrib, kChaveCompetenciaTrib,
                  "FuncProcessoTrabTribCR", "Códigos de Receita por Recolhimento"});
}

void TnRuvDMFuncProcessoTrabTribCompet::nClientDataSetBeforePost() {
  // The inherited step goes first, so a base it might fill is still cleared afterwards.
  TnDMTributoProcTrab::nClientDataSetBeforePost();
  ZerarBasesIRRFForaDoLeiaute();
}

// From S-1.2 on the IRRF bases have no place: they are kept as 0.
void TnRuvDMFuncProcessoTrabTribCompet::ZerarBasesIRRFForaDoLeiaute() {
  TnClientDataSet& ds = nClientDataSet();
  // Fields can be written only while the row is being edited or inserted, hence the first test.
  // The layout is looked up by the company of the row, so two companies in the same table can be
  // treated differently.
  if (!ds.EmEdicao() || !bookkeeping::TneSocialUtil::EhLeiauteSimplificado01_02_00(InteiroOuZeroTrib(ds, "CODIGOEMPRESA")))
    return;
  // Writes 0 and not null, whatever the user or an import had put there; this hook has no import
  // exit, unlike ValidarDado.
  for (const char* campo : {"VRRENDIRRF", "VRRENDIRRF13"}) ds.FieldByName(campo).DefinirValor(TnDecimal());
}

void TnRuvDMFuncProcessoTrabTribCompet::ValidarDado() {
  TnDMTributoProcTrab::ValidarDado();
  if (Importacao()) return;
  const TnField& competencia = nClientDataSet().FieldByName("COMPETENCIA");
  // An empty competence is not judged by this rule and passes it; reporting a missing value is
  // left to the inherited checks.
  if (!competencia.EhNulo() && competencia.ComoData() < kCompetenciaMinima)
    throw EnField("COMPETENCIA", kMsgCompetenciaMinima);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTribCompet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabTribCompet>(corvane::kFatosTribCompet),
    fw::Classe<corvane::TnRuvDCFuncProcessoTrabTribCompet>(corvane::kFatosConsultaTribCompet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabTribCompet_U
