#include "nRuvDMMultiploVinculoTerc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMMultiploVinculo_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosMultiploVinculoTerc{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionMultiploVinculoTerc,
    .ordem = 0,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnruvDMMultiploVinculo",
    .tabela = "MULTIPLOVINCULOTERC",
    .sql = "SELECT T.* FROM MULTIPLOVINCULOTERC T ORDER BY T.TIPOMULTVINCULO, T.INSCRFEDERAL, T.TIPOVINCULO, "
           "T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPETINI"};
constexpr TnFatosClasse kFatosConsultaMultiploVinculoTerc =
    ConsultaDe(kFatosMultiploVinculoTerc, {.categoria = menu::kConsultaCalculoFolhaConsulta,
                                           .caption = "Terceiro",
                                           .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosTerceiroMultVinculo{
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "TERCEIRO",
    .sql = "SELECT T.CODIGOTERC, T.NOMETERC, T.CPFTERC, T.MULTVINCTERC FROM TERCEIRO T ORDER BY T.CODIGOTERC"};

constexpr TnContratoMultVinculo kContratoTerc{"CODIGOTERC", "CPFTERC", kMsgCPFContratoTerceiro, true};
}  // namespace

std::string FiltroTerceirosDoCPF(const std::string& cpf) {
  std::string literal = "'";
  for (char c : cpf) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return "CPFTerc = " + literal + "'";
}

const TnContratoMultVinculo& TnruvDMMultiploVinculoTerc::Contrato() const { return kContratoTerc; }

std::unique_ptr<payroll::TnTabMultVinculoBase> TnruvDMMultiploVinculoTerc::CriarTabela() const {
  return std::make_unique<payroll::TnTabMultVinculoTerc>();
}

// Only the third parties of the person's CPF are offered.
void TnruvDMMultiploVinculoTerc::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMMultiploVinculoContrato::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOTERC")) return;
  filtro = RestringirFiltro(filtro, FiltroTerceirosDoCPF(CPFDoMestre(*this)));
}

}  // namespace corvane

namespace nRuvDMMultiploVinculoTerc_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnruvDMMultiploVinculoTerc>(corvane::kFatosMultiploVinculoTerc),
    fw::Classe<corvane::TnruvDCMultiploVinculoTerc>(corvane::kFatosConsultaMultiploVinculoTerc),
    fw::Classe<corvane::TnRuvDCTerceiroMultVinculo>(corvane::kFatosTerceiroMultVinculo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMultiploVinculoTerc_U
